# SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
# SPDX-License-Identifier: BSD-3-Clause
"""OrvelPanel, a Qt frame that labels each of its child widgets.

The class lives in the extension module OrvelPanel.OrvelPanel, the module
PyQt6's uic derives from the include file OrvelPanel/OrvelPanel.h; it is
re-exported here, so a program writes `from OrvelPanel import OrvelPanel`.
help(OrvelPanel.OrvelPanel) gives the class's reference.
"""

from .OrvelPanel import OrvelPanel, __version__

__all__ = ["OrvelPanel", "__version__"]
