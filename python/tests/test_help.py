# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
"""What help() and pydoc say of the panel is the C++ reference's text, and the
package tells its version as its metadata does."""

import importlib.metadata
import os
import pydoc
import re

import pytest

import OrvelPanel as package
from OrvelPanel import OrvelPanel
from conftest import SOURCE_DIR
from test_properties import PROPERTIES

HEADER = (SOURCE_DIR / "panel" / "OrvelPanel.h").read_text()


def words(text):
    return " ".join(text.split())


def test_help_gives_the_class_description():
    brief = re.search(r"\\brief (.*)", HEADER).group(1)
    first = re.search(r"\*\n \* (OrvelPanel draws .*?)\n \*\n", HEADER, re.S).group(1)
    # What help() prints, without the bars it draws down the left of a class.
    shown = words(re.sub(r"^ *\|", "", pydoc.render_doc(OrvelPanel, renderer=pydoc.plaintext), flags=re.M))
    assert words(brief) in shown
    assert words(first.replace(" * ", " ").replace(r"\c ", "")) in shown


@pytest.mark.parametrize("name", [p[0] for p in PROPERTIES])
def test_each_property_tells_its_meaning_and_default(app, name):
    getter = getattr(OrvelPanel, name)
    brief = re.search(r"\\property OrvelPanel::" + name + r"\n\s*\* \\brief (.*)", HEADER).group(1)
    assert words(brief) in words(getter.__doc__)
    assert "Default:" in getter.__doc__
    setter = getattr(OrvelPanel, "set" + name[0].upper() + name[1:])
    assert f"Sets the {name} property" in setter.__doc__
    assert f"The {name} property changed" in getattr(OrvelPanel(), name + "Changed").__doc__


def test_enumerations_list_their_values():
    for enum in (OrvelPanel.LabelPosition, OrvelPanel.TextEffect, OrvelPanel.RowWrapPolicy):
        doc = enum.__doc__
        for value in enum:
            comment = re.search(r"\b" + value.name + r",?\s*///< (.*)", HEADER).group(1)
            assert f"{value.name}: {comment}" in doc


def test_version_is_the_packages():
    assert package.__version__ == os.environ.get("ORVEL_VERSION", package.__version__)
    assert importlib.metadata.version("OrvelPanel") == package.__version__
