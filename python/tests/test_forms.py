# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
"""Designer's forms in Python, from the .ui files as they are: built at run
time by uic.loadUi and compiled ahead by pyuic6; both make a real OrvelPanel
with every property a form may set."""

import io
import subprocess
import sys

import pytest
from PyQt6 import uic
from PyQt6.QtCore import Qt
from PyQt6.QtGui import QImage
from PyQt6.QtTest import QTest
from PyQt6.QtWidgets import QComboBox, QLineEdit, QSpinBox, QWidget

from OrvelPanel import OrvelPanel
from conftest import ADDRESS_FORM, SOURCE_DIR

# Each field's label as the panel reads it, mnemonic marker and all; the name
# field's comes from its hintLabel property, its tool tip being help.
FIELDS = {"name": "&Name:", "street": "&Street:", "number": "N&umber:", "zip": "&Zip:", "city": "&City:",
          "country": "C&ountry:"}
TYPES = [QLineEdit, QLineEdit, QSpinBox, QLineEdit, QLineEdit, QComboBox]


def check_address_form(form, window=None):
    """form holds the widgets by name; window is what shows them (form itself for loadUi)."""
    window = window or form
    panel = form.panel
    assert type(panel) is OrvelPanel
    assert (panel.hintAsLabel(), panel.hintLabelAutoWidth(), panel.hintInterSpace()) == (True, True, 6)
    assert [type(getattr(form, n)) for n in FIELDS] == TYPES
    assert form.name.property("hintLabel") == "&Name:" and form.name.toolTip() != "&Name:"
    window.show()
    assert QTest.qWaitForWindowExposed(window)
    bands = []
    for name, label in FIELDS.items():
        field = getattr(form, name)
        assert field.parentWidget() is panel
        assert panel.labelText(field) == label and panel.isLabelled(field), name
        band = panel.labelRect(field)
        assert not band.isEmpty() and panel.contentsRect().contains(band), name
        bands.append((name, band))
    # In the nested rows too, no band lies under a field or another band.
    for name, band in bands:
        for other in FIELDS:
            assert not band.intersects(getattr(form, other).geometry()), (name, other)
        for other, other_band in bands:
            assert other == name or not band.intersects(other_band), (name, other)
    window.close()


def test_load_ui_builds_the_panel(app):
    check_address_form(uic.loadUi(str(ADDRESS_FORM)))


# The module uic derives from the include file, for both spellings a form may have.
@pytest.mark.parametrize("header", ["OrvelPanel/OrvelPanel.h", "OrvelPanel.h"])
def test_load_ui_finds_the_module_from_the_header(app, tmp_path, header):
    text = ADDRESS_FORM.read_text()
    assert "<header>OrvelPanel/OrvelPanel.h</header>" in text
    form = tmp_path / "form.ui"
    form.write_text(text.replace("<header>OrvelPanel/OrvelPanel.h</header>", f"<header>{header}</header>"))
    check_address_form(uic.loadUi(str(form)))


def test_pyuic6_code_runs(app, tmp_path):
    code = tmp_path / "ui_address_form.py"
    subprocess.run([sys.executable, "-m", "PyQt6.uic.pyuic", str(ADDRESS_FORM), "-o", str(code)], check=True)
    text = code.read_text()
    assert "from OrvelPanel.OrvelPanel import OrvelPanel" in text
    namespace = {}
    exec(compile(text, str(code), "exec"), namespace)
    window = QWidget()
    form = namespace["Ui_AddressForm"]()
    form.setupUi(window)
    check_address_form(form, window)


def test_example_shows_the_form(app, tmp_path):
    example = ADDRESS_FORM.parents[1] / "python" / "address_form.py"
    picture = tmp_path / "form.png"
    subprocess.run([sys.executable, str(example), "--screenshot", str(picture)], check=True, timeout=60)
    shown = QImage(str(picture))
    form = uic.loadUi(str(ADDRESS_FORM))
    form.show()
    assert QTest.qWaitForWindowExposed(form)
    assert shown.size() == form.size()
    # Each field's label is drawn in its band (the example runs with its own
    # font, so the ink is looked for, not compared).
    panel = form.panel
    background = panel.palette().color(panel.backgroundRole())
    for name in FIELDS:
        band = panel.labelRect(getattr(form, name)).translated(panel.pos())
        assert any(shown.pixelColor(x, y) != background
                   for y in range(band.top(), band.bottom() + 1) for x in range(band.left(), band.right() + 1)), name
    form.close()


# A form as Designer saves it, with one property of the panel or its field.
FORM = """<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Form</class>
 <widget class="QWidget" name="Form">
  <layout class="QVBoxLayout" name="outer">
   <item>
    <widget class="OrvelPanel" name="panel">
     {panel}
     <layout class="QVBoxLayout" name="fields">
      <item>
       <widget class="QLineEdit" name="field">
        <property name="toolTip"><string>Tip:</string></property>
        {field}
       </widget>
      </item>
     </layout>
    </widget>
   </item>
  </layout>
 </widget>
 <customwidgets>
  <customwidget>
   <class>OrvelPanel</class>
   <extends>QFrame</extends>
   <header>OrvelPanel/OrvelPanel.h</header>
   <container>1</container>
  </customwidget>
 </customwidgets>
</ui>
"""

