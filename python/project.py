# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
"""The sip-build project of the OrvelPanel bindings.

PyQt6's .sip files are taken from beside the PyQt6 that this Python imports,
wherever the distribution put it.
"""

import os

import PyQt6
from pyqtbuild import PyQtProject


class OrvelPanelProject(PyQtProject):
    def apply_user_defaults(self, tool):
        self.sip_include_dirs.append(os.path.join(os.path.dirname(PyQt6.__file__), 'bindings'))
        super().apply_user_defaults(tool)
