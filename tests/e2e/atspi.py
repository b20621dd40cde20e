#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
"""What a screen reader hears of ORVEL: reads the real program's windows over
the AT-SPI bus, as Orca does. Driven by atspi.sh, which starts the private
session bus, the X server and ORVEL, and clicks; this script only looks.

  atspi.py main            the main window and its three labelled fields
  atspi.py about           the About box: a modal dialog with its texts
  atspi.py font            the font dialog's lists, named by their labels
  atspi.py address         the example address form: its combo box
                           announced by the panel's label, and labelled by it
Exits 1 with a message on the first thing that is wrong.
"""
import sys
import time

import pyatspi

APP = "Orvel Panel Demo"


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def walk(node, depth=0):
    yield node
    if depth > 30:
        return
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child, depth + 1)


def application(name=APP):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def wait_for(what, find, seconds=10):
    """Polls find() until it gives something, or fails after the deadline."""
    deadline = time.monotonic() + seconds
    while True:
        found = find()
        if found:
            return found
        if time.monotonic() > deadline:
            fail("no " + what + " on the AT-SPI bus")
        time.sleep(0.1)


def window(title, app_name=APP):
    def find():
        app = application(app_name)
        if app is None:
            return None
        for i in range(app.childCount):
            child = app.getChildAtIndex(i)
            if child is not None and child.name == title and child.getState().contains(pyatspi.STATE_SHOWING):
                return child
        return None
    return wait_for("window '%s'" % title, find)


def described(node):
    return "%s '%s'" % (node.getRoleName(), node.name)


def check_main():
    frame = window("Orvel Panel Demo Control")
    entries = [n for n in walk(frame) if n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)
               and n.getState().contains(pyatspi.STATE_EDITABLE)]
    names = [n.name for n in entries]
    for wanted in ("First Name:", "Last Name:", "Age:"):
        if wanted not in names:
            fail("no field named '%s'; the fields are named %s" % (wanted, names))
    print("fields:", ", ".join(names))


def check_about():
    box = window("About")
    if box.getRole() != pyatspi.ROLE_DIALOG:
        fail("the About box is exposed as %s, not as a dialog" % described(box))
    if not box.getState().contains(pyatspi.STATE_MODAL):
        fail("the About box is not modal to assistive technology")
    texts = [n.name for n in walk(box) if n.getRole() == pyatspi.ROLE_LABEL and n.name]
    for wanted in ("Orvel Panel Demo Control", "Version 1.0"):
        if wanted not in texts:
            fail("the About box does not expose the text '%s'; it has %s" % (wanted, texts))
    if not any(t.startswith("Copyright") for t in texts):
        fail("the About box does not expose its copyright; it has %s" % texts)
    if not any(len(t) > 60 for t in texts):
        fail("the About box does not expose its notice; it has %s" % texts)
    print("About box: modal dialog, texts:", " | ".join(t.replace("\n", " ") for t in texts))


def check_font():
    dialog = window("Font")
    # The colour box's drop-down list belongs to the box, which its label names.
    lists = [n for n in walk(dialog) if n.getRole() in (pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE)
             and n.parent.getRole() != pyatspi.ROLE_COMBO_BOX]
    names = sorted(n.name for n in lists)
    if names != sorted(["Font:", "Font style:", "Size:"]):
        fail("the font dialog's lists are named %s, not by their labels" % [described(n) for n in lists])
    print("font dialog lists:", ", ".join(names))


def related(node, relation_type):
    """The objects node has the relation to."""
    found = []
    for relation in node.getRelationSet():
        if relation.getRelationType() == relation_type:
            found += [relation.getTarget(i) for i in range(relation.getNTargets())]
    return found


def check_address():
    frame = window("Address", "address-form")
    boxes = [n for n in walk(frame) if n.getRole() == pyatspi.ROLE_COMBO_BOX]
    if len(boxes) != 1:
        fail("the address form has %d combo boxes, not 1" % len(boxes))
    box = boxes[0]
    # What a screen reader says on reaching it: its name, then its value.
    if box.name != "Country:":
        fail("the country box is announced as %s, not by its label" % described(box))
    labels = related(box, pyatspi.RELATION_LABELLED_BY)
    if [label.name for label in labels] != ["Country:"]:
        fail("the country box is labelled by %s, not by one object named 'Country:'" % [described(l) for l in labels])
    label = labels[0]
    if label.getRole() not in (pyatspi.ROLE_LABEL, pyatspi.ROLE_STATIC):
        fail("the country box's label is exposed as %s, not as a label" % described(label))
    if [n.name for n in related(label, pyatspi.RELATION_LABEL_FOR)] != [box.name]:
        fail("the label 'Country:' does not say it labels the country box")
    extents = label.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    if extents.width <= 0 or extents.height <= 0:
        fail("the label 'Country:' has no place on the screen")
    print("address form: combo box '%s' labelled by %s at %d,%d %dx%d" %
          (box.name, described(label), extents.x, extents.y, extents.width, extents.height))


if __name__ == "__main__":
    {"main": check_main, "about": check_about, "font": check_font, "address": check_address}[sys.argv[1]]()
