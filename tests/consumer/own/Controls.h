// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// The program's own header, with a name the panel's toolkit also has for a
// header: the program's include path must find this one.

inline constexpr const char *OwnControls = "the program's own Controls.h";
