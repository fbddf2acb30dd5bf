#!/usr/bin/env python3
"""Makes the page one file: index.html with its scripts and the module
(base64) written into it, so that it works opened from disk as from any
server and loads nothing.

    web/embed.py INDEX WASI_JS PAGE_JS MODULE OUT
"""
import base64
import sys


def main():
    index, wasi, page, module, out = sys.argv[1:]
    html = open(index, encoding="utf-8").read()
    encoded = base64.b64encode(open(module, "rb").read()).decode()
    for mark, text in (("<!-- wasi.js -->", "<script>\n" + open(wasi, encoding="utf-8").read() + "</script>"),
                       ("<!-- module -->", '<script>const threadlenModule = "' + encoded + '";</script>'),
                       ("<!-- page.js -->", "<script>\n" + open(page, encoding="utf-8").read() + "</script>")):
        if mark not in html:
            sys.exit(f"{index} has no {mark}")
        html = html.replace(mark, text)
    open(out, "w", encoding="utf-8").write(html)


if __name__ == "__main__":
    main()
