/*
 * Checks contrastRatio against the contrast ratios of the accessibility guidelines, in either
 * argument order. It also checks textColourOn, which chooses readable text for each colour scheme,
 * and withContrast, which moves a colour only as far as needed to reach a minimum ratio against
 * its background.
 */
#include "settings/Contrast.h"
#include "settings/ColourSchemes.h"

#include <gtest/gtest.h>

namespace velunor {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

TEST(Contrast, RatiosAsTheGuidelinesGiveThem)
{
    EXPECT_NEAR(contrastRatio(kBlack, kWhite), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(kWhite, kBlack), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(Rgb{0, 0, 255}, kWhite), 8.59, 0.01);
    EXPECT_NEAR(contrastRatio(Rgb{255, 255, 0}, kWhite), 1.07, 0.01);
}

TEST(Contrast, EverySchemeGetsReadableText)
{
    // Schemes 2 to 6 are read as plain colours through std::get<Rgb>, which throws if a scheme
    // holds another kind of colour.
    for (int scheme = 2; scheme <= 6; ++scheme) {
        const Rgb background = std::get<Rgb>(*schemeColour(scheme));
        EXPECT_GE(contrastRatio(textColourOn(background), background), kReadableText) << scheme;
    }
    // Blue takes white text and yellow takes black, matching their ratios against white above.
    EXPECT_EQ(textColourOn(Rgb{0, 0, 255}), kWhite);
    EXPECT_EQ(textColourOn(Rgb{255, 255, 0}), kBlack);
}

TEST(Contrast, FaintColoursMoveJustFarEnough)
{
    const struct {
        Rgb colour;
        Rgb background;
    } cases[] = {
        {{255, 255, 0}, kWhite},     // yellow words on paper
        {{0, 0, 128}, {30, 30, 30}}, // dark blue on a dark view
        {{200, 200, 200}, kWhite},
        {{128, 128, 128}, {120, 120, 120}},
    };
    for (const auto& c : cases) {
        const Rgb shown = withContrast(c.colour, c.background, kVisibleText);
        const double ratio = contrastRatio(shown, c.background);
        EXPECT_GE(ratio, kVisibleText);
        // The bound 0.3 above the target catches a colour pushed further than necessary.
        EXPECT_LT(ratio, kVisibleText + 0.3) << "moved further than needed";
    }
    // Colours that already meet kVisibleText come back unchanged.
    EXPECT_EQ(withContrast(Rgb{0, 0, 128}, kWhite, kVisibleText), (Rgb{0, 0, 128}))
        << "readable colours stay";
    EXPECT_EQ(withContrast(Rgb{200, 0, 0}, kWhite, kVisibleText), (Rgb{200, 0, 0}));
}

} // namespace
} // namespace velunor
