#!/usr/bin/env python3
"""Serves a folder on 127.0.0.1 only, with the types a page of WebAssembly needs and no
caching by the browser (the page's worker keeps the offline copy), each file as the build's
brotli or gzip copy when the browser accepts one. Prints the address; with
--port 0 the system picks a free port.

With --developer-page it also serves developer.html: the folder's index.html whose address
may set the options that change or read progress or show the developer controls (--dev,
--autoplay, ...), which a link to index.html may not. It exists only on such a server, never
in the built site."""
import argparse
import functools
import http.server
import os
import sys

DEVELOPER_PAGE = '/developer.html'
DEVELOPER_MARK = b'<script>var developerPage = true;</script>\n'


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.js': 'text/javascript',
                      '.webmanifest': 'application/manifest+json', '.data': 'application/octet-stream'}

    developer_page = False

    def do_GET(self):
        if self.developer_page and self.path.split('?')[0] == DEVELOPER_PAGE:
            return self.send_developer_page()
        return super().do_GET()

    def send_head(self):
        # The build writes brotli and gzip copies beside the files a browser takes compressed:
        # sent as they are when the browser accepts them.
        path = self.translate_path(self.path)
        accepted = [part.split(';')[0].strip() for part in self.headers.get('Accept-Encoding', '').split(',')]
        for encoding, suffix in (('br', '.br'), ('gzip', '.gz')):
            if encoding in accepted and os.path.isfile(path) and os.path.isfile(path + suffix):
                return self.send_compressed(path, encoding, path + suffix)
        return super().send_head()

    def send_compressed(self, path, encoding, compressed):
        f = open(compressed, 'rb')
        stat = os.fstat(f.fileno())
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(path))
        self.send_header('Content-Encoding', encoding)
        self.send_header('Vary', 'Accept-Encoding')
        self.send_header('Content-Length', str(stat.st_size))
        self.send_header('Last-Modified', self.date_time_string(stat.st_mtime))
        self.end_headers()
        return f

    def send_developer_page(self):
        with open(os.path.join(self.directory, 'index.html'), 'rb') as f:
            page = f.read().replace(b'<script>', DEVELOPER_MARK + b'<script>', 1)
        self.send_response(200)
        self.send_header('Content-Type', 'text/html; charset=utf-8')
        self.send_header('Content-Length', str(len(page)))
        self.end_headers()
        self.wfile.write(page)

    def end_headers(self):
        self.send_header('Cache-Control', 'no-cache')
        super().end_headers()

    def log_message(self, *args):
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--port', type=int, default=8080)
    parser.add_argument('--developer-page', action='store_true')
    parser.add_argument('folder')
    options = parser.parse_args()
    Handler.developer_page = options.developer_page
    handler = functools.partial(Handler, directory=options.folder)
    server = http.server.ThreadingHTTPServer(('127.0.0.1', options.port), handler)
    print(f'web: serving {options.folder} at http://127.0.0.1:{server.server_address[1]}/', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == '__main__':
    sys.exit(main())
