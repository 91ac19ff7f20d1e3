// The window helpers of the core-class tests: the shared ones, with GDI+ for the tests that decode or
// encode pictures themselves.
#pragma once

#include <UiTest.h>

#include <windows.h>

#include <gdiplus.h>
