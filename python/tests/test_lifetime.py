# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
"""The panel freed from either side: by Python's garbage collector, or by
Qt when its parent goes; Python then holds a dead wrapper, not a dangling one."""

import gc

import pytest
from PyQt6 import sip
from PyQt6.QtTest import QTest
from PyQt6.QtWidgets import QLineEdit, QVBoxLayout, QWidget

from OrvelPanel import OrvelPanel


def labelled_panel(parent=None):
    panel = OrvelPanel(parent)
    panel.setHintAsLabel(True)
    panel.setHintLabelWidth(60)
    field = QLineEdit(panel)
    field.setToolTip("Name:")
    QVBoxLayout(panel).addWidget(field)
    return panel, field


def test_freed_from_python_with_its_children(app):
    panel, field = labelled_panel()
    heard = []
    panel.hintAsLabelChanged.connect(heard.append)
    panel.show()
    assert QTest.qWaitForWindowExposed(panel)
    del panel
    gc.collect()
    app.processEvents()
    # The C++ panel went, and its child with it.
    assert sip.isdeleted(field)
    with pytest.raises(RuntimeError):
        field.toolTip()


def test_freed_from_cpp_when_its_parent_goes(app):
    window = QWidget()
    panel, field = labelled_panel(window)
    window.show()
    assert QTest.qWaitForWindowExposed(window)
    window.deleteLater()
    del window
    QTest.qWait(0)
    app.sendPostedEvents(None, 0)
    gc.collect()
    assert sip.isdeleted(panel) and sip.isdeleted(field)
    with pytest.raises(RuntimeError):
        panel.setHintLabelWidth(10)
    del panel, field
    gc.collect()


def test_parented_panel_outlives_its_python_name(app):
    window = QWidget()
    labelled_panel(window)
    gc.collect()
    # The parent keeps the C++ panel, and Python finds it again as an OrvelPanel.
    found = window.findChild(OrvelPanel)
    assert isinstance(found, OrvelPanel)
    assert found.isLabelled(found.findChild(QLineEdit))
    sip.delete(window)
    assert sip.isdeleted(found)
    gc.collect()


def test_child_freed_from_cpp_while_labelled(app):
    panel, field = labelled_panel()
    panel.show()
    assert QTest.qWaitForWindowExposed(panel)
    sip.delete(field)
    app.processEvents()
    assert panel.grab().width() == panel.width()
    panel.close()


class CountingPanel(OrvelPanel):
    """A Python subclass: Qt's calls of the virtual methods reach Python."""

    def __init__(self):
        super().__init__()
        self.painted = 0

    def paintEvent(self, event):
        self.painted += 1
        super().paintEvent(event)


def test_python_subclass_paints_through_the_panel(app):
    panel = CountingPanel()
    panel.setHintAsLabel(True)
    panel.setHintLabelWidth(60)
    field = QLineEdit(panel)
    field.setToolTip("Name:")
    QVBoxLayout(panel).addWidget(field)
    panel.show()
    assert QTest.qWaitForWindowExposed(panel)
    image = panel.grab().toImage()
    assert panel.painted > 0
    band = panel.labelRect(field)
    background = panel.palette().color(panel.backgroundRole())
    assert any(image.pixelColor(x, y) != background
               for y in range(band.top(), band.bottom() + 1) for x in range(band.left(), band.right() + 1))
    panel.close()
    del panel
    gc.collect()


def test_panel_met_again_through_a_base_pointer_is_an_orvel_panel(app):
    window = QWidget()
    panel = OrvelPanel(window)
    panel.setObjectName("panel")
    panel.setHintLabelWidth(42)
    # Held by C++ alone, with no Python wrapper left.
    sip.transferto(panel, None)
    del panel
    gc.collect()
    found = window.findChild(QWidget, "panel")
    assert type(found) is OrvelPanel
    assert found.hintLabelWidth() == 42
    sip.delete(window)
