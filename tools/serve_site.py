#!/usr/bin/python3
"""Serves a folder to this machine alone, until it is interrupted."""
import argparse
import sys
from functools import partial
from http.server import SimpleHTTPRequestHandler, ThreadingHTTPServer


class QuietHandler(SimpleHTTPRequestHandler):
    def log_request(self, *details):
        """Failures are still logged."""


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('folder')
    parser.add_argument('port', type=int)
    options = parser.parse_args()
    handler = partial(QuietHandler, directory=options.folder)
    try:
        with ThreadingHTTPServer(('127.0.0.1', options.port), handler) as server:
            print(f'Kaldermoor is at http://localhost:{options.port}/ (Ctrl+C stops it)', flush=True)
            server.serve_forever()
    except OSError as error:
        sys.exit(f'serve_site: cannot use port {options.port}: {error.strerror}')
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()
