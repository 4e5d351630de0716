#include "core/TipKind.h"
#include "platform/LocalFiles.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace velunor {
namespace {

// The two rules agree on "txt" and "rtf" and part on everything else.
TEST(TipKind, TheTwoRulesPartOnOtherExtensions)
{
    const struct {
        const char* path;
        TipKind whole;
        TipKind prefix;
    } rows[] = {
        {"/x/a.txt", TipKind::PlainText, TipKind::PlainText}, {"/x/b.RTF", TipKind::Rtf, TipKind::Rtf},
        {"/x/c.rtfd", TipKind::None, TipKind::Rtf},           {"/x/d.htm", TipKind::None, TipKind::PlainText},
        {"/x/e", TipKind::None, TipKind::PlainText},          {"/x.rtf/f", TipKind::None, TipKind::PlainText},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(kindOf(localFiles(), row.path), row.whole);
        EXPECT_EQ(namesRtf(row.path) ? TipKind::Rtf : TipKind::PlainText, row.prefix);
    }
}

// A file of neither extension is a saying collection by its '%' lines; the
// plain-text extension and the RTF prefix keep their own kind.
TEST(TipKind, SayingCollectionsAreKnownByTheirContent)
{
    test::TempFolder folder;
    const std::string sayings = "Ein Spruch.\n%\nNoch einer.\n";
    const struct {
        std::string path;
        TipKind whole;
        TipKind prefix;
    } rows[] = {
        {folder.write("zitate", sayings), TipKind::Sayings, TipKind::PlainText},
        {folder.write("channel-debian.fortunes", sayings), TipKind::Sayings, TipKind::PlainText},
        {folder.write("sprueche.txt", sayings), TipKind::PlainText, TipKind::PlainText},
        {folder.write("sprueche.rtfd", sayings), TipKind::None, TipKind::Rtf},
        {folder.write("brief", "Kein Spruch.\n"), TipKind::None, TipKind::PlainText},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(kindOf(localFiles(), row.path), row.whole);
        EXPECT_EQ(namesRtf(row.path) ? TipKind::Rtf : TipKind::PlainText, row.prefix);
    }
}

} // namespace
} // namespace velunor
