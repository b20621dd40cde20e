// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// ORVEL's main window and About box as a Qt programmer would write them in
// code, without the platform: the start-up case's fair reference.

class QWidget;

// The main window (not shown) and, hidden, the About box it owns, as ORVEL
// makes both at start-up.
QWidget *BuildPlainMainWindow();
