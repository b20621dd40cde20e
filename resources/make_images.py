#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
"""Draws the demo's picture and writes it in the two forms the program uses.

  about.bmp  31 x 31, 16 colours: the About box picture (stored in Orvelabt.form)
  orvel.png  64 x 64 with a transparent rim: the program icon

The picture is a small raised panel holding three rows, each an embossed
label beside a sunken edit box: what the control does, in 31 pixels.

  python3 make_images.py           writes both files next to this script
  python3 make_images.py --form    also prints about.bmp as a Picture.Data block
  python3 make_images.py --icons DIR NAME SIZE...
                                   writes only the icon, DIR/SIZExSIZE/apps/NAME.png
                                   for each size (an icon theme's layout)
"""
import os
import struct
import sys
import zlib

# The standard 16-colour palette, as (red, green, blue).
PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
BLACK, NAVY, SILVER, GRAY, YELLOW, WHITE = 0, 4, 7, 8, 11, 15
SIZE = 31


def fill(grid, left, top, right, bottom, colour):
    """Fills the rectangle; right and bottom are exclusive."""
    for y in range(top, bottom):
        for x in range(left, right):
            grid[y][x] = colour


def frame(grid, left, top, right, bottom, top_left, bottom_right):
    """A one-pixel 3D ring: top and left edges in one colour, bottom and right in the other."""
    fill(grid, left, top, right, top + 1, top_left)
    fill(grid, left, top, left + 1, bottom, top_left)
    fill(grid, left, bottom - 1, right, bottom, bottom_right)
    fill(grid, right - 1, top, right, bottom, bottom_right)


def draw():
    grid = [[SILVER] * SIZE for _ in range(SIZE)]
    # The panel, raised: white and grey rings with a black shadow at the bottom right.
    frame(grid, 0, 0, SIZE, SIZE, WHITE, BLACK)
    frame(grid, 1, 1, SIZE - 1, SIZE - 1, WHITE, GRAY)
    # A yellow title strip, so the picture reads at a glance even when small.
    fill(grid, 3, 3, SIZE - 3, 6, NAVY)
    fill(grid, 4, 4, 9, 5, YELLOW)
    for row, words in enumerate([(4, 3), (3, 4), (2,)]):
        top = 8 + row * 7
        # The label: word-shaped strokes with a white highlight above and left (raised text),
        # right-aligned against the edit box as the panel draws it.
        x = 13 - sum(words) - 2 * (len(words) - 1)
        for width in words:
            fill(grid, x - 1, top + 1, x + width - 1, top + 3, WHITE)
            fill(grid, x, top + 2, x + width, top + 4, NAVY)
            x += width + 2
        # The edit box, sunken, with a caret.
        frame(grid, 15, top, SIZE - 4, top + 6, GRAY, WHITE)
        frame(grid, 16, top + 1, SIZE - 5, top + 5, BLACK, SILVER)
        fill(grid, 17, top + 2, SIZE - 6, top + 4, WHITE)
        fill(grid, 18, top + 2, 19, top + 4, BLACK)
    return grid


def bmp(grid):
    """A 4-bit BMP file, bottom-up rows padded to four bytes."""
    height, width = len(grid), len(grid[0])
    stride = (width * 4 + 31) // 32 * 4
    pixels = bytearray()
    for row in reversed(grid):
        line = bytearray(stride)
        for x, colour in enumerate(row):
            line[x // 2] |= colour << (4 if x % 2 == 0 else 0)
        pixels += line
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    offset = 14 + 40 + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 4, 0, len(pixels), 3780, 3780, 16, 0)
    return header + info + palette + bytes(pixels)


def rgba(grid, size, edge):
    """Rows of RGBA pixels, size x size: the grid drawn edge pixels wide, centred on
    transparency. A whole multiple of the grid keeps every cell a sharp square; any
    other edge averages 8 x 8 samples a pixel, so small icons stay smooth."""
    cells = len(grid)
    scale = edge / cells
    if edge % cells == 0:
        margin, samples = (size - edge) // 2, 1
    else:
        margin, samples = (size - edge) / 2, 8
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            total = [0, 0, 0, 0]
            for sy in range(samples):
                gy = int((y + (sy + 0.5) / samples - margin) // scale)
                for sx in range(samples):
                    gx = int((x + (sx + 0.5) / samples - margin) // scale)
                    if 0 <= gy < cells and 0 <= gx < cells:
                        for i, value in enumerate(PALETTE[grid[gy][gx]]):
                            total[i] += value
                        total[3] += 255
            # Colour is averaged over the covered samples only (straight alpha).
            covered = total[3] // 255
            n = samples * samples
            if covered:
                row.append(tuple(round(v / covered) for v in total[:3]) + (round(total[3] / n),))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


def png(grid, size, edge):
    """An RGBA PNG file of size x size holding the picture edge pixels wide."""
    raw = bytearray()
    for row in rgba(grid, size, edge):
        raw.append(0)  # no filter
        for pixel in row:
            raw += bytes(pixel)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def icon_edge(size):
    """The picture's edge in an icon of the given size: 31/32 of it, as in orvel.png."""
    return size * SIZE / (SIZE + 1) if size % (SIZE + 1) else size // (SIZE + 1) * SIZE


def form_block(data, indent="      "):
    """The bytes as a stored form's binary value, 64 hex digits a line."""
    text = data.hex().upper()
    lines = [indent + "  " + text[i:i + 64] for i in range(0, len(text), 64)]
    return "{\n" + "\n".join(lines) + "}"


def write_icons(folder, name, sizes):
    """The program icon in an icon theme's layout: folder/NxN/apps/name.png."""
    grid = draw()
    for size in sizes:
        path = os.path.join(folder, f"{size}x{size}", "apps", name + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(png(grid, size, icon_edge(size)))


def main():
    args = sys.argv[1:]
    if args[:1] == ["--icons"]:
        folder, name, *sizes = args[1:]
        write_icons(folder, name, [int(s) for s in sizes])
        return
    here = os.path.dirname(os.path.abspath(__file__))
    grid = draw()
    picture = bmp(grid)
    with open(os.path.join(here, "about.bmp"), "wb") as f:
        f.write(picture)
    with open(os.path.join(here, "orvel.png"), "wb") as f:
        f.write(png(grid, 64, icon_edge(64)))
    if "--form" in args:
        print("Picture.Data = " + form_block(picture))


if __name__ == "__main__":
    main()
