# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
"""A shown panel draws each field's tool tip in the field's label band, and
nothing anywhere else; twin panels share one label column."""

import pytest
from PyQt6 import sip
from PyQt6.QtCore import QDeadlineTimer, QRect
from PyQt6.QtGui import QColor
from PyQt6.QtTest import QTest
from PyQt6.QtWidgets import QComboBox, QGridLayout, QLineEdit, QSpinBox, QVBoxLayout, QWidget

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


def wait_until(condition):
    """Lets Qt run (layouts activate on posted events) until condition holds;
    the deadline only keeps a broken build from hanging."""
    deadline = QDeadlineTimer(60000)
    while not condition() and not deadline.hasExpired():
        QTest.qWait(1)
    return condition()


def test_twin_panels_share_one_label_column(app):
    window = QWidget()
    outer = QVBoxLayout(window)
    panels, fields = [], []
    for text in ("A:", "A much longer label:"):
        panel = OrvelPanel(hintAsLabel=True)
        field = QLineEdit(toolTip=text)
        QVBoxLayout(panel).addWidget(field)
        outer.addWidget(panel)
        panels.append(panel)
        fields.append(field)
    window.show()
    assert QTest.qWaitForWindowExposed(window)
    short, long = (p.labelRect(f).width() for p, f in zip(panels, fields))
    assert short < long
    alone = fields[0].x()

    panels[0].alignLabelsWith(panels[1])
    panels[0].alignLabelsWith(None)
    assert [p.labelRect(f).width() for p, f in zip(panels, fields)] == [long, long]
    assert wait_until(lambda: fields[0].x() == fields[1].x())

    # Freed from Python while joined, the twin leaves the other to its own labels.
    sip.delete(panels.pop())
    assert panels[0].labelRect(fields[0]).width() == short
    assert wait_until(lambda: fields[0].x() == alone)
    window.close()
