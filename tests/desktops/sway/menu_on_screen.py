#!/usr/bin/env python3
"""Finds a pop-up menu on the screen from two screenshots (binary PPM, as
`grim -t ppm` writes them), one taken before the menu opened and one after.

    menu_on_screen.py BEFORE.ppm AFTER.ppm

Prints "X Y WIDTH HEIGHT", the box of the white stretches that are on the
screen now and were not before and have the width most of them have: a menu's
face. That finds the menu whether
sway shows it as a window of its own or as a pop-up of the program's window,
which sway's tree does not list. Exits 1 when no such box is seen (the menu is
not drawn yet).

A menu's face is white across its width between its entries; the program's
window has no white wider than an edit box, and white letters (a title in a
window's frame) make short stretches only."""

import re
import sys
from collections import Counter

LEAST_RUN = 60
# A menu is thousands of pixels; a highlight that moved is fewer.
LEAST_PIXELS = 2000
WHITE_RUN = re.compile(rb"\xff{%d,}" % LEAST_RUN)


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = []
    at = 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    if fields[0] != b"P6" or fields[3] != b"255":
        raise SystemExit(f"{path}: not an 8-bit binary PPM")
    width, height = int(fields[1]), int(fields[2])
    pixels = data[at + 1:]
    if len(pixels) != width * height * 3:
        raise SystemExit(f"{path}: cut short")
    return width, height, pixels


def white_runs(row):
    """The stretches (start, end) of white pixels of a row of RGB bytes: the
    three channels are and-ed, so a byte is 0xff where the pixel is white."""
    width = len(row) // 3
    channels = [int.from_bytes(row[c::3], "big") for c in range(3)]
    white = (channels[0] & channels[1] & channels[2]).to_bytes(width, "big")
    return [(m.start(), m.end()) for m in WHITE_RUN.finditer(white)]


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    width, height, before = read_ppm(sys.argv[1])
    width2, height2, after = read_ppm(sys.argv[2])
    if (width, height) != (width2, height2):
        raise SystemExit("the screenshots differ in size")
    row_bytes = width * 3
    # The new white stretches, row by row.
    new_runs = []
    for y in range(height):
        row_after = after[y * row_bytes:(y + 1) * row_bytes]
        row_before = before[y * row_bytes:(y + 1) * row_bytes]
        if row_after == row_before:
            continue
        runs_before = white_runs(row_before)
        for start, end in white_runs(row_after):
            # A stretch that was there before, or part of one (something now
            # covers the rest), is not the menu.
            if any(s <= start and end <= e for s, e in runs_before):
                continue
            new_runs.append((y, start, end))
    if sum(end - start for _, start, end in new_runs) < LEAST_PIXELS:
        return 1
    # The menu's face is white from edge to edge on every row between its
    # entries: its width is the stretch found on most rows. Anything else that
    # came out white (where the pointer was before, a window's white field it
    # had covered) is not the menu and must not widen its box.
    widths = Counter((start, end) for _, start, end in new_runs)
    (left, end), _ = widths.most_common(1)[0]
    right = end - 1
    rows = [y for y, start, end in new_runs if left <= start and end - 1 <= right]
    top, bottom = min(rows), max(rows)
    print(left, top, right - left + 1, bottom - top + 1)
    return 0


if __name__ == "__main__":
    sys.exit(main())
