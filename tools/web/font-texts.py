#!/usr/bin/env python3
"""Prints every character the game can draw: all printable ASCII (numbers, timers and labels
made at run time) and every character of every text in the content (strings in assets/**/*.json)
and in the code (string literals in src/**/*.cpp and .h), in every language. The web build's
fonts are cut down to these; a text added anywhere later is picked up by the next build."""
import json
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parents[2]


def json_strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for k, v in value.items():
            yield k
            yield from json_strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from json_strings(v)


# A C++ string literal, with escapes; u8 and raw literals are not used for texts here.
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def characters():
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for path in sorted((root / 'assets').rglob('*.json')):
        for s in json_strings(json.loads(path.read_text(encoding='utf-8'))):
            chars.update(s)
    for pattern in ('*.cpp', '*.h'):
        for path in sorted((root / 'src').rglob(pattern)):
            for m in LITERAL.finditer(path.read_text(encoding='utf-8')):
                chars.update(m.group(1))
    return {c for c in chars if c >= ' '}


if __name__ == '__main__':
    sys.stdout.write(''.join(sorted(characters())) + '\n')
