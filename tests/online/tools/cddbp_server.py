#!/usr/bin/env python3
"""A small CDDBP server on loopback, for looking discs up and sending albums
by hand (the program, discmind-tool lookup, screenshots).

Records live in the usual database layout: DIR/<category>/<discid>, one
xmcd file each, as bytes (EUC-JP from old clients, or UTF-8). A disc found
under one category is an exact match (200); under several, a list of inexact
matches (211); records are found by their disc ID alone, as today's servers
do. Submitted records are written to DIR/submitted/<category>/<discid>.

Like the servers of today it speaks protocol level 1 until "proto 6" (201;
other levels 501): at level 6 a UTF-8 record goes out as it is and any other
(judged on the whole record) is taken for Latin-1 and sent re-encoded as UTF-8 (an EUC-JP record arrives
"relabelled"); below level 6 a UTF-8 record goes out as Latin-1, with "?"
for every character Latin-1 cannot hold.

    cddbp_server.py --dir DIR [--port 18880] [--delay SECONDS]

--delay holds every answer to a query that long (to watch the program
wait).

It listens on 127.0.0.1 only and handles one connection at a time.
"""
import argparse
import datetime
import os
import re
import socketserver
import time

WORD = re.compile(rb"^[A-Za-z0-9_-]{1,20}$")
DISCID = re.compile(rb"^[0-9A-Fa-f]{8}$")


def is_utf8(data):
    try:
        data.decode("utf-8")
        return True
    except UnicodeDecodeError:
        return False


def for_level(line, level, utf8):
    """A line of a record (UTF-8 or not, judged on the whole record: an
    EUC-JP line can happen to be valid UTF-8) as a server of that level
    sends it."""
    if not utf8:
        return line.decode("latin-1").encode("utf-8") if level >= 6 else line
    return line if level >= 6 else line.decode("utf-8").encode("latin-1", "replace")


def read_record(path):
    """The record's lines and whether it is UTF-8 as a whole."""
    with open(path, "rb") as f:
        data = f.read()
    lines = data.split(b"\n")
    if lines and not lines[-1]:
        lines.pop()
    return [l.rstrip(b"\r") for l in lines], is_utf8(data)


def dtitle(path, level):
    lines, utf8 = read_record(path)
    for line in lines:
        if line.startswith(b"DTITLE="):
            return for_level(line[7:], level, utf8)
    return b""


class Handler(socketserver.StreamRequestHandler):
    def send(self, *lines):
        for line in lines:
            self.wfile.write(line + b"\r\n")
        self.wfile.flush()

    def matches(self, discid):
        found = []
        for cat in sorted(os.listdir(self.server.root)):
            path = os.path.join(self.server.root, cat, discid.lower().decode())
            if cat != "submitted" and os.path.isfile(path):
                found.append((cat.encode(), path))
        return found

    def handle(self):
        self.level = 1
        now = datetime.datetime.now().strftime("%a %b %d %H:%M:%S %Y").encode()
        self.send(b"201 localhost CDDBP server v1.5.2PL0 ready at " + now)
        while True:
            raw = self.rfile.readline()
            if not raw:
                return
            words = raw.strip().split()
            self.server.log(raw.strip())
            if not words:
                continue
            cmd = b" ".join(words[:2]).lower()
            if words[0].lower() == b"proto":
                if len(words) == 1:
                    self.send(b"200 CDDB protocol level: current %d, supported 6" % self.level)
                elif words[1] == str(self.level).encode():
                    self.send(b"502 CDDB protocol level already %d." % self.level)
                elif words[1] in (b"1", b"2", b"3", b"4", b"5", b"6"):
                    self.level = int(words[1])
                    self.send(b"201 OK, CDDB protocol level now: %d" % self.level)
                else:
                    self.send(b"501 Illegal CDDB protocol level.")
            elif cmd == b"cddb hello" and len(words) >= 6:
                self.send(b"200 Hello and welcome " + words[2] + b"@" + words[3] + b" running " +
                          b" ".join(words[4:]) + b".")
            elif cmd == b"cddb query" and len(words) >= 4 and DISCID.match(words[2]):
                time.sleep(self.server.delay)
                found = self.matches(words[2])
                if not found:
                    self.send(b"202 No match for disc ID " + words[2].lower() + b".")
                elif len(found) == 1:
                    cat, path = found[0]
                    self.send(b"200 " + cat + b" " + words[2].lower() + b" " + dtitle(path, self.level))
                else:
                    self.send(b"211 Found inexact matches, list follows (until terminating `.')")
                    for cat, path in found:
                        self.send(cat + b" " + words[2].lower() + b" " + dtitle(path, self.level))
                    self.send(b".")
            elif cmd == b"cddb read" and len(words) == 4 and WORD.match(words[2]) and DISCID.match(words[3]):
                path = os.path.join(self.server.root, words[2].decode(), words[3].lower().decode())
                if not os.path.isfile(path):
                    self.send(b"401 " + words[2] + b" " + words[3].lower() + b" No such CD entry in database.")
                    continue
                self.send(b"210 " + words[2] + b" " + words[3].lower() +
                          b" CD database entry follows (until terminating `.')")
                lines, utf8 = read_record(path)
                for line in lines:
                    self.send(for_level(line, self.level, utf8))
                self.send(b".")
            elif cmd == b"cddb write" and len(words) == 4 and words[2] not in CATEGORIES:
                self.send(b"501 Invalid category: " + words[2])
            elif cmd == b"cddb write" and len(words) == 4 and WORD.match(words[2]) and DISCID.match(words[3]):
                self.send(b"320 OK, input CDDB data (terminate with `.')")
                body = []
                while True:
                    line = self.rfile.readline()
                    if not line or line.rstrip(b"\r\n") == b".":
                        break
                    body.append(line.rstrip(b"\r\n"))
                folder = os.path.join(self.server.root, "submitted", words[2].decode())
                os.makedirs(folder, exist_ok=True)
                with open(os.path.join(folder, words[3].lower().decode()), "wb") as f:
                    f.write(b"\n".join(body) + b"\n")
                self.send(b"200 CDDB entry accepted.")
            elif cmd == b"quit" or words[0].lower() == b"quit":
                self.send(b"230 localhost Closing connection.  Goodbye.")
                return
            else:
                self.send(b"500 Unrecognized command.")


# The only categories a server of today files records under.
CATEGORIES = {b"blues", b"classical", b"country", b"data", b"folk", b"jazz", b"misc", b"newage", b"reggae",
              b"rock", b"soundtrack"}


class Server(socketserver.TCPServer):
    allow_reuse_address = True

    def __init__(self, port, root, verbose, delay):
        super().__init__(("127.0.0.1", port), Handler)
        self.root = root
        self.delay = delay
        self.verbose = verbose

    def log(self, line):
        if self.verbose:
            print(line.decode("euc-jp", "replace"), flush=True)


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--dir", required=True)
    p.add_argument("--port", type=int, default=18880)
    p.add_argument("--quiet", action="store_true")
    p.add_argument("--delay", type=float, default=0.0)
    a = p.parse_args()
    with Server(a.port, a.dir, not a.quiet, a.delay) as s:
        s.serve_forever()


if __name__ == "__main__":
    main()