Align = Qt.AlignmentFlag


def panel_property(name, kind, text):
    return f'<property name="{name}"><{kind}>{text}</{kind}></property>', ""


# (what the form says, how Python reads it back, what it reads)
SNIPPETS = (
    [(panel_property("hintLabelPosition", "enum", f"OrvelPanel::{p.name}"), "hintLabelPosition", p)
     for p in OrvelPanel.LabelPosition]
    + [(panel_property("hintLabelEffect", "enum", f"OrvelPanel::{e.name}"), "hintLabelEffect", e)
       for e in OrvelPanel.TextEffect]
    + [(panel_property("rowWrapPolicy", "enum", f"OrvelPanel::{w.name}"), "rowWrapPolicy", w)
       for w in OrvelPanel.RowWrapPolicy]
    + [
        # Designer may name the enumeration too.
        (panel_property("hintLabelPosition", "enum", "OrvelPanel::LabelPosition::Above"), "hintLabelPosition",
         OrvelPanel.Above),
        (panel_property("hintLabelAlignment", "set", "Qt::AlignLeft|Qt::AlignVCenter"), "hintLabelAlignment",
         Align.AlignLeft | Align.AlignVCenter),
        (panel_property("hintLabelAlignment", "set", "Qt::AlignRight|Qt::AlignBottom|Qt::AlignAbsolute"),
         "hintLabelAlignment", Align.AlignRight | Align.AlignBottom | Align.AlignAbsolute),
        (panel_property("hintLabelAlignment", "set", "Qt::AlignHCenter|Qt::AlignTop"), "hintLabelAlignment",
         Align.AlignHCenter | Align.AlignTop),
        (panel_property("hintLabelAlignment", "set", "Qt::AlignJustify|Qt::AlignVCenter"), "hintLabelAlignment",
         Align.AlignJustify | Align.AlignVCenter),
        (panel_property("hintAsLabel", "bool", "true"), "hintAsLabel", True),
        (panel_property("hintLabelWidth", "number", "95"), "hintLabelWidth", 95),
        (panel_property("hintInterSpace", "number", "-3"), "hintInterSpace", -3),
        (panel_property("hintLabelAutoWidth", "bool", "false"), "hintLabelAutoWidth", False),
        (panel_property("hintLabelWordWrap", "bool", "true"), "hintLabelWordWrap", True),
        (("", '<property name="hintLabel" stdset="0"><string>E&amp;mail:</string></property>'), "labelText",
         "E&mail:"),
        (("", '<property name="hintLabel" stdset="0"><string/></property>'), "labelText", ""),
    ]
)


def read_back(form, getter):
    return form.panel.labelText(form.field) if getter == "labelText" else getattr(form.panel, getter)()


def load_ui(path):
    return uic.loadUi(str(path))


def pyuic6(path):
    code = io.StringIO()
    uic.compileUi(str(path), code)
    namespace = {}
    exec(compile(code.getvalue(), str(path), "exec"), namespace)
    [form_class] = [v for k, v in namespace.items() if k.startswith("Ui_")]
    form = form_class()
    form.window = QWidget()  # held by the form, as a program holds its window
    form.setupUi(form.window)
    return form


@pytest.mark.parametrize("load", [load_ui, pyuic6])
@pytest.mark.parametrize("snippet, getter, expected", SNIPPETS,
                         ids=[f"{g}={e!r}" if g != "labelText" else f"hintLabel={e!r}" for _, g, e in SNIPPETS])
def test_form_property_loads_and_reads_back(app, tmp_path, load, snippet, getter, expected):
    path = tmp_path / "form.ui"
    path.write_text(FORM.format(panel=snippet[0], field=snippet[1]))
    form = load(path)
    assert type(form.panel) is OrvelPanel
    assert read_back(form, getter) == expected


@pytest.mark.parametrize("load", [load_ui, pyuic6])
def test_designer_fields_form_loads(app, load):
    form = load(SOURCE_DIR / "tests" / "designer" / "Fields.ui")
    panel = form.panel
    assert panel.hintLabelPosition() is OrvelPanel.Left and panel.hintLabelEffect() is OrvelPanel.RaisedHeavy
    assert panel.hintLabelAlignment() == Align.AlignLeft | Align.AlignVCenter
    assert (panel.hintAsLabel(), panel.hintLabelWidth()) == (True, 80)
    assert [panel.labelText(getattr(form, n)) for n in ("name", "age", "email", "notes", "country")] == \
        ["Name:", "<b>Age</b>:", "E&mail:", "", "Country:"]
