#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
"""An address form in Python: its fields sit in an OrvelPanel, which labels
each with its tool tip, so the form (AddressForm.ui, made in Qt Designer) has
no QLabel for them.

    python3 examples/python/address_form.py [--screenshot FILE.png]

With --screenshot, the shown window is saved to FILE.png and the program ends.
"""

import argparse
import pathlib
import sys

from PyQt6 import uic
from PyQt6.QtCore import QTimer
from PyQt6.QtWidgets import QApplication

# The form is the C++ example's; PyQt's uic finds OrvelPanel from its include file.
FORM = pathlib.Path(__file__).resolve().parent.parent / "address-form" / "AddressForm.ui"


def main():
    parser = argparse.ArgumentParser(description="An address form labelled by an OrvelPanel.")
    parser.add_argument("--screenshot", metavar="FILE", help="save the shown window to FILE and quit")
    args, qt_args = parser.parse_known_args()

    app = QApplication([sys.argv[0], *qt_args])
    window = uic.loadUi(str(FORM))
    window.buttons.accepted.connect(window.close)
    window.buttons.rejected.connect(window.close)
    window.show()

    if args.screenshot:
        def save():
            # Exposed is painted: the expose event paints before the next timer runs.
            if not window.windowHandle().isExposed():
                QTimer.singleShot(10, save)
                return
            if not window.screen().grabWindow(window.winId()).save(args.screenshot):
                sys.exit(f"could not save {args.screenshot}")
            app.quit()
        QTimer.singleShot(0, save)
    return app.exec()


if __name__ == "__main__":
    sys.exit(main())
