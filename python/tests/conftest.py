# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
"""What every test of the bindings shares: one QApplication with the style,
palette and font pinned, and the source tree's folder."""

import os
import pathlib

import pytest
from PyQt6.QtGui import QFont
from PyQt6.QtWidgets import QApplication, QStyleFactory

SOURCE_DIR = pathlib.Path(os.environ.get("ORVEL_SOURCE_DIR", pathlib.Path(__file__).resolve().parents[2]))
ADDRESS_FORM = SOURCE_DIR / "examples" / "address-form" / "AddressForm.ui"


@pytest.fixture(scope="session")
def app():
    application = QApplication.instance() or QApplication(["orvelpanel-tests"])
    style = QStyleFactory.create("Fusion")
    application.setStyle(style)
    application.setPalette(style.standardPalette())
    application.setFont(QFont("DejaVu Sans", 9))
    yield application
