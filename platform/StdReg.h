// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
/// \file StdReg.h
/// Registers the platform's own classes, so stored forms can name them.

#include "OrvelPlatformExport.h"


/// Registers every control class of the toolkit with RegisterClass().
ORVEL_PLATFORM_EXPORT void RegisterStandardClasses();
