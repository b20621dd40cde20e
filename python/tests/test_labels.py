# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
"""A shown panel draws each field's tool tip in the field's label band, and
nothing anywhere else."""

import pytest
from PyQt6.QtCore import QRect, Qt
from PyQt6.QtGui import QColor
from PyQt6.QtTest import QTest
from PyQt6.QtWidgets import QComboBox, QGridLayout, QLineEdit, QSpinBox, QVBoxLayout

from OrvelPanel import OrvelPanel


def fields():
    name = QLineEdit()
    name.setToolTip("Name:")
    number = QSpinBox()
    number.setToolTip("Number:")
    country = QComboBox()
    country.addItems(["Denmark", "Norway"])
    country.setToolTip("Country:")
    return [name, number, country]


def ink_in(image, rect, background):
    """How many pixels of rect differ from the background."""
    return sum(1 for y in range(rect.top(), rect.bottom() + 1) for x in range(rect.left(), rect.right() + 1)
               if image.pixelColor(x, y) != background)


def vertical(panel, children):
    layout = QVBoxLayout(panel)
    for child in children:
        layout.addWidget(child)


def grid(panel, children):
    layout = QGridLayout(panel)
    for i, child in enumerate(children):
        layout.addWidget(child, i // 2, i % 2)


@pytest.mark.parametrize("position", list(OrvelPanel.LabelPosition), ids=lambda p: p.name)
@pytest.mark.parametrize("lay_out", [vertical, grid], ids=["column", "grid"])
def test_tool_tips_are_drawn_in_their_bands_only(app, position, lay_out):
    panel = OrvelPanel()
    panel.setHintAsLabel(True)
    panel.setHintLabelPosition(position)
    panel.setHintLabelWidth(70 if position in (OrvelPanel.LabelPosition.Left, OrvelPanel.LabelPosition.Right) else 16)
    children = fields()
    lay_out(panel, children)
    panel.resize(panel.sizeHint())
    panel.show()
    assert QTest.qWaitForWindowExposed(panel)
    app.processEvents()

    shown = panel.screen().grabWindow(panel.winId()).toImage()
    # What the window shows is what the panel draws now.
    assert shown == panel.grab().toImage().convertToFormat(shown.format())

    background = QColor(panel.palette().color(panel.backgroundRole()))
    bands = []
    for child in children:
        assert panel.isLabelled(child)
        band = panel.labelRect(child)
        assert not band.isEmpty(), child.toolTip()
        assert not band.intersects(child.geometry()), child.toolTip()
        assert ink_in(shown, band, background) > 0, child.toolTip()
        bands.append(band)
    # Outside the bands and the fields, the panel is bare.
    covered = bands + [child.geometry() for child in children]
    stray = [(x, y) for y in range(shown.height()) for x in range(shown.width())
             if shown.pixelColor(x, y) != background and not any(r.contains(x, y) for r in covered)]
    assert stray == []
    panel.close()


def test_unlabelled_children_get_no_band(app):
    panel = OrvelPanel()
    children = fields()
    vertical(panel, children)
    children[1].setToolTip("")
    panel.show()
    assert QTest.qWaitForWindowExposed(panel)
    assert not any(panel.isLabelled(child) for child in children)
    panel.setHintAsLabel(True)
    panel.setHintLabelWidth(70)
    assert [panel.isLabelled(child) for child in children] == [True, False, True]
    assert panel.labelRect(children[1]) == QRect()
    assert panel.labelText(children[0]) == "Name:"
    assert not panel.isLabelled(None)
    panel.close()
