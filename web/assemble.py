#!/usr/bin/env python3
"""Puts the page together in one file: the template, its styles, the page's
script, and the worker's script (the engine with its WebAssembly inside,
then worker.js) as a string the page turns into a blob: a page opened from
file:// may load neither a worker nor a wasm file from a file.

The Content-Security-Policy names the page's one script and one style by
their hashes and allows nothing from anywhere else.

usage: assemble.py ENGINE_JS VERSION OUTPUT_HTML
"""
import base64
import hashlib
import json
import pathlib
import sys

here = pathlib.Path(__file__).resolve().parent / "src"
engine_js, version, output = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3])


def digest(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode("utf-8")).digest()).decode() + "'"


worker_source = pathlib.Path(engine_js).read_text("utf-8") + "\n" + (here / "worker.js").read_text("utf-8")
# "</" would end the script element the string is in.
worker_literal = json.dumps(worker_source).replace("</", "<\\/")
script = "const WORKER_SOURCE = " + worker_literal + ";\n" + (here / "page.js").read_text("utf-8")
style = (here / "page.css").read_text("utf-8")

csp = "; ".join([
    "default-src 'none'",
    "script-src " + digest(script) + " 'wasm-unsafe-eval' blob:",
    "worker-src blob:",
    "style-src " + digest(style),
    "img-src blob: data:",
    "base-uri 'none'",
    "form-action 'none'",
])

page = (here / "index.html").read_text("utf-8")
for key, value in (("@CSP@", csp), ("@VERSION@", version), ("@STYLE@", style), ("@SCRIPT@", script)):
    if key not in page:
        sys.exit("assemble.py: the template has no " + key)
    page = page.replace(key, value, 1)
output.parent.mkdir(parents=True, exist_ok=True)
output.write_text(page, "utf-8")
