#!/usr/bin/env python3
"""Reads the demo disc's Japanese record from cddbp_server.py at level 6 and
checks that every line of it comes relabelled (EUC-JP bytes as Latin-1 in
UTF-8), also "夕立", whose EUC-JP bytes happen to be valid UTF-8 on their
own. Exit 0 when right, 1 with the offending line otherwise."""
import os
import socket
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    with tempfile.TemporaryDirectory() as root:
        subprocess.run([sys.executable, os.path.join(HERE, "make_demo_records.py"), root], check=True)
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            port = probe.getsockname()[1]
        server = subprocess.Popen([sys.executable, os.path.join(HERE, "cddbp_server.py"), "--dir", root,
                                   "--port", str(port)], stdout=subprocess.DEVNULL)
        try:
            for _ in range(100):
                try:
                    conn = socket.create_connection(("127.0.0.1", port))
                    break
                except OSError:
                    time.sleep(0.05)
            else:
                print("server did not start")
                return 1
            reply = conn.makefile("rb")
            reply.readline()
            body = []
            for cmd in (b"cddb hello qa example.org check 1", b"proto 6", b"cddb read jpops 3400d305"):
                conn.sendall(cmd + b"\r\n")
                reply.readline()
            while True:
                line = reply.readline().rstrip(b"\r\n")
                if line in (b".", b""):
                    break
                body.append(line)
            conn.sendall(b"quit\r\n")
            conn.close()
        finally:
            server.terminate()
            server.wait()
    titles = []
    for line in body:
        try:
            # The readings in EXTD use the program's own half-width packing.
            titles.append(line.decode("utf-8").encode("latin-1").decode("euc-jp", "replace"))
        except (UnicodeDecodeError, UnicodeEncodeError):
            print("not relabelled:", line)
            return 1
    if "TTITLE2=夕立" not in titles:
        print("TTITLE2 wrong:", titles)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
