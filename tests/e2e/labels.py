#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
"""Whether a grab shows each field's label as another grab of the same form
does: the reference (the form as a program shows it) has each label left of
its field; the other grab (Designer's form window, which draws a grid and
frames of its own) must show the same ink at the same place beside the same
field, every pixel of it, and none more.

  labels.py REFERENCE.png REFERENCE-FIELDS GRAB.png GRAB-FIELDS

The FIELDS files have a line "X Y W H" per field, in the window grabbed, in
the same order in both (designer.py fields). Ink is the text's dark grey;
Designer's red layout frames and blue selection handles are not. Its grid
dots are no ink either, but darken a glyph's soft edge where they meet it: a
pixel of the grab is missing ink when it is not as dark as ink, but extra ink
only when it is darker than ink over a dot can be.
Exits 1 with a message for each field whose label differs.
"""
import sys

from PyQt6.QtGui import QImage

# How far past the reference's label the grab is looked at: a label drawn a
# little off, or cut, shows there.
MARGIN = 4
# The darkest grey that is no ink; a grid dot (159) on the background (239)
# darkens what lies on it to two thirds.
INK = 110
DOTTED_INK = INK * 159 // 239


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def load(path):
    image = QImage(path)
    if image.isNull():
        fail("cannot read " + path)
    return image.convertToFormat(QImage.Format.Format_RGB32)


def read_fields(path):
    with open(path) as lines:
        return [tuple(int(v) for v in line.split()) for line in lines if line.strip()]


def ink(image, x, y, darkest=INK):
    if not (0 <= x < image.width() and 0 <= y < image.height()):
        return False
    rgb = image.pixel(x, y)
    channels = ((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff)
    return max(channels) < darkest and max(channels) - min(channels) < 40


def inked(image, left, top, right, bottom, origin, darkest=INK):
    """The ink in [left, right) x [top, bottom), as points from origin."""
    return {(x - origin[0], y - origin[1]) for y in range(top, bottom) for x in range(left, right)
            if ink(image, x, y, darkest)}


def label_of(image, fields, index):
    """The reference's ink between field index and whatever lies left of it
    on its row (another field, else the window's edge), from its top-left."""
    x, y, w, h = fields[index]
    left = max([fx + fw for fx, fy, fw, fh in fields if fx + fw <= x and fy < y + h and y < fy + fh], default=0)
    return inked(image, left, y, x, y + h, (x, y))


def main(reference_png, reference_fields, grab_png, grab_fields):
    reference, grab = load(reference_png), load(grab_png)
    wanted, shown = read_fields(reference_fields), read_fields(grab_fields)
    if not wanted or len(wanted) != len(shown):
        fail("the reference has %d fields, the grab %d" % (len(wanted), len(shown)))
    faults = []
    for index, (x, y, w, h) in enumerate(shown):
        label = label_of(reference, wanted, index)
        if not label:
            fail("the reference shows no label left of field %d" % (index + 1))
        left = min(p[0] for p in label) - MARGIN
        top = min(p[1] for p in label) - MARGIN
        right = max(p[0] for p in label) + 1 + MARGIN
        bottom = max(p[1] for p in label) + 1 + MARGIN
        missing = label - inked(grab, x + left, y + top, x + right, y + bottom, (x, y))
        extra = inked(grab, x + left, y + top, x + right, y + bottom, (x, y), DOTTED_INK) - label
        if missing or extra:
            faults.append("field %d at %d,%d: %d of its label's %d ink pixels missing, %d more" %
                          (index + 1, x, y, len(missing), len(label), len(extra)))
        else:
            print("field %d at %d,%d: its label whole (%dx%d px of ink)" %
                  (index + 1, x, y, right - left - 2 * MARGIN, bottom - top - 2 * MARGIN))
    if faults:
        fail("labels not as the program shows them: " + "; ".join(faults))


if len(sys.argv) != 5:
    fail("usage: labels.py REFERENCE.png REFERENCE-FIELDS GRAB.png GRAB-FIELDS")
main(*sys.argv[1:])
