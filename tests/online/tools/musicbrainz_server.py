#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A small stand-in for MusicBrainz and the Cover Art Archive on loopback,
for looking discs up by hand (the program, discmind-tool musicbrainz,
screenshots).

    musicbrainz_server.py --dir DIR [--port 18881] [--busy N]

GET /ws/2/discid/<id>?... answers DIR/discid/<id>.json when it exists;
otherwise, when the request carries a toc, DIR/fuzzy.json (the answer of a
lookup by TOC); otherwise 404 with the service's error body.
GET /release/<mbid>/front-500 answers DIR/cover/<mbid>.jpg, or 404.
--busy N answers the first N requests with 503 (the service's "slow
down"). Every request is logged on stderr with its User-Agent.

    musicbrainz_server.py --make-demo DIR

writes DIR/fuzzy.json: a Japanese release whose CD fits the demo disc
(tracks of 42, 35, 58, 31 and 47 seconds). It listens on 127.0.0.1 only.
"""
import argparse
import http.server
import json
import os
import re
import sys
import urllib.parse

NOT_FOUND = {"error": "Not Found", "help": "For usage, please see: https://musicbrainz.org/development/mmd"}
DEMO_RELEASE_ID = "5b1d1f3e-8a3c-4f7e-9a51-0c2d4e6f8a10"


def make_demo(folder):
    titles = ["朝焼けの街", "風の便り", "夏の終わりに", "星降る夜", "また会う日まで"]
    lengths = [42000, 35000, 58000, 31000, 47000]
    credit = [{"name": "青空楽団", "joinphrase": "",
               "artist": {"id": "a1", "name": "青空楽団", "sort-name": "アオゾラガクダン"}}]
    guest = [{"name": "青空楽団", "joinphrase": " feat. ",
              "artist": {"id": "a1", "name": "青空楽団", "sort-name": "アオゾラガクダン"}},
             {"name": "山田花子", "joinphrase": "",
              "artist": {"id": "a2", "name": "山田花子", "sort-name": "ヤマダハナコ"}}]
    tracks = []
    for i, (t, l) in enumerate(zip(titles, lengths)):
        track = {"position": i + 1, "number": str(i + 1), "title": t, "length": l,
                 "recording": {"id": "r%d" % i, "title": t, "length": l}}
        if i == 3:
            track["artist-credit"] = guest
        tracks.append(track)
    release = {"id": DEMO_RELEASE_ID, "title": "夏の空", "status": "Official", "date": "2003-07-23",
               "country": "JP", "artist-credit": credit,
               "label-info": [{"catalog-number": "DEMO-0001", "label": {"id": "l1", "name": "青空レコード"}}],
               "genres": [{"name": "j-pop", "count": 4}],
               "release-group": {"id": "rg1", "title": "夏の空", "genres": []},
               "media": [{"position": 1, "format": "CD", "title": "", "track-count": 5, "discs": [],
                          "tracks": tracks}]}
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "fuzzy.json"), "w", encoding="utf-8") as f:
        json.dump({"release-count": 1, "release-offset": 0, "releases": [release]}, f, ensure_ascii=False)
    os.makedirs(os.path.join(folder, "cover"), exist_ok=True)
    print(os.path.join(folder, "cover", DEMO_RELEASE_ID + ".jpg"))


class Handler(http.server.BaseHTTPRequestHandler):
    folder = "."
    busy = 0

    def answer(self, status, body, kind):
        self.send_response(status)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        sys.stderr.write("%s  UA=%s\n" % (self.path, self.headers.get("User-Agent")))
        if Handler.busy > 0:
            Handler.busy -= 1
            return self.answer(503, b"{}", "application/json")
        url = urllib.parse.urlsplit(self.path)
        query = urllib.parse.parse_qs(url.query)
        m = re.fullmatch(r"/ws/2/discid/([A-Za-z0-9._-]{1,28})", url.path)
        if m:
            for name in [os.path.join("discid", m.group(1) + ".json")] + (["fuzzy.json"] if "toc" in query else []):
                path = os.path.join(self.folder, name)
                if os.path.isfile(path):
                    with open(path, "rb") as f:
                        return self.answer(200, f.read(), "application/json")
            return self.answer(404, json.dumps(NOT_FOUND).encode(), "application/json")
        m = re.fullmatch(r"/release/([0-9a-f-]{36})/front-500", url.path)
        if m:
            path = os.path.join(self.folder, "cover", m.group(1) + ".jpg")
            if os.path.isfile(path):
                with open(path, "rb") as f:
                    return self.answer(200, f.read(), "image/jpeg")
        return self.answer(404, b"Not Found", "text/plain")

    def log_message(self, *args):
        pass


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--dir")
    p.add_argument("--port", type=int, default=18881)
    p.add_argument("--busy", type=int, default=0)
    p.add_argument("--make-demo", metavar="DIR")
    a = p.parse_args()
    if a.make_demo:
        return make_demo(a.make_demo)
    if not a.dir:
        p.error("--dir is needed")
    Handler.folder = a.dir
    Handler.busy = a.busy
    http.server.HTTPServer(("127.0.0.1", a.port), Handler).serve_forever()


if __name__ == "__main__":
    main()
