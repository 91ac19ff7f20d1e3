// Process-wide values of the library's module start-up, read by the library's own sources. They are not
// exported.
#pragma once

#include <windows.h>

/// The library's own module handle: written once when the process loads the library, before any client
/// call, and read without a lock afterwards.
extern HINSTANCE g_hThisModule;

/// Serialises the expression calculator: every calculation that reaches the interpreter runs inside it.
/// Initialised when the library is loaded and deleted when it is unloaded.
extern CRITICAL_SECTION g_csCalcLock;
