// The arithmetic of shaded button faces: the colour of each pixel of a face, apart from any window.
#pragma once

#include "KqButtonsApi.h"

#include <windows.h>

#include <cstdint>
#include <vector>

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

/// width x height pixels, rows top first, as 0x00RRGGBB values ready for a top-down 32-bit DIB. The
/// noise is a fixed pseudo-random sequence, so the same parameters give the same face. An unknown kind
/// is plain noise. `lift` is added to every channel (the hover highlight), capped at 255.
KQBUTTONS_API std::vector<std::uint32_t> Face(const Params& params, int width, int height, int lift);

} // namespace KqShade
