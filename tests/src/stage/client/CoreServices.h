// Checks of the core services through the staged library.
#pragma once

/// The name of the first check that fails, or null when all pass.
const char* FirstFailingCoreService();

/// The same for the builders, parameters, calculator, file, text, clock, solver and triangle helpers.
const char* FirstFailingCoreHelper();
