/*
 * Tests the e-mail item. The entry in Text1 is copied to the clipboard as text and then sent as a
 * mailto address through the recording shell's "open". mailFor sets the entry and the active list,
 * clicks the item and returns the single address opened, or "<kein Aufruf>" when the call looks
 * different. The tests check the subject for each list, the percent-encoding of the body, and the
 * panel after a failed start.
 */
#include "core/StatusTexts.h"
#include "desktop/LaunchFailure.h"
#include "desktop/MailtoAddress.h"
#include "support/FormFixture.h"
#include "support/NamedRows.h"

namespace velunor::test {
namespace {

class Mail : public FormFixture {
protected:
    // The address the mail program was asked to open.
    std::string mailFor(std::string_view entry, ActiveList list = ActiveList::Zeilenliste)
    {
        form->model().Text1.setText(std::string(entry));
        // The active list picks the subject: Zeilenliste gives plain text, Absatzliste gives RTF
        // text, and None leaves out both the list name and the whole body.
        FormScene::activeList(*form, list);
        shell.starts.clear();
        form->menuClicked(MenuId::mnuEMail);
        if (shell.starts.size() != 1 || shell.starts[0].program != "open" ||
            shell.starts[0].arguments.size() != 1)
            return "<kein Aufruf>";
        return shell.starts[0].arguments[0];
    }
};

// This percent-encoded hint ends every subject and is compared exactly as written.
constexpr std::string_view kHint = "%201%29%20In%20Textfenster%20klicken.%202%29%20Men%C3%BC%20Bearbeiten%3A%"
                                   "20Alles%20markieren.%20Einf%C3%BCgen.";

TEST_F(Mail, SubjectAndBodyAreEncodedWhole)
{
    EXPECT_EQ(mailFor("Ein Wort"),
              "mailto:?subject=Velunor_LE%20Nur-Text%20%3D" + std::string(kHint) + "&body=%20Ein%20Wort");
    EXPECT_EQ(mailFor("Ein Wort", ActiveList::Absatzliste),
              "mailto:?subject=Velunor_LE%20RTF-Text%20%3D" + std::string(kHint) + "&body=%20Ein%20Wort");
    EXPECT_EQ(mailFor("Ein Wort", ActiveList::None), "mailto:?subject=Velunor_LE" + std::string(kHint));
}

struct BodyRow {
    const char* name;
    std::string_view entry;
    std::string_view body;
};

class Body : public Mail, public testing::WithParamInterface<BodyRow> {};

TEST_P(Body, EveryCharacterOfTheEntryReachesTheBody)
{
    const std::string address = mailFor(GetParam().entry);
    const std::size_t body = address.find("&body=");
    ASSERT_NE(body, std::string::npos);
    EXPECT_EQ(address.substr(body + 6), GetParam().body);
}

const BodyRow kBodies[] = {
    {"Tab", "a\tb", "%20a%20%20%20b"}, // a tab is three blanks
    {"LineBreak", "Zeile 1\r\nZeile 2", "%20Zeile%201%0D%0AZeile%202"},
    {"Ampersand", "Salz & Licht", "%20Salz%20%26%20Licht"}, // would end the body
    {"Hash", "Ps 23#1", "%20Ps%2023%231"},                  // would end the address
    {"PercentAndQuestionMark", "100% ?", "%20100%25%20%3F"},
    {"OtherReservedCharacters", "a+b=c/d;e@f,g", "%20a%2Bb%3Dc%2Fd%3Be%40f%2Cg"},
    {"BeyondAscii", "Röm 8,28 – Gnade", "%20R%C3%B6m%208%2C28%20%E2%80%93%20Gnade"},
    {"Unreserved", "-._~", "%20-._~"},
};
INSTANTIATE_TEST_SUITE_P(Mail, Body, testing::ValuesIn(kBodies), RowName{});

TEST_F(Mail, EveryKindOfLineBreakBecomesCrLf)
{
    // LF, CR, CR LF and the line separator U+2028 each become exactly one CR LF, so a CR LF is
    // never doubled.
    EXPECT_EQ(mailtoEncoded("a\nb\rc\r\nd\u2028e"), "a%0D%0Ab%0D%0Ac%0D%0Ad%0D%0Ae");
}

TEST_F(Mail, TheEntryIsCopiedFirst)
{
    mailFor("Ein Wort");
    EXPECT_EQ(clipboard.format, FakeClipboard::Format::Text);
    EXPECT_EQ(clipboard.content, "Ein Wort");
}

TEST_F(Mail, AMailProgramThatCannotBeStartedIsReported)
{
    form->model().panel1.text = "vorher";
    mailFor("Ein Wort");
    EXPECT_EQ(form->model().panel1.text, "vorher");

    // A successful start left the panel as it was; with failing set, the same click must report
    // the launch failure.
    shell.failing = true;
    mailFor("Ein Wort");
    EXPECT_EQ(form->model().panel1.text, status::kLaunchFailed);
}

} // namespace
} // namespace velunor::test
