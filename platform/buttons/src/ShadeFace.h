// The arithmetic of shaded button faces: the colour of each pixel of a face, apart from any window.
#pragma once

#include "ShadeMath.h"

#include <cstdint>
#include <vector>

namespace KqShade
{
/// width x height pixels, rows top first, as 0x00RRGGBB values ready for a top-down 32-bit DIB. The
/// noise is a fixed pseudo-random sequence, so the same parameters give the same face. An unknown kind
/// is plain noise. `lift` is added to every channel (the hover highlight), capped at 255.
std::vector<std::uint32_t> Face(const Params& params, int width, int height, int lift);
} // namespace KqShade
