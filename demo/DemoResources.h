#pragma once
// The demo's embedded files (its two stored forms and the program icon) live
// in a static library, so they are registered explicitly before first use.

void InitDemoResources();
