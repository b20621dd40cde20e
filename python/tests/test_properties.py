# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
"""Every property of the panel, written by name and through its setter, read
back both ways, with its NOTIFY signal once per change and never without one."""

import pytest
from PyQt6.QtCore import Q_ARG, QMetaObject, QObject, Qt, QThread, pyqtSlot

from OrvelPanel import OrvelPanel

Align = Qt.AlignmentFlag
Position = OrvelPanel.LabelPosition
Effect = OrvelPanel.TextEffect
Wrap = OrvelPanel.RowWrapPolicy

# name, default, a value by name, a value by setter, a value refused when written by name
PROPERTIES = [
    ("hintAsLabel", False, True, False, None),
    ("hintLabelPosition", Position.Left, Position.Above, Position.Below, 7),
    # Fusion's, which the tests run in: a form's labels aligned left
    ("hintLabelAlignment", Align.AlignLeft | Align.AlignVCenter, Align.AlignRight | Align.AlignTop,
     Align.AlignHCenter | Align.AlignBottom | Align.AlignAbsolute, Align.AlignLeft | Align.AlignRight),
    ("hintLabelWidth", 0, 95, -4, None),
    ("hintInterSpace", 2, 6, 0, None),
    ("hintLabelEffect", Effect.Normal, Effect.Float3D, Effect.InsetHeavy, -1),
    ("hintLabelAutoWidth", True, False, True, None),
    ("hintLabelWordWrap", False, True, False, None),
    ("rowWrapPolicy", Wrap.DontWrapRows, Wrap.WrapLongRows, Wrap.WrapAllRows, 3),
]


def accessors(panel, name):
    setter = getattr(panel, "set" + name[0].upper() + name[1:])
    return getattr(panel, name), setter, getattr(panel, name + "Changed")


@pytest.mark.parametrize("name, default, by_name, by_setter, refused", PROPERTIES, ids=[p[0] for p in PROPERTIES])
def test_property_round_trip(app, name, default, by_name, by_setter, refused):
    panel = OrvelPanel()
    getter, setter, changed = accessors(panel, name)
    heard = []
    changed.connect(heard.append)
    assert getter() == default
    assert panel.property(name) == default

    assert panel.setProperty(name, by_name)
    assert getter() == by_name and panel.property(name) == by_name
    assert heard == [by_name]
    # The signal carries the Python type of the property.
    assert type(heard[0]) is type(getter())

    setter(by_setter)
    assert getter() == by_setter and panel.property(name) == by_setter
    assert heard == [by_name, by_setter]

    # The same value again is no change.
    setter(by_setter)
    panel.setProperty(name, by_setter)
    assert heard == [by_name, by_setter]

    if refused is not None:
        panel.setProperty(name, refused)
        assert getter() == by_setter
        assert heard == [by_name, by_setter]


def type_name(name):
    meta = OrvelPanel.staticMetaObject
    return meta.property(meta.indexOfProperty(name)).typeName()


@pytest.mark.parametrize("name, default, by_name, by_setter, refused", PROPERTIES, ids=[p[0] for p in PROPERTIES])
def test_setter_is_a_slot(app, name, default, by_name, by_setter, refused):
    panel = OrvelPanel()
    getter, setter, changed = accessors(panel, name)
    QMetaObject.invokeMethod(panel, setter.__name__, Q_ARG(type_name(name), by_name))
    assert getter() == by_name


def test_alignment_resets_to_the_default(app):
    panel = OrvelPanel()
    default = panel.hintLabelAlignment()
    heard = []
    panel.hintLabelAlignmentChanged.connect(heard.append)
    meta = OrvelPanel.staticMetaObject
    prop = meta.property(meta.indexOfProperty("hintLabelAlignment"))
    assert prop.isResettable()
    for reset in (panel.resetHintLabelAlignment, lambda: prop.reset(panel),
                  lambda: QMetaObject.invokeMethod(panel, "resetHintLabelAlignment")):
        panel.setHintLabelAlignment(Align.AlignHCenter | Align.AlignBottom)
        reset()
        assert panel.hintLabelAlignment() == default
        assert heard[-2:] == [Align.AlignHCenter | Align.AlignBottom, default]


class Receiver(QObject):
    """Hears signals in the thread it lives in."""

    def __init__(self):
        super().__init__()
        self.heard = []

    def hear(self, value):
        self.heard.append((value, QThread.currentThread() is self.thread()))

    @pyqtSlot()
    def catch_up(self):
        """Called blocking-queued: runs after everything posted to this thread before it."""


def test_every_signal_is_delivered_queued(app):
    here = Receiver()
    worker = QThread()
    there = Receiver()
    there.moveToThread(worker)
    worker.start()
    try:
        panel = OrvelPanel()
        for name, *_ in PROPERTIES:
            changed = accessors(panel, name)[2]
            changed.connect(here.hear, Qt.ConnectionType.QueuedConnection)
            changed.connect(there.hear, Qt.ConnectionType.QueuedConnection)
        for name, default, by_name, *_ in PROPERTIES:
            accessors(panel, name)[1](by_name)
        assert here.heard == []
        QMetaObject.invokeMethod(there, "catch_up", Qt.ConnectionType.BlockingQueuedConnection)
        app.sendPostedEvents()
        expected = [(by_name, True) for name, default, by_name, *_ in PROPERTIES]
        assert here.heard == expected
        assert there.heard == expected
    finally:
        worker.quit()
        worker.wait()


@pytest.mark.parametrize("setter, value", [
    ("setHintLabelPosition", 2),
    ("setHintLabelEffect", 5),
    ("setHintLabelPosition", Effect.InsetLight),
    ("setHintLabelEffect", Position.Below),
    ("setHintLabelWidth", "95"),
    ("setHintAsLabel", "yes"),
])
def test_setter_refuses_another_type(app, setter, value):
    panel = OrvelPanel()
    with pytest.raises(TypeError):
        getattr(panel, setter)(value)


@pytest.mark.parametrize("name", ["hintLabelWidth", "hintInterSpace"])
def test_depths_are_held_at_16_bits(app, name):
    panel = OrvelPanel()
    getter, setter, changed = accessors(panel, name)
    heard = []
    changed.connect(heard.append)
    setter(100000)
    panel.setProperty(name, -100000)
    assert heard == [32767, -32768]
    assert getter() == -32768


def test_enumerations_are_scoped_as_in_cpp(app):
    assert [p.name for p in Position] == ["Left", "Right", "Above", "Below"]
    assert [e.name for e in Effect] == ["Normal", "RaisedLight", "RaisedHeavy", "InsetLight", "InsetHeavy", "Float3D"]
    assert [p.value for p in Position] == [0, 1, 2, 3]
    assert [e.value for e in Effect] == [0, 1, 2, 3, 4, 5]
    assert [(w.name, w.value) for w in Wrap] == [("DontWrapRows", 0), ("WrapLongRows", 1), ("WrapAllRows", 2)]
    meta = OrvelPanel.staticMetaObject
    names = [meta.property(i).name() for i in range(meta.propertyOffset(), meta.propertyCount())]
    assert names == [p[0] for p in PROPERTIES]
