#!/usr/bin/python3
"""Serves the game's page from a folder on 127.0.0.1, with the types a
browser wants of its files (the .wasm's above all, which it compiles as it
arrives only when it is said to be WebAssembly), and prints the address.

Usage: serve_page.py [--max-age SECONDS] FOLDER [PORT]   (PORT 0, the default: any free one)

Every answer says that a browser must ask again before it uses its copy;
with --max-age, that it may keep its copy that long without asking, as
many a host's server says.
"""
import functools
import http.server
import sys


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
    }

    cache_control = "no-cache"

    def end_headers(self):
        # By default every request reaches the server, so that what the
        # service worker keeps, not the browser's HTTP cache, is what plays
        # offline.
        self.send_header("Cache-Control", self.cache_control)
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    args = sys.argv[1:]
    if len(args) >= 2 and args[0] == "--max-age" and args[1].isdigit():
        PageHandler.cache_control = f"max-age={args[1]}"
        args = args[2:]
    if len(args) not in (1, 2) or (len(args) == 2 and not args[1].isdigit()):
        sys.exit(__doc__.strip())
    folder = args[0]
    port = int(args[1]) if len(args) == 2 else 0
    handler = functools.partial(PageHandler, directory=folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", port), handler) as server:
        print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
        server.serve_forever()


if __name__ == "__main__":
    main()
