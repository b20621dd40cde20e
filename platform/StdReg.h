#pragma once
// Registers the platform's own classes, so stored forms can name them.

void RegisterStandardClasses();
