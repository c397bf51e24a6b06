#!/usr/bin/env python3
"""Checks that src/ keeps its layering table (src/layers.txt).

Every folder under src/ belongs to the layer named by its first path
component; a layer may use itself and the layers its row names. The check
reads every `#include "..."` and every target_link_libraries() of the
CMake files, so folders added later fit without touching this script.

  check_layering.py SRC_DIR      exit 1 and print each crossing found
  check_layering.py --self-test  the rules against small made-up trees
  check_layering.py --readme README.md        exit 1 if its table is not the file's
  check_layering.py --write-readme README.md  rewrite that table from the file
"""
import os
import re
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TABLE = os.path.join(HERE, "..", "..", "src", "layers.txt")


def read_table(path):
    """The rows (folder, [may use] or None for all, qt, note) and the rules of src/layers.txt."""
    rows, rules = [], {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            key, colon, rest = line.partition(":")
            if colon and "|" not in line:
                rules[key.strip()] = rest.split()
                continue
            cells = [c.strip() for c in line.split("|")] + ["", "", ""]
            uses = None if cells[1] == "*" else cells[1].split()
            rows.append((cells[0], uses, cells[2], cells[3]))
    return rows, rules


ROWS, RULES = read_table(TABLE)
# Who may use whom, in link order (None: everything).
MAY_USE = {folder: uses for folder, uses, _, _ in ROWS}
NO_QT = RULES.get("no-qt", [])
SEALED = RULES.get("sealed", [])
WIDGET_QT = set(RULES.get("widget-qt", []))

README_BEGIN = "<!-- layers: src/layers.txt, written by tests/layering/check_layering.py --write-readme -->"
README_END = "<!-- /layers -->"


def readme_table(rows):
    """README's Layout table as markdown, rows with the same uses merged."""
    order = [folder for folder, _, _, _ in rows]

    def uses_text(uses, note):
        if uses is None:
            text = "everything"
        elif not uses:
            text = "-"
        elif len(uses) >= 4 and uses == order[: len(uses)]:
            text = f"{uses[0]} ... {uses[-1]}"
        else:
            text = ", ".join(uses)
        return f"{text} ({note})" if note else text

    lines = ["| folder | may use | Qt |", "|---|---|---|"]
    merged = []
    for folder, uses, qt, note in rows:
        if merged and merged[-1][1:] == (uses, qt, note):
            merged[-1] = (merged[-1][0] + [folder], uses, qt, note)
        else:
            merged.append(([folder], uses, qt, note))
    for folders, uses, qt, note in merged:
        lines.append(f"| {', '.join(folders)} | {uses_text(uses, note)} | {qt} |")
    return "\n".join(lines) + "\n"


def readme_with_table(text):
    begin, end = text.find(README_BEGIN), text.find(README_END)
    if begin < 0 or end < begin:
        return None
    return text[: begin + len(README_BEGIN)] + "\n" + readme_table(ROWS) + text[end:]


INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
ADD_TARGET = re.compile(r'\badd_(?:library|executable)\s*\(\s*([A-Za-z0-9_.-]+)', re.I)
LINK = re.compile(r'\btarget_link_libraries\s*\(([^)]*)\)', re.I | re.S)


def layer_of(rel):
    return rel.split("/", 1)[0]


def is_ui(rel):
    return "/ui/" in "/" + rel or layer_of(rel) == "app"


def may_use(user, used):
    """user, used: paths under src/ (files or folders, '/'-separated)."""
    a, b = layer_of(user), layer_of(used)
    if a not in MAY_USE:
        return f"folder {a}/ has no row in the layering table"
    if b not in MAY_USE:
        return f"{used} is in folder {b}/, which has no row in the layering table"
    allowed = MAY_USE[a]
    if a != b and allowed is not None and b not in allowed:
        return f"{a}/ may not use {b}/"
    if is_ui(used) and not is_ui(user):
        return "only ui/ folders and app may use a ui/ folder"
    for sealed in SEALED:
        if (user + "/").startswith(sealed) and a == b and not (used + "/").startswith(sealed):
            return f"{sealed} uses only itself and the layers below {a}/"
    return None


def no_qt(rel):
    return any((rel + "/").startswith(p) for p in NO_QT)


def check_sources(src):
    problems = []
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".hpp", ".cpp", ".cc")):
                continue
            path = os.path.join(root, name)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            with open(path, encoding="utf-8", errors="replace") as f:
                text = f.read()
            for m in INCLUDE.finditer(text):
                kind, target = m.group(1), m.group(2)
                line = text.count("\n", 0, m.start()) + 1
                if kind == "<":
                    if no_qt(rel) and re.match(r"Q[A-Za-z]", target):
                        problems.append(f"{rel}:{line}: includes <{target}>, but this folder uses no Qt")
                    continue
                first = target.split("/", 1)[0]
                if "/" not in target or not os.path.isdir(os.path.join(src, first)):
                    continue  # a file beside this one, or not ours
                why = may_use(rel, target)
                if why:
                    problems.append(f"{rel}:{line}: includes \"{target}\": {why}")
    return problems


