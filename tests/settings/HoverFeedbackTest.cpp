/*
 * Checks the hover highlight of the flat design's four labels. The label under the mouse turns
 * white, the others rest in the scheme colour, and movement over the form itself clears the
 * highlight. The Hover fixture stores the flat design with scheme 3 and applies it through
 * Menuechecken before each test. whiteLabel both finds the highlighted label and asserts the
 * colour of all the others.
 */
#include "core/Options.h"
#include "settings/MenuSynchronisation.h"
#include "support/FormFixture.h"

#include <optional>

namespace velunor::test {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlue{0, 0, 255};
// These labels react to the mouse; going by the tests, other controls leave the current highlight
// as it is.
constexpr ControlId kLabels[] = {ControlId::Labelzurueck, ControlId::Labelvor, ControlId::LabelVers,
                                 ControlId::LabelBeenden};

// The flat design in blue, so that the rest colour differs from every built-in one.
class Hover : public FormFixture {
protected:
    Hover()
    {
        presetOption(settings, option::kSchalterDesign, "2");
        presetOption(settings, option::kFensterDesign, "3");
        Menuechecken(*form);
    }

    // The one label that is white, if any; every other one must rest in `rest`.
    std::optional<ControlId> whiteLabel(const Colour& rest) const
    {
        std::optional<ControlId> white;
        for (ControlId label : kLabels) {
            const Colour& colour = form->model().control(label).backColour;
            // Only exact white counts as highlighted. If two labels were white, the later one in
            // kLabels would be returned.
            if (colour == Colour{kWhite})
                white = label;
            else
                EXPECT_EQ(colour, rest) << static_cast<int>(label);
        }
        return white;
    }
};

TEST_F(Hover, OnlyTheLabelUnderTheMouseIsWhite)
{
    using enum ControlId;
    const struct {
        const char* name;
        ControlId over;
        std::optional<ControlId> white;
    } cases[] = {
        {"LabelVers", LabelVers, LabelVers},          {"LabelBeenden", LabelBeenden, LabelBeenden},
        {"Labelzurueck", Labelzurueck, Labelzurueck}, {"Labelvor", Labelvor, Labelvor},
        {"CommandVor", CommandVor, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Moving over the form first clears any highlight left by the previous case.
        form->formMouseMoved();
        form->mouseMoved(c.over);
        EXPECT_EQ(whiteLabel(kBlue), c.white);
    }
    // CommandVor keeps the button face, and hovering changes only the labels' backgrounds, never
    // their text colour.
    EXPECT_EQ(form->model().control(CommandVor).backColour, Colour{SystemColour::ButtonFace});
    for (ControlId label : kLabels)
        EXPECT_EQ(form->model().control(label).foreColour, Colour{SystemColour::WindowText});
}

TEST_F(Hover, TheHighlightMovesWithTheMouseAndStaysOverControlsThatDoNotReact)
{
    using enum ControlId;
    form->mouseMoved(LabelVers);
    form->mouseMoved(LabelBeenden);
    EXPECT_EQ(whiteLabel(kBlue), LabelBeenden) << "moving straight from one label to the next";
    // These controls do not react, so the last label stays white while the mouse is over them.
    for (ControlId quiet : {cmdOK, cmdNextTip, CommandZurueck, chkLoadTipsAtStartup, Picture1, Text1}) {
        form->mouseMoved(quiet);
        EXPECT_EQ(whiteLabel(kBlue), LabelBeenden) << static_cast<int>(quiet);
    }
    form->formMouseMoved();
    EXPECT_EQ(whiteLabel(kBlue), std::nullopt);
}

TEST_F(Hover, ANewSchemeReachesTheLabelsAtTheNextMovement)
{
    form->formMouseMoved();
    // Gelb recolours the check box at once, but the labels keep blue until the mouse moves again.
    form->menuClicked(MenuId::mnuGelb);
    EXPECT_EQ(form->model().control(ControlId::chkLoadTipsAtStartup).backColour, (Colour{Rgb{255, 255, 0}}));
    EXPECT_EQ(whiteLabel(kBlue), std::nullopt) << "no movement yet: the former colour";
    form->mouseMoved(ControlId::LabelVers);
    EXPECT_EQ(whiteLabel(Rgb{255, 255, 0}), ControlId::LabelVers);
}

TEST_F(Hover, TheForwardControlsOfferToReadTheWholeFileOnlyInQuickStart)
{
    // In turn: the tool tip follows the mode at each movement.
    const struct {
        const char* name;
        LoadMode startTipp;
        const char* toolTip;
    } cases[] = {
        {"QuickStart", LoadMode::QuickStart, "Ganze Datei einlesen...?"},
        {"WholeFile", LoadMode::WholeFile, ""},
        {"QuickStartAgain", LoadMode::QuickStart, "Ganze Datei einlesen...?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The load mode is set through FormScene before the movements. Both forward controls must
        // show the tool tip only in QuickStart, and Labelzurueck, never hovered here, has none.
        FormScene::loadMode(*form, c.startTipp);
        for (ControlId control : {ControlId::Labelvor, ControlId::CommandVor}) {
            form->mouseMoved(control);
            EXPECT_EQ(form->model().control(control).toolTip, c.toolTip) << static_cast<int>(control);
        }
    }
    EXPECT_EQ(form->model().control(ControlId::Labelzurueck).toolTip, "");
}

// With no fenster value stored, the labels return to the window's built-in default colour after a
// hover, not to the button face.
TEST_F(FormFixture, FlatLabelsRestInTheWindowsBuiltInColourWhenNoSchemeIsStored)
{
    presetOption(settings, option::kSchalterDesign, "2");
    start();
    form->mouseMoved(ControlId::Labelvor);
    form->formMouseMoved();
    for (ControlId label : kLabels)
        EXPECT_EQ(form->model().control(label).backColour, Colour{SystemColour::WindowDefault});
}

} // namespace
} // namespace velunor::test
