#include "settings/Contrast.h"

#include <algorithm>
#include <cmath>

namespace velunor {
namespace {

double linear(std::uint8_t channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Rgb colour)
{
    return 0.2126 * linear(colour.red) + 0.7152 * linear(colour.green) + 0.0722 * linear(colour.blue);
}

Rgb mix(Rgb from, Rgb to, double share)
{
    auto channel = [share](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(a + (b - a) * share));
    };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue)};
}

} // namespace

double contrastRatio(Rgb first, Rgb second)
{
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Rgb textColourOn(Rgb background)
{
    constexpr Rgb black{0, 0, 0};
    constexpr Rgb white{255, 255, 255};
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

Rgb withContrast(Rgb colour, Rgb background, double minimum)
{
    if (contrastRatio(colour, background) >= minimum)
        return colour;
    const Rgb target = textColourOn(background);
    // The least share of the target that reaches the minimum keeps the hue as far as it can.
    double low = 0;
    double high = 1;
    for (int i = 0; i < 16; ++i) {
        const double share = (low + high) / 2;
        (contrastRatio(mix(colour, target, share), background) >= minimum ? high : low) = share;
    }
    return mix(colour, target, high);
}

} // namespace velunor
