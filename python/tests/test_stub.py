# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
"""The .pyi stub installed beside the module names what the module has, with
the enumerations' own types in the signatures, so an editor completes them."""

import ast
import importlib.util
import os
import pathlib
import re
import subprocess
import sys

import pytest
from PyQt6.QtWidgets import QFrame

import OrvelPanel as package
from OrvelPanel import OrvelPanel

# What OrvelPanel.h overrides of QFrame's.
OVERRIDES = {"sizeHint", "minimumSizeHint", "event", "eventFilter", "changeEvent", "childEvent", "paintEvent"}


def stub_class():
    stub = pathlib.Path(package.__file__).with_name("OrvelPanel.pyi")
    assert (stub.parent / "py.typed").is_file()
    tree = ast.parse(stub.read_text(), type_comments=True)
    [cls] = [node for node in tree.body if isinstance(node, ast.ClassDef) and node.name == "OrvelPanel"]
    return cls


def members(cls):
    found = {}
    for node in cls.body:
        if isinstance(node, (ast.FunctionDef, ast.ClassDef)):
            found[node.name] = node
        elif isinstance(node, ast.AnnAssign):
            found[node.target.id] = node
        elif isinstance(node, ast.Assign):
            found.update((target.id, node) for target in node.targets)
    return found


def test_stub_names_every_member_of_the_class():
    own = {name for name in vars(OrvelPanel) if not name.startswith("__") and not hasattr(QFrame, name)}
    assert set(members(stub_class())) == own | OVERRIDES | {"__init__"}


def test_stub_enumerations_and_signatures():
    found = members(stub_class())
    for enum in (OrvelPanel.LabelPosition, OrvelPanel.TextEffect, OrvelPanel.RowWrapPolicy):
        assert set(members(found[enum.__name__])) == {value.name for value in enum}
        # Each enumerator is on the class too, typed as its enumeration.
        for value in enum:
            assert getattr(OrvelPanel, value.name) is value
            assert found[value.name].type_comment.strip("'") == f"OrvelPanel.{enum.__name__}"
    signature = ast.unparse(found["setHintLabelPosition"].args)
    assert signature == "self, position: 'OrvelPanel.LabelPosition'"
    assert ast.unparse(found["hintLabelEffect"].returns) == "'OrvelPanel.TextEffect'"
    assert ast.unparse(found["hintLabelAlignment"].returns) == "QtCore.Qt.AlignmentFlag"
    assert ast.unparse(found["labelRect"].returns) == "QtCore.QRect"
    # What takes no child as well as a child says so.
    for name in ("labelText", "isLabelled", "labelRect"):
        assert ast.unparse(found[name].args) == "self, child: typing.Optional[QtWidgets.QWidget]"
    assert "pyqtSignal" in ast.unparse(found["hintLabelWidthChanged"].annotation)


USES = """
from typing import Optional
from PyQt6.QtCore import QRect, Qt
from PyQt6.QtWidgets import QApplication, QLineEdit, QWidget
import OrvelPanel as package
from OrvelPanel import OrvelPanel

app = QApplication([])
panel = OrvelPanel(None)
field: Optional[QWidget] = QLineEdit(panel)
text: str = panel.labelText(None)
labelled: bool = panel.isLabelled(field)
band: QRect = panel.labelRect(None)
position: OrvelPanel.LabelPosition = OrvelPanel.Above
panel.setHintLabelPosition(OrvelPanel.Right)
panel.setHintLabelEffect(OrvelPanel.TextEffect.Float3D)
panel.setHintLabelAlignment(Qt.AlignmentFlag.AlignLeft)
panel.hintLabelWidthChanged.connect(lambda width: None)
version: str = package.__version__
"""

# Each line a mistake the checker reports from the stub.
MISUSES = """
panel.setHintLabelWidth("95")
panel.setHintLabelPosition(OrvelPanel.Float3D)
panel.labelText(5)
effect: OrvelPanel.TextEffect = OrvelPanel.Left
"""


@pytest.mark.skipif(importlib.util.find_spec("mypy") is None, reason="mypy is not installed")
def test_type_checker_reads_the_stub(tmp_path):
    program = tmp_path / "uses.py"
    program.write_text(USES + MISUSES)
    env = dict(os.environ, MYPYPATH=str(pathlib.Path(package.__file__).parents[1]))
    checked = subprocess.run([sys.executable, "-m", "mypy", "--strict", "--no-incremental", "--cache-dir", os.devnull,
                              "--no-error-summary", str(program)], capture_output=True, text=True, env=env)
    reported = sorted({int(line) for line in re.findall(r"/uses\.py:(\d+): error", checked.stdout)})
    first = USES.count("\n") + 2
    assert reported == list(range(first, first + MISUSES.strip().count("\n") + 1)), checked.stdout
