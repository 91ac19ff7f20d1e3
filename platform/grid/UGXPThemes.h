// Drawing with the system's visual styles, shared by every grid of the process.
#pragma once

#include "UGDefine.h"

/// Theme handles are opened on first use for each theme class and kept for the process. CleanUp
/// closes them; the next drawing opens them again, so one grid's clean-up never spoils another's
/// drawing. When no visual style is active every drawing answers false and callers draw by hand.
class UG_CLASS_DECL UGXPThemes
{
public:
    /// Turns themed drawing on or off for the whole process (on at start).
    static void UseThemes(bool use);
    static bool UseThemes();
    /// Draws a themed part. `window` may be null.
    static bool DrawBackground(HWND window, HDC dc, LPCWSTR themeClass, int part, int state, const RECT* rect,
                               const RECT* clip = nullptr);
    static void CleanUp();
};
