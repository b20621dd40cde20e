#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
"""Where things are in Qt Designer, as its accessibility tree on the AT-SPI
bus tells it: designer.sh asks, and clicks with xdotool where the answer is.
Points are "X Y" on the screen, at the middle of the thing; a question that
finds nothing within the deadline fails with a message (exit code 1).

  designer.py filter DOCK          the filter box of the dock window DOCK
  designer.py cell DOCK TEXT       the cell showing TEXT in DOCK's tree
  designer.py value DOCK TEXT      the cell beside it: a property's value
  designer.py menu TEXT            the shown menu item TEXT
  designer.py focused WHAT...      waits until what the other words find has the
                                   focus: a menu item the pointer made active, a
                                   value cell a click opened the editor on (the
                                   editor itself is not in the tree)
  designer.py role ROLE            the first thing shown with the role ROLE ("status bar")
  designer.py form TITLE           the form window titled TITLE, as WxH+X+Y in
                                   Designer's window
  designer.py fields TITLE [APP]   the fields (line edits, spin and combo boxes)
                                   of the form window TITLE, or of APP's window
                                   TITLE, one "X Y W H" a line in that window,
                                   in the form's order
"""
import sys

import pyatspi

from atspi import fail, wait_for, walk, window

APP = "Designer"
MAIN = "Qt Designer"


def showing(node):
    if not node.getState().contains(pyatspi.STATE_SHOWING):
        return False
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.width > 0 and extents.height > 0


def middle(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return "%d %d" % (extents.x + extents.width // 2, extents.y + extents.height // 2)


def looking(find):
    """find, where an object that goes away while it is read counts as not found yet."""
    def guarded():
        try:
            return find()
        except Exception:
            return None
    return guarded


def first(what, root, test):
    def find():
        top = root()
        return top and next((n for n in walk(top) if test(n) and showing(n)), None)
    return wait_for(what, looking(find))


def dock(name):
    return lambda: next((n for n in walk(window(MAIN, APP)) if n.getRole() == pyatspi.ROLE_FRAME and n.name == name),
                        None)


def cells(name):
    top = dock(name)()
    return [n for n in walk(top) if n.getRole() == pyatspi.ROLE_TABLE_CELL] if top else []


def find_filter(name):
    return first("filter box in '%s'" % name, dock(name),
                 lambda n: n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) and n.description == "Filter")


def find_cell(name, text):
    return first("cell '%s' in '%s'" % (text, name), dock(name),
                 lambda n: n.getRole() == pyatspi.ROLE_TABLE_CELL and n.name == text)


def find_value(name, text):
    def find():
        row = cells(name)
        for i, cell in enumerate(row[:-1]):
            if cell.name == text and showing(cell) and showing(row[i + 1]):
                return row[i + 1]
        return None
    return wait_for("value of '%s' in '%s'" % (text, name), looking(find))


def find_menu(text):
    return first("menu item '%s'" % text, lambda: window(MAIN, APP),
                 lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == text)


def form(title):
    main = window(MAIN, APP).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    found = first("form window '%s'" % title, lambda: window(MAIN, APP),
                  lambda n: n.getRole() == pyatspi.ROLE_FRAME and n.name == title)
    extents = found.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return "%dx%d+%d+%d" % (extents.width, extents.height, extents.x - main.x, extents.y - main.y)


FIELDS = (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_COMBO_BOX)


def fields(title, app=None):
    top = window(title, app) if app else window(MAIN, APP)
    form = top if app else first("form window '%s'" % title, lambda: top,
                                 lambda n: n.getRole() == pyatspi.ROLE_FRAME and n.name == title)
    origin = top.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    found = []
    for node in walk(form):
        if node.getRole() in FIELDS and showing(node):
            extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            found.append("%d %d %d %d" % (extents.x - origin.x, extents.y - origin.y, extents.width, extents.height))
    return "\n".join(found) if found else fail("no fields in '%s'" % title)


FIND = {"filter": find_filter, "cell": find_cell, "value": find_value, "menu": find_menu}


def main(args):
    command = args[0]
    if command in FIND:
        print(middle(FIND[command](*args[1:])))
    elif command == "focused" and args[1] in FIND:
        wait_for("focus on %s" % " ".join(args[1:]),
                 looking(lambda: FIND[args[1]](*args[2:]).getState().contains(pyatspi.STATE_FOCUSED)))
    elif command == "role":
        print(middle(first(args[1], lambda: window(MAIN, APP), lambda n: n.getRoleName() == args[1])))
    elif command == "form":
        print(form(args[1]))
    elif command == "fields":
        print(fields(*args[1:]))
    else:
        fail("no such question: %s" % " ".join(args))


main(sys.argv[1:])
