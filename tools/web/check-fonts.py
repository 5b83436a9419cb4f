#!/usr/bin/env python3
"""Checks the page's fonts against the game's texts: every character any text uses, in every
language, must have a glyph in the subset the page packs (latin.ttf for ASCII, japanese.ttf
for the rest, as the game picks its faces), unless the full system font lacks it too. A text
added without a new build, or a subset that dropped glyphs, fails here.
  check-fonts.py FONTS_DIR"""
import pathlib
import runpy
import subprocess
import sys

from fontTools.ttLib import TTFont

here = pathlib.Path(__file__).resolve().parent
# The text gatherer's file name has a hyphen, so it is run by path rather than imported.
text_characters = runpy.run_path(str(here / 'font-texts.py'))['characters']


def cmap(path):
    return set(chr(c) for c in TTFont(str(path)).getBestCmap())


def system_font(pattern):
    return subprocess.run(['fc-match', '-f', '%{file}', pattern], check=True, capture_output=True, text=True).stdout


def main():
    fonts = pathlib.Path(sys.argv[1])
    wanted = text_characters()
    problems = []
    for face, pattern, chars in (('latin.ttf', 'Quicksand', {c for c in wanted if c < '\x7f'}),
                                 ('japanese.ttf', 'VL Gothic:lang=ja', {c for c in wanted if c >= '\x7f'})):
        packed = cmap(fonts / face)
        full = cmap(system_font(pattern))
        lost = sorted(c for c in chars if c in full and c not in packed)
        if lost:
            problems.append(f'{face} lacks {"".join(lost)!r}: rebuild the page (tools/web/build.sh)')
        absent = sorted(c for c in chars if c not in full)
        if absent and face == 'japanese.ttf':
            problems.append(f'the Japanese face has no glyph for {"".join(absent)!r}')
    for p in problems:
        print('FAIL ' + p)
    if not problems:
        print(f'ok   the page\'s fonts have all {len(wanted)} characters of the game\'s texts')
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
