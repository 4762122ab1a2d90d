#!/usr/bin/env python3
"""Draws the desktop icons: the processor chip of the window icon (resources/icons/cpu.png, a
16 x 16 drawing), drawn again for each size the desktop asks for, not scaled.

Each size has its own whole-pixel geometry (pin count, width and length, outline, die), so
every edge falls on a pixel edge; larger sizes add the detail they have room for (a bevel on
the die from 32 px, a lit edge from 48, the pins' shine and the pin-1 mark from 64, rounded
corners from 128). The 16 px icon is the
window icon itself. The 256 px drawing is also the scalable icon.

Needs rsvg-convert (package librsvg2-bin). Writes icons/vantrel-<size>.png and
icons/vantrel.svg beside this script."""

import os
import shutil
import subprocess
import sys
import tempfile

OUTLINE = "#101010"
BODY = "#3a3a3a"
DIE = "#c4c4c4"
PIN = "#808080"

# size: margin, pin length, outline width, pins per side, pin width, gap between pins, die
SIZES = {
    22: (1, 3, 1, 5, 1, 2, 6),
    24: (1, 3, 1, 5, 1, 2, 8),
    32: (1, 4, 1, 6, 2, 1, 10),
    48: (2, 6, 2, 7, 2, 2, 14),
    64: (2, 8, 2, 8, 3, 2, 20),
    128: (4, 16, 4, 10, 5, 3, 40),
    256: (8, 32, 6, 10, 10, 6, 80),
}


def rect(x, y, w, h, fill, rx=0):
    corner = f' rx="{rx}"' if rx else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}"{corner} fill="{fill}"/>'


def drawing(size):
    margin, pin_length, outline, pins, pin_width, gap, die = SIZES[size]
    low = margin + pin_length  # the body's first pixel
    body = size - 2 * low  # its width, outline included
    parts = []

    # The pins on all four sides, centred on the body's side (rounded down, as the 16 px
    # drawing does).
    span = pins * pin_width + (pins - 1) * gap
    first = low + (body - span) // 2
    for i in range(pins):
        at = first + i * (pin_width + gap)
        parts.append(rect(at, margin, pin_width, pin_length, PIN))  # top
        parts.append(rect(at, low + body, pin_width, pin_length, PIN))  # bottom
        parts.append(rect(margin, at, pin_length, pin_width, PIN))  # left
        parts.append(rect(low + body, at, pin_length, pin_width, PIN))  # right
        if size >= 64:  # the pins' lit edge
            shine = max(1, pin_width // 4)
            parts.append(rect(at, margin, shine, pin_length, "#a0a0a0"))
            parts.append(rect(at, low + body, shine, pin_length, "#a0a0a0"))
            parts.append(rect(margin, at, pin_length, shine, "#a0a0a0"))
            parts.append(rect(low + body, at, pin_length, shine, "#a0a0a0"))

    # The body: outline, then the dark face inside it.
    radius = size // 32 if size >= 128 else 0
    parts.append(rect(low, low, body, body, OUTLINE, radius))
    face = body - 2 * outline
    parts.append(rect(low + outline, low + outline, face, face, BODY, max(0, radius - outline)))
    if size >= 48:  # light from the top left along the face's edge
        edge = outline // 2
        parts.append(rect(low + outline, low + outline, face, edge, "#4a4a4a"))
        parts.append(rect(low + outline, low + outline, edge, face, "#4a4a4a"))

    # The die in the middle.
    die_at = low + (body - die) // 2
    parts.append(rect(die_at, die_at, die, die, DIE))
    if size >= 32:  # a bevel: lit top and left, shaded bottom and right
        bevel = max(1, die // 10)
        parts.append(rect(die_at, die_at + die - bevel, die, bevel, "#9a9a9a"))
        parts.append(rect(die_at + die - bevel, die_at, bevel, die, "#9a9a9a"))
        parts.append(rect(die_at, die_at, die - bevel, bevel, "#e2e2e2"))
        parts.append(rect(die_at, die_at, bevel, die - bevel, "#e2e2e2"))

    # The pin-1 mark in the face's top left corner, where there is room for a round one.
    if size >= 64:
        room = die_at - (low + outline)
        r = max(2, room // 5)
        c = low + outline + room // 2
        parts.append(f'<circle cx="{c}" cy="{c}" r="{r}" fill="#262626"/>')
        parts.append(f'<circle cx="{c}" cy="{c}" r="{r}" fill="none" stroke="#5a5a5a" '
                     f'stroke-width="{max(1, r // 4)}"/>')

    # Whole-pixel shapes stay sharp; from 64 px the round mark wants smoothing.
    rendering = "" if size >= 64 else ' shape-rendering="crispEdges"'
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {size} {size}"{rendering}>\n  '
            + "\n  ".join(parts) + "\n</svg>\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    out = os.path.join(here, "icons")
    os.makedirs(out, exist_ok=True)
    if not shutil.which("rsvg-convert"):
        sys.exit("rsvg-convert is missing: apt-get install librsvg2-bin")
    shutil.copyfile(os.path.join(here, "..", "icons", "cpu.png"),
                    os.path.join(out, "vantrel-16.png"))
    with tempfile.TemporaryDirectory() as work:
        for size in SIZES:
            svg = os.path.join(work, f"{size}.svg")
            with open(svg, "w") as f:
                f.write(drawing(size))
            subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size), "-o",
                            os.path.join(out, f"vantrel-{size}.png"), svg], check=True)
    with open(os.path.join(out, "vantrel.svg"), "w") as f:
        f.write(drawing(256))


if __name__ == "__main__":
    main()
