#!/usr/bin/env python3
"""Writes two records for the demo disc (discmind-tool make-image with
--tracks 42,35,58,31,47, disc ID 3400D305) into a cddbp_server.py folder:
a Japanese album under "jpops" and a Western one under "rock", so a lookup
of the demo disc shows the chooser.

    make_demo_records.py DIR
"""
import os
import sys

DISCID = "3400d305"
OFFSETS = [150, 3300, 5925, 10275, 12600]


def wire(text):
    """EUC-JP as the program packs it: half-width katakana h as 0xAA h."""
    out = bytearray()
    for ch in text:
        code = ord(ch)
        if 0xFF61 <= code <= 0xFF9F:
            out += bytes([0xAA, code - 0xFF61 + 0xA1])
        else:
            out += ch.encode("euc-jp")
    return bytes(out)


def record(dtitle, titles, extd):
    lines = ["# xmcd CD database file", "#", "# Track frame offsets:"]
    lines += ["#\t%d" % o for o in OFFSETS]
    lines += ["#", "# Disc length: 215 seconds", "#", "# Revision: 0", "#",
              "DISCID=" + DISCID, "DTITLE=" + dtitle]
    lines += ["TTITLE%d=%s" % (i, t) for i, t in enumerate(titles)]
    lines += ["EXTD=" + e for e in extd]
    lines += ["EXTT%d=" % i for i in range(len(titles))]
    lines += ["PLAYORDER="]
    return b"\n".join(wire(l) for l in lines) + b"\n"


def main():
    root = sys.argv[1]
    for cat, data in (
        ("jpops", record("青空楽団 / 夏のデモ",
                         ["はじまりの音", "海へ", "夕立", "帰り道", "星の歌"],
                         ["@$@ﾅﾂﾉﾃﾞﾓ@$@ｱｵｿﾞﾗ@$@", "$$discmind.example.org/demo$$", "デモ用のディスク"])),
        ("rock", record("The Demo Band / Summer Demo",
                        ["Opening", "To the Sea", "Shower", "Way Home", "Star Song"], ["Demo disc"])),
    ):
        os.makedirs(os.path.join(root, cat), exist_ok=True)
        with open(os.path.join(root, cat, DISCID), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
