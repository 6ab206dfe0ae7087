#!/usr/bin/env python3
"""Serves a folder on 127.0.0.1 and prints the page's address alone on one
line; serves until stopped."""
import argparse
import functools
import http.server


class Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".webmanifest": "application/manifest+json"}

    def log_message(self, *args):
        pass


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("folder", help="the folder to serve, e.g. build-web/web")
    parser.add_argument("port", type=int, help="the port on 127.0.0.1 (0: any free one)")
    arguments = parser.parse_args()
    handler = functools.partial(Quiet, directory=arguments.folder)
    with http.server.ThreadingHTTPServer(("127.0.0.1", arguments.port), handler) as server:
        print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass


if __name__ == "__main__":
    main()
