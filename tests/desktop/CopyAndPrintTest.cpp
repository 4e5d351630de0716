#include "rtf/RtfReader.h"
#include "support/FormFixture.h"
#include "support/NamedRows.h"

namespace velunor::test {
namespace {

class Copy : public FormFixture {
protected:
    void show(std::vector<Paragraph> paragraphs)
    {
        form->model().Text1.setDocument(RichDocument{std::move(paragraphs)}, true);
    }
};

Paragraph paragraph(std::vector<TextRun> runs)
{
    return Paragraph{{}, std::move(runs)};
}

struct ClipboardFormatRow {
    const char* name;
    CheckState box;
    ActiveList list;
    FakeClipboard::Format format;
};

class ClipboardFormat : public Copy, public testing::WithParamInterface<ClipboardFormatRow> {};

TEST_P(ClipboardFormat, TheClipboardGetsRtfOnlyFromAnRtfFileWithTheBoxNotClear)
{
    const ClipboardFormatRow& c = GetParam();
    form->model().Text1.setText("Ein Wort");
    form->model().checkBoxValue = c.box;
    FormScene::activeList(*form, c.list);
    form->menuClicked(MenuId::mnuKopieren);
    EXPECT_EQ(clipboard.format, c.format);
}

const ClipboardFormatRow kClipboardFormats[] = {
    {"ParagraphsBoxClear", CheckState::Unchecked, ActiveList::Absatzliste, FakeClipboard::Format::Text},
    {"ParagraphsBoxTicked", CheckState::Checked, ActiveList::Absatzliste, FakeClipboard::Format::Rtf},
    {"ParagraphsBoxGreyed", CheckState::Greyed, ActiveList::Absatzliste, FakeClipboard::Format::Rtf},
    {"LinesBoxTicked", CheckState::Checked, ActiveList::Zeilenliste, FakeClipboard::Format::Text},
    {"LinesBoxClear", CheckState::Unchecked, ActiveList::Zeilenliste, FakeClipboard::Format::Text},
    {"NoListBoxTicked", CheckState::Checked, ActiveList::None, FakeClipboard::Format::Rtf},
};
INSTANTIATE_TEST_SUITE_P(Copy, ClipboardFormat, testing::ValuesIn(kClipboardFormats), RowName{});

TEST_F(Copy, PlainTextIsTheViewsText)
{
    form->model().Text1.setText("Zeile 1\r\nZeile 2");
    FormScene::activeList(*form, ActiveList::Zeilenliste);
    form->menuClicked(MenuId::mnuKopieren);
    EXPECT_EQ(clipboard.content, "Zeile 1\r\nZeile 2");
}

TEST_F(Copy, RtfKeepsEveryParagraphWithItsFormattingAndTheViewsFont)
{
    CharFormat bold;
    bold.bold = true;
    CharFormat red;
    red.fontName = "Times New Roman";
    red.sizePoints = 16;
    red.color = Rgb{200, 0, 0};
    show({paragraph({{"Gott ", {}}, {"ist", bold}}), paragraph({{"Liebe", red}})});
    form->model().Text1.setFontSize(14);
    form->model().checkBoxValue = CheckState::Checked;
    FormScene::activeList(*form, ActiveList::Absatzliste);
    form->menuClicked(MenuId::mnuKopieren);

    ASSERT_EQ(clipboard.format, FakeClipboard::Format::Rtf);
    const RichDocument pasted = rtf::read(clipboard.content);
    ASSERT_EQ(pasted.paragraphs.size(), 2u);
    EXPECT_EQ(pasted.plainText(), "Gott ist\r\nLiebe");
    const auto& first = pasted.paragraphs[0].runs;
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].format.fontName, "Arial");
    EXPECT_EQ(first[0].format.sizePoints, 14);
    EXPECT_FALSE(first[0].format.bold);
    EXPECT_TRUE(first[1].format.bold);
    EXPECT_EQ(pasted.paragraphs[1].runs.at(0).format, red);
}

TEST_F(Copy, TheWholeEntryStaysSelectedUntilTheNextOne)
{
    form->model().Text1.setText("Ein Wort");
    form->menuClicked(MenuId::mnuKopieren);
    EXPECT_TRUE(form->model().Text1.wholeContentSelected());
    form->model().Text1.setText("Noch ein Wort");
    EXPECT_FALSE(form->model().Text1.wholeContentSelected());
}

using Print = FormFixture;

TEST_F(Print, TheStatusBarNamesTheProgramAndTheWindowIsPrintedAfterTheDialog)
{
    form->model().panel1.text = "Verse.txt";
    printer.answers = {true};
    form->menuClicked(MenuId::mnuDrucken);
    EXPECT_EQ(printer.dialogs, 1);
    EXPECT_EQ(printer.pictures, 1);
    EXPECT_EQ(form->model().panel1.text, "Verse.txt  Velunor_LE");

    printer.answers = {true};
    form->menuClicked(MenuId::mnuDrucken);
    EXPECT_EQ(printer.pictures, 2);
    EXPECT_EQ(form->model().panel1.text, "Verse.txt  Velunor_LE  Velunor_LE");
}

TEST_F(Print, CancellingTheDialogPrintsNothing)
{
    form->model().panel1.text = "Verse.txt";
    printer.answers = {false};
    form->menuClicked(MenuId::mnuDrucken);
    EXPECT_EQ(printer.dialogs, 1);
    EXPECT_EQ(printer.pictures, 0);
    EXPECT_EQ(form->model().panel1.text, "Verse.txt  Velunor_LE");
}

} // namespace
} // namespace velunor::test
