#pragma once
// Registers the platform's own classes, so stored forms can name them.

#include "OrvelPlatformExport.h"


ORVEL_PLATFORM_EXPORT void RegisterStandardClasses();
