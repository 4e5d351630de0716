/*
 * Tests the plain text a desktop notification carries. notificationBody turns each line break into
 * LF and each tab into a blank. It drops control characters and malformed UTF-8, trims blank lines
 * at both ends and cuts long text at a word with "…". markupEscaped escapes text for servers that
 * read markup. shownEntryNotification takes its summary and body from the entry a started window
 * shows.
 */
#include "desktop/NotificationText.h"
#include "core/Options.h"
#include "support/FormFixture.h"
#include "support/NamedRows.h"

namespace velunor::test {
namespace {

// One case: name becomes the test's name, shown is the entry as the window holds it, sent is the
// body expected from it.
struct BodyRow {
    const char* name;
    std::string shown;
    std::string sent;
};

class NotificationBody : public testing::TestWithParam<BodyRow> {};

TEST_P(NotificationBody, IsPlainTextTheServerShowsAsItIs)
{
    EXPECT_EQ(notificationBody(GetParam().shown), GetParam().sent);
}

// Five characters with its trailing blank, so n copies are exactly 5n characters.
const std::string kWord = "Wort ";

std::string repeated(const std::string& text, std::size_t times)
{
    std::string result;
    for (std::size_t i = 0; i < times; ++i)
        result += text;
    return result;
}

// A cut body holds at most kNotificationCharacters characters, the last of them "…", and the blank
// before the cut goes. "Ähre " is 5 characters but 6 bytes, so 100 words are 600 bytes and
// substr(0, 599) keeps exactly those characters without the last blank. "\xc2\x85" is a C1 control
// character and is dropped like NUL, ESC and DEL, while the text "[31m" stays.
const BodyRow kBodies[] = {
    {"ShortStaysWhole", "Ein Vers.", "Ein Vers."},
    {"ParagraphsBecomeLines", "Erste\r\nZweite\rDritte\nVierte", "Erste\nZweite\nDritte\nVierte"},
    {"BlankLinesAroundGo", "\r\n\r\n  Vers\r\n\r\n", "Vers"},
    {"TabBecomesABlank", "Ps 23\tDer Herr", "Ps 23 Der Herr"},
    {"ControlCharactersGo",
     std::string("a\0b\x01\x1b[31mc\x7f", 10) +
         "d\xc2\x85"
         "e",
     "ab[31mcde"},
    {"MalformedUtf8Goes",
     "gr\xf6\xdf"
     "er",
     "grer"},
    {"UmlautsStay", "Größe und Üben", "Größe und Üben"},
    {"ExactlyTheLimitStaysWhole", std::string(kNotificationCharacters, 'x'),
     std::string(kNotificationCharacters, 'x')},
    // 101 words of 5 characters: the 100 words that fit in 499 characters, then the mark.
    {"LongIsCutAtAWord", repeated(kWord, 101), repeated(kWord, 100).substr(0, 499) + "…"},
    {"CutCountsCharactersNotBytes", repeated("Ähre ", 101),
     repeated("Ähre ", 100).substr(0, 100 * 6 - 1) + "…"},
    {"ALongWordIsCutInside", std::string(600, 'x'), std::string(kNotificationCharacters - 1, 'x') + "…"},
    {"LineBreaksAreWordBoundaries", repeated("Zeile\r\n", 100),
     repeated("Zeile\n", 83).substr(0, 83 * 6 - 1) + "…"},
};
INSTANTIATE_TEST_SUITE_P(Sent, NotificationBody, testing::ValuesIn(kBodies), RowName{});

// The two ampersands become two "&amp;", and "<b>" is shown literally instead of being read as
// bold.
TEST(NotificationMarkup, IsEscapedForServersThatReadIt)
{
    EXPECT_EQ(markupEscaped("a < b && c > d <b>"), "a &lt; b &amp;&amp; c &gt; d &lt;b&gt;");
}

class ShownEntry : public FormFixture {
protected:
    // The option must be set before start(), since the window opens that file while starting.
    std::optional<NotificationText> greet(const std::string& path)
    {
        presetOption(settings, option::kLetzteDatei, path);
        start();
        return shownEntryNotification(*form);
    }
};

TEST_F(ShownEntry, IsTheEntryTheWindowShowsUnderItsHeading)
{
    // The leading CRLF goes, but "&" and "<mehr>" stay unescaped: the body is plain text and
    // escaping is markupEscaped's job.
    const auto text = greet(folder.write("Verse.txt", "\r\nDer Herr ist mein Hirte & <mehr>.\r\n"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->summary, "Wußten Sie schon..");
    EXPECT_EQ(text->body, "Der Herr ist mein Hirte & <mehr>.");
    EXPECT_EQ(text->body, form->model().Text1.text());
}

TEST_F(ShownEntry, AFileOfTheUsersOwnNamesItself)
{
    const TempFolder elsewhere;
    const auto text = greet(elsewhere.write("Meine Sprüche.txt", "\r\nEigener Spruch\r\n"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->summary, "Meine Sprüche.txt");
    EXPECT_EQ(text->body, "Eigener Spruch");
}

TEST_F(ShownEntry, AnRtfEntryIsSentAsItsPlainText)
{
    // The box turns to RTF at the start and opens the RTF file last chosen.
    presetOption(settings, option::kDatei2, folder.string() + "/Verse.rtf");
    const auto text = greet(folder.write("Verse.rtf",
                                         "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 \\b R\\'f6m 7\\b0 "
                                         "\\tab Ich {\\i elender} Mensch!\\par\r\n}"));
    ASSERT_TRUE(text);
    // The RTF file is loaded as a paragraph list. "\'f6" gives ö, "\tab" a blank, and the
    // formatting groups leave only their text.
    EXPECT_EQ(form->activeList(), ActiveList::Absatzliste);
    EXPECT_EQ(text->body, "Röm 7 Ich elender Mensch!");
}

TEST_F(ShownEntry, NoEntryMeansNoNotification)
{
    // Neither a missing file nor an empty one yields a notification.
    EXPECT_FALSE(greet(folder.string() + "/fehlt.txt")); // and no default file beside it either
    EXPECT_FALSE(greet(folder.write("Leer.txt", "")));
}

} // namespace
} // namespace velunor::test
