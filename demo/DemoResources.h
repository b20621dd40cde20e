// SPDX-FileCopyrightText: 2026-2027 The Orvel Panel authors
// SPDX-License-Identifier: BSD-3-Clause

#pragma once
// The demo's embedded files (its two stored forms and the program icon) live
// in a static library, so they are registered explicitly before first use.

void InitDemoResources();
