# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
"""The names a screen reader gets for the panel's fields, as the C++ tests
check them. Names are given only while assistive technology listens; PyQt6
does not wrap QAccessible, so the test starts and stops "listening" through
Qt's own QAccessible::setActive, which tells every activation observer (the
panels among them) that assistive technology started or stopped, as the
platform's bridge does when a screen reader comes."""

import contextlib
import ctypes

import pytest
from PyQt6.QtWidgets import QLineEdit, QSpinBox, QVBoxLayout, QWidget

from OrvelPanel import OrvelPanel

_gui = ctypes.CDLL("libQt6Gui.so.6")
_set_active = _gui["_ZN11QAccessible9setActiveEb"]
_set_active.argtypes = [ctypes.c_bool]


@contextlib.contextmanager
def screen_reader():
    _set_active(True)
    try:
        yield
    finally:
        _set_active(False)


@pytest.fixture
def panel(app):
    panel = OrvelPanel()
    panel.setHintAsLabel(True)
    layout = QVBoxLayout(panel)
    for tip in ["First Name:", "Last Name:"]:
        field = QLineEdit()
        field.setToolTip(tip)
        layout.addWidget(field)
    yield panel
    panel.deleteLater()


def fields(panel):
    return panel.findChildren(QLineEdit)


def test_names_wait_for_a_screen_reader(panel):
    first, last = fields(panel)
    assert first.accessibleName() == "" and last.accessibleName() == ""
    with screen_reader():
        assert [first.accessibleName(), last.accessibleName()] == ["First Name:", "Last Name:"]
        first.setToolTip("Given Name:")
        assert first.accessibleName() == "Given Name:"
        panel.setHintAsLabel(False)
        assert first.accessibleName() == ""
        panel.setHintAsLabel(True)
        spin = QSpinBox(panel)
        spin.setToolTip("Age:")
        assert spin.accessibleName() == "Age:"
        elsewhere = QWidget()
        spin.setParent(elsewhere)
        assert spin.accessibleName() == ""


def test_the_programs_own_name_wins(panel):
    first, _ = fields(panel)
    with screen_reader():
        first.setAccessibleName("Given name")
        first.setToolTip("Surname:")
        panel.setHintAsLabel(False)
        panel.setHintAsLabel(True)
        assert first.accessibleName() == "Given name"
