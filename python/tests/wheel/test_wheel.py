# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
"""pip builds the bindings as a wheel against an installed liborvelpanel, and
the wheel, installed into a fresh virtual environment that sees the system's
PyQt6, is the whole package: it imports, labels a field, loads a Designer form
and tells its version."""

import os
import pathlib
import subprocess
import sys
import zipfile

import pytest

SOURCE_DIR = pathlib.Path(os.environ["ORVEL_SOURCE_DIR"])
BUILD_DIR = pathlib.Path(os.environ["ORVEL_BUILD_DIR"])

# Run by the virtual environment's Python, away from the source and build trees.
USE = r"""
import importlib.metadata, pathlib, sys
from PyQt6 import uic
from PyQt6.QtWidgets import QApplication, QLineEdit
import OrvelPanel
from OrvelPanel import OrvelPanel as Panel

assert pathlib.Path(OrvelPanel.__file__).is_relative_to(sys.prefix), OrvelPanel.__file__
assert OrvelPanel.__version__ == importlib.metadata.version("OrvelPanel") == sys.argv[2]
app = QApplication([])
panel = Panel(hintAsLabel=True)
field = QLineEdit(panel)
field.setToolTip("Name:")
field.show()
assert panel.labelText(field) == "Name:" and panel.isLabelled(field)
form = uic.loadUi(sys.argv[1])
assert type(form.panel) is Panel and form.panel.hintLabelEffect() is Panel.RaisedHeavy
assert "labels each of its child widgets" in Panel.__doc__
print("used")
"""


def run(*command, **kwargs):
    result = subprocess.run([str(c) for c in command], capture_output=True, text=True, **kwargs)
    assert result.returncode == 0, f"{command} failed:\n{result.stdout}\n{result.stderr}"
    return result


@pytest.fixture(scope="module")
def prefix(tmp_path_factory):
    prefix = tmp_path_factory.mktemp("prefix")
    run(os.environ["CMAKE_COMMAND"], "--install", BUILD_DIR, "--prefix", prefix)
    return prefix


def test_wheel_builds_installs_and_works(tmp_path, prefix):
    venv = tmp_path / "venv"
    run(sys.executable, "-m", "venv", "--system-site-packages", venv)
    python = venv / "bin" / "python"
    env = {k: v for k, v in os.environ.items() if k != "PYTHONPATH"}
    # No network: the build tools and PyQt6 are the system's.
    run(python, "-m", "pip", "wheel", "--no-build-isolation", "--no-index", "--no-deps", "-w", tmp_path / "wheels",
        SOURCE_DIR / "python",
        f"--config-settings=--orvelpanel-include-dir={prefix / os.environ['ORVEL_INSTALL_INCLUDEDIR']}",
        f"--config-settings=--orvelpanel-library-dir={prefix / os.environ['ORVEL_INSTALL_LIBDIR']}", env=env)
    [wheel] = (tmp_path / "wheels").glob("OrvelPanel-*.whl")
    names = set(zipfile.ZipFile(wheel).namelist())
    assert {"OrvelPanel/__init__.py", "OrvelPanel/py.typed", "OrvelPanel/OrvelPanel.pyi",
            "OrvelPanel/OrvelPanel.abi3.so"} <= names

    # Its one dependency, PyQt6, is met by the system's.
    run(python, "-m", "pip", "install", "--no-index", wheel, env=env)
    used = run(python, "-c", USE, SOURCE_DIR / "tests" / "designer" / "Fields.ui", os.environ["ORVEL_VERSION"],
               cwd=tmp_path, env=env)
    assert used.stdout.strip() == "used"
