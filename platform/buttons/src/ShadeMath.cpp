// Shaded faces: a brightness offset per pixel by kind, plus fixed pseudo-random noise.
#include "ShadeFace.h"

#include <algorithm>
#include <cmath>

namespace KqShade
{
namespace
{

constexpr double kSpan = 32.0;       // the largest brightness offset of a shade, in colour steps
constexpr int kStripeHeight = 2;     // rows per stripe of the metal look
constexpr double kStripeDepth = 6.0; // brightness step between metal stripes
constexpr int kPercent = 100;
constexpr std::uint32_t kNoiseSeed = 0x2545F491u;

/// The brightness offset of a pixel at fractions fx, fy (0 to 1) across and down the face.
double Offset(unsigned kind, double fx, double fy, int y)
{
    const double acrossBump = 1.0 - 2.0 * std::fabs(2.0 * fx - 1.0);
    const double downBump = 1.0 - 2.0 * std::fabs(2.0 * fy - 1.0);
    switch (kind)
    {
    case SHS_DIAGSHADE:
        return kSpan * (1.0 - (fx + fy));
    case SHS_HSHADE:
        return kSpan * (1.0 - 2.0 * fx);
    case SHS_VSHADE:
        return kSpan * (1.0 - 2.0 * fy);
    case SHS_HBUMP:
        return kSpan * acrossBump;
    case SHS_VBUMP:
        return kSpan * downBump;
    case SHS_SOFTBUMP:
        return kSpan * (acrossBump + downBump) / 2.0;
    case SHS_HARDBUMP:
        return (acrossBump + downBump) >= 0 ? kSpan / 2.0 : -kSpan / 2.0;
    case SHS_METAL:
        return kSpan * 0.75 * (1.0 - 2.0 * fy) +
               ((y / kStripeHeight) % 2 == 0 ? kStripeDepth : -kStripeDepth);
    default:
        return 0.0;
    }
}

int Channel(int value)
{
    return std::clamp(value, 0, 255);
}

// The face's base colour: the face colour mixed with the tint by `coloring` percent.
COLORREF BaseColour(const Params& params)
{
    const int share = std::clamp(params.coloring, 0, kPercent);
    const auto mix = [share](int face, int tint)
    { return (face * (kPercent - share) + tint * share) / kPercent; };
    return RGB(mix(GetRValue(params.face), GetRValue(params.tint)),
               mix(GetGValue(params.face), GetGValue(params.tint)),
               mix(GetBValue(params.face), GetBValue(params.tint)));
}

} // namespace

std::vector<std::uint32_t> Face(const Params& params, int width, int height, int lift)
{
    if (width <= 0 || height <= 0)
        return {};
    std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * height);
    const COLORREF base = BaseColour(params);
    const int noiseRange = std::max(0, params.granularity);
    std::uint32_t noise = kNoiseSeed;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const double fx = width > 1 ? static_cast<double>(x) / (width - 1) : 0.0;
            const double fy = height > 1 ? static_cast<double>(y) / (height - 1) : 0.0;
            noise = noise * 1664525u + 1013904223u;
            const int grain =
                noiseRange ? static_cast<int>((noise >> 16) % (2 * noiseRange + 1)) - noiseRange : 0;
            const int offset = static_cast<int>(std::lround(Offset(params.kind, fx, fy, y))) + grain + lift;
            const int r = Channel(GetRValue(base) + offset);
            const int g = Channel(GetGValue(base) + offset);
            const int b = Channel(GetBValue(base) + offset);
            pixels[static_cast<size_t>(y) * width + x] = (static_cast<std::uint32_t>(r) << 16) | (g << 8) | b;
        }
    return pixels;
}

} // namespace KqShade
