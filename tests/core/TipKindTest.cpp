#include "core/TipKind.h"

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
        {"/x/a.txt", TipKind::PlainText, TipKind::PlainText},
        {"/x/b.RTF", TipKind::Rtf, TipKind::Rtf},
        {"/x/c.rtfd", TipKind::None, TipKind::Rtf},
        {"/x/d.htm", TipKind::None, TipKind::PlainText},
        {"/x/e", TipKind::None, TipKind::PlainText},
        {"/x.rtf/f", TipKind::None, TipKind::PlainText},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(kindOf(row.path, KindRule::WholeExtension), row.whole);
        EXPECT_EQ(kindOf(row.path, KindRule::RtfPrefix), row.prefix);
    }
}

} // namespace
} // namespace velunor
