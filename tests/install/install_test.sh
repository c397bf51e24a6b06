#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a temporary prefix and checks the program there as
# a user and the desktop would meet it: the laid-out files, the desktop
# entry and the AppStream record by their validators, --help/--version and
# a usage error, the manual page naming every command of the tool, and the
# bash completion completing commands and options.
# Usage: install_test.sh BUILD_DIR WORK_DIR
set -uo pipefail
BUILD=$1 WORK=$2
P=$WORK/prefix
rm -rf "$WORK" && mkdir -p "$WORK"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
ok() { echo "ok: $*"; }

cmake --install "$BUILD" --prefix "$P" >"$WORK/install.log" 2>&1 || { cat "$WORK/install.log"; exit 1; }

for f in bin/discmind bin/discmind-tool share/discmind/help/DiscMindj.html share/applications/discmind.desktop \
         share/metainfo/discmind.metainfo.xml share/icons/hicolor/scalable/apps/discmind.svg \
         share/icons/hicolor/48x48/apps/discmind.png share/icons/hicolor/256x256/apps/discmind.png \
         share/man/man1/discmind.1 share/man/man1/discmind-tool.1 \
         share/bash-completion/completions/discmind-tool; do
  [ -f "$P/$f" ] && ok "$f" || fail "missing $f"
done
[ -x "$P/bin/discmind" ] && [ -x "$P/bin/discmind-tool" ] || fail "the programs are not executable"
# The drawing commands run in the helper, found from the tool's own place.
[ -x "$P/lib/discmind/discmind-tool-gui" ] && ok "lib/discmind/discmind-tool-gui" || fail "missing discmind-tool-gui"
err=$(env -u DISPLAY PATH=/usr/bin:/bin "$P/bin/discmind-tool" label --kind x 2>&1); rc=$?
[ $rc -eq 64 ] && [[ $err == *"--kind is cassette or md"* ]] && ok "label is handed to discmind-tool-gui" ||
  fail "label: rc $rc, '$err'"

entry=$P/share/applications/discmind.desktop
grep -qx 'MimeType=x-content/audio-cdda;' "$entry" && ok "desktop entry handles audio CDs" || fail "no audio-CD MimeType"
if command -v desktop-file-validate >/dev/null; then
  out=$(desktop-file-validate "$entry" 2>&1) && [ -z "$out" ] && ok "desktop-file-validate" || fail "desktop-file-validate: $out"
else
  echo "note: desktop-file-validate not installed, not run"
fi
if command -v appstreamcli >/dev/null; then
  out=$(appstreamcli validate --no-net "$P/share/metainfo/discmind.metainfo.xml" 2>&1) && ok "appstreamcli validate" ||
    fail "appstreamcli validate: $out"
else
  echo "note: appstreamcli not installed, not run"
fi

# No display is needed for these: they print and end.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY "$P/bin/discmind" --version)
[[ $version == "discmind "[0-9]* ]] && ok "discmind --version: $version" || fail "discmind --version: $version"
env -u DISPLAY "$P/bin/discmind" --help | grep -q -- '--drive' && ok "discmind --help" || fail "discmind --help"
err=$(env -u DISPLAY "$P/bin/discmind" --no-such-option 2>&1 >/dev/null); rc=$?
[ $rc -eq 64 ] && [[ $err == *usage:* ]] && ok "unknown option: exit 64 with a usage line" || fail "unknown option: rc $rc, '$err'"
tool_version=$("$P/bin/discmind-tool" --version)
[ "$tool_version" == "discmind-tool ${version#discmind }" ] && ok "discmind-tool --version: $tool_version" ||
  fail "discmind-tool --version: $tool_version"

# Every command of the tool is in its manual page.
commands=$("$P/bin/discmind-tool" --help 2>/dev/null | sed -n 's/^  \([a-z-]*\).*/\1/p')
[ -n "$commands" ] || fail "no commands listed by --help"
page=$(sed 's/\\-/-/g' "$P/share/man/man1/discmind-tool.1")
for c in $commands; do
  grep -q "^\.B $c\b" <<<"$page" || fail "discmind-tool.1 does not describe '$c'"
done
ok "discmind-tool.1 describes $(wc -w <<<"$commands") commands"
if command -v man >/dev/null; then
  MANWIDTH=80 man -l "$P/share/man/man1/discmind.1" 2>&1 | grep -q "EXIT STATUS" && ok "discmind.1 renders" ||
    fail "discmind.1 does not render"
fi

# The completion, as bash runs it.
complete_words() {
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _discmind_tool; printf "%s\n" "${COMPREPLY[@]}"' \
    _ "$P/share/bash-completion/completions/discmind-tool" "$@"
}
PATH=$P/bin:$PATH
got=$(complete_words discmind-tool ex | sort | tr '\n' ' ')
[ "$got" == "export extract " ] && ok "completes commands: $got" || fail "command completion: '$got'"
got=$(complete_words discmind-tool label --s | sort | tr '\n' ' ')
[ "$got" == "--settings --side-b " ] && ok "completes options: $got" || fail "option completion: '$got'"

[ $failures -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "all passed"
