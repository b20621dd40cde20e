// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#include "DemoResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE names a global function, so it must be used outside any namespace.
static void RegisterOrvelResources() { Q_INIT_RESOURCE(orvel); }

void InitDemoResources() {
  static const bool Done = (RegisterOrvelResources(), true);
  (void)Done;
}
