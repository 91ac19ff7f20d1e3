// Screenshots of the demo's windows, as they are on the screen.
#pragma once

#include <windows.h>

/// Copies the window's client area, as the screen shows it, into a 24-bit Windows bitmap file. Returns false
/// when the window has no area or the file cannot be written.
bool SaveWindowShot(HWND wnd, const wchar_t* path);
