// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// Modal dialogs in tests: answering the next one as a user would, and a watch
// that closes whatever a test leaves open and fails that test, so that no test
// waits forever on a window nothing will close.

#include <QWidget>

#include <functional>

namespace TestSupport {

// How long a test waits for what it expects of the window system (a window
// active, a dialog answered): room for a machine fifty times slower than a
// developer's, and short of CTest's limit for a test program, so that a wait
// that fails is reported rather than killed.
inline constexpr int WaitLimitMs = 60000;

// Runs Action on the next modal dialog that opens (a message box, a font
// dialog), from the event loop, while the code under test waits in exec().
// Action runs once the dialog's window is active and its focus widget has the
// keyboard, so that keys sent to KeyTarget(Dialog) reach what a user's would.
// A dialog that does not get there within WaitLimitMs, or that Action leaves
// open after a failed check, fails the test and is closed.
void OnNextModal(std::function<void(QWidget *)> Action);

// Where keys for Dialog go: its focus widget, or the dialog itself.
QWidget *KeyTarget(QWidget *Dialog);

// Starts the watch for the whole test program: a modal dialog that nothing
// answers for WaitLimitMs is closed, and after each test every window it left
// shown is closed; each fails the test it happened in. Also fails a test that
// waited with OnNextModal for a dialog that never opened.
void WatchWindows();

}  // namespace TestSupport
