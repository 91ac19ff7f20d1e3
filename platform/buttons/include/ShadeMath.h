// The kinds of shaded button faces and the values that describe a face.
#pragma once

#include <windows.h>

namespace KqShade
{

enum Kind : unsigned
{
    SHS_NOISE = 0,
    SHS_DIAGSHADE,
    SHS_HSHADE,
    SHS_VSHADE,
    SHS_HBUMP,
    SHS_VBUMP,
    SHS_SOFTBUMP,
    SHS_HARDBUMP,
    SHS_METAL
};

struct Params
{
    unsigned kind = SHS_METAL;
    int granularity = 8;
    int highlight = 10;
    int coloring = 0;
    COLORREF tint = 0;
    COLORREF face = RGB(0xD4, 0xD0, 0xC8);
};

} // namespace KqShade