def check_cmake(src):
    problems = []
    folder_of = {}  # target -> folder under src/
    links = []      # (folder, file, target, [items])
    for root, _, files in os.walk(src):
        if "CMakeLists.txt" not in files:
            continue
        path = os.path.join(root, "CMakeLists.txt")
        folder = os.path.relpath(root, src).replace(os.sep, "/")
        with open(path, encoding="utf-8") as f:
            text = re.sub(r"#[^\n]*", "", f.read())
        for m in ADD_TARGET.finditer(text):
            folder_of[m.group(1)] = folder
        for m in LINK.finditer(text):
            words = m.group(1).split()
            if words:
                links.append((folder, words[0], [w for w in words[1:]
                                                 if w not in ("PUBLIC", "PRIVATE", "INTERFACE")]))
    for folder, target, items in links:
        where = f"{folder}/CMakeLists.txt: {target}"
        user = folder_of.get(target, folder)
        for item in items:
            qt = re.match(r"Qt6?::(\w+)", item)
            if qt:
                if no_qt(user):
                    problems.append(f"{where} links {item}, but {user}/ uses no Qt")
                elif qt.group(1) in WIDGET_QT and not is_ui(user + "/"):
                    problems.append(f"{where} links {item}: only ui/ libraries and app link {qt.group(1)}")
                continue
            if item in folder_of:
                why = may_use(user + "/", folder_of[item] + "/")
                if why:
                    problems.append(f"{where} links {item} ({folder_of[item]}/): {why}")
    for target, folder in sorted(folder_of.items()):
        top = layer_of(folder)
        if top != "app" and not target.startswith("dm_" + top):
            problems.append(f"{folder}/CMakeLists.txt: library {target} is not named dm_{top}...")
    return problems


def check(src):
    return check_sources(src) + check_cmake(src)


def self_test():
    cases = [
        # (files {path: text}, the problem expected, or None for a clean tree)
        ({"core/a.h": '#include "core/b.h"\n', "core/b.h": ""}, None),
        ({"core/a.h": "#include <QString>\n"}, "uses no Qt"),
        ({"online/format/a.h": "#include <QByteArray>\n"}, "uses no Qt"),
        ({"online/a.h": "#include <QTcpSocket>\n"}, None),
        ({"config/a.h": '#include "player/engine/x.h"\n', "player/engine/x.h": ""}, "config/ may not use player/"),
        ({"player/engine/a.h": '#include "player/ui/w.h"\n', "player/ui/w.h": ""}, "ui/"),
        ({"desktop/a.h": '#include "desktop/ui/w.h"\n', "desktop/ui/w.h": ""}, "ui/"),
        ({"online/ui/a.h": '#include "media/ui/w.h"\n', "media/ui/w.h": ""}, None),
        ({"online/format/a.h": '#include "online/b.h"\n', "online/b.h": ""}, "online/format/"),
        ({"printing/ui/a.h": '#include "collection/list/m.h"\n', "collection/list/m.h": ""},
         "printing/ may not use collection/"),
        ({"collection/search/a.h": '#include "player/engine/p.h"\n', "player/engine/p.h": ""}, None),
        ({"platform/a.h": '#include "player/p.h"\n', "player/p.h": ""}, "platform/ may not use player/"),
        ({"app/a.cpp": '#include "platform/p.h"\n#include "player/ui/w.h"\n', "platform/p.h": "",
          "player/ui/w.h": ""}, None),
        ({"stray/a.h": '#include "core/b.h"\n', "core/b.h": ""}, "no row"),
        ({"core/CMakeLists.txt": "add_library(dm_core STATIC a.cpp)\n"
                                 "target_link_libraries(dm_core PUBLIC Qt6::Core)\n"}, "uses no Qt"),
        ({"media/CMakeLists.txt": "add_library(dm_media STATIC a.cpp)\n"
                                  "target_link_libraries(dm_media PUBLIC Qt6::Gui)\n"}, "only ui/"),
        ({"media/ui/CMakeLists.txt": "add_library(dm_media_ui STATIC a.cpp)\n"
                                     "target_link_libraries(dm_media_ui PUBLIC Qt6::Gui)\n"}, None),
        ({"online/CMakeLists.txt": "add_library(dm_online STATIC a.cpp)\n"
                                   "target_link_libraries(dm_online PUBLIC dm_player_engine)\n",
          "player/engine/CMakeLists.txt": "add_library(dm_player_engine STATIC a.cpp)\n"},
         "online/ may not use player/"),
        ({"device/CMakeLists.txt": "add_library(sim STATIC a.cpp)\n"}, "not named dm_device"),
    ]
    failed = 0
    for files, expected in cases:
        with tempfile.TemporaryDirectory() as src:
            for rel, text in files.items():
                path = os.path.join(src, rel)
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
            found = check(src)
        ok = (not found) if expected is None else any(expected in p for p in found)
        if not ok:
            failed += 1
            print(f"self-test: {sorted(files)} expected {expected!r}, found {found}")
    print(f"self-test: {len(cases) - failed} of {len(cases)} cases as expected")
    return 1 if failed else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) == 3 and argv[1] in ("--readme", "--write-readme"):
        with open(argv[2], encoding="utf-8") as f:
            text = f.read()
        wanted = readme_with_table(text)
        if wanted is None:
            print(f"{argv[2]}: no table between {README_BEGIN} and {README_END}")
            return 1
        if argv[1] == "--write-readme":
            with open(argv[2], "w", encoding="utf-8") as f:
                f.write(wanted)
            return 0
        if wanted != text:
            print(f"{argv[2]}: the layering table differs from src/layers.txt; run --write-readme")
            return 1
        return 0
    if len(argv) != 2:
        print(__doc__)
        return 2
    problems = check(argv[1])
    for p in problems:
        print(p)
    print(f"layering: {len(problems)} crossing(s)")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
