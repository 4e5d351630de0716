#include "rtf/Keywords.h"

#include <unordered_map>

namespace velunor::rtf {
namespace {

using Map = std::unordered_map<std::string_view, Keyword>;

Map buildMap()
{
    Map map{
        {"rtf", Keyword::Rtf},
        {"ansi", Keyword::Ansi},
        {"mac", Keyword::Mac},
        {"pc", Keyword::Pc},
        {"pca", Keyword::Pca},
        {"ansicpg", Keyword::AnsiCpg},
        {"deff", Keyword::Deff},

        {"fonttbl", Keyword::FontTable},
        {"colortbl", Keyword::ColorTable},
        {"stylesheet", Keyword::StyleSheet},
        {"fldrslt", Keyword::FieldResult},

        {"fcharset", Keyword::FontCharset},
        {"cpg", Keyword::FontCodePage},
        {"red", Keyword::Red},
        {"green", Keyword::Green},
        {"blue", Keyword::Blue},
        {"s", Keyword::StyleIndex},
        {"cs", Keyword::StyleIndex},
        {"ds", Keyword::OtherStyleIndex},
        {"ts", Keyword::OtherStyleIndex},
        {"sbasedon", Keyword::StyleBasedOn},

        {"u", Keyword::Unicode},
        {"uc", Keyword::UnicodeSkip},

        {"par", Keyword::Par},
        {"sect", Keyword::Sect},
        {"page", Keyword::Page},
        {"line", Keyword::Line},
        {"tab", Keyword::Tab},
        {"cell", Keyword::Cell},
        {"nestcell", Keyword::Cell},
        {"row", Keyword::Row},
        {"nestrow", Keyword::Row},
        {"chftn", Keyword::FootnoteMark},

        {"lquote", Keyword::LeftQuote},
        {"rquote", Keyword::RightQuote},
        {"ldblquote", Keyword::LeftDoubleQuote},
        {"rdblquote", Keyword::RightDoubleQuote},
        {"endash", Keyword::EnDash},
        {"emdash", Keyword::EmDash},
        {"bullet", Keyword::Bullet},
        {"emspace", Keyword::EmSpace},
        {"enspace", Keyword::EnSpace},
        {"qmspace", Keyword::QuarterEmSpace},
        {"zwj", Keyword::ZeroWidthJoiner},
        {"zwnj", Keyword::ZeroWidthNonJoiner},
        {"ltrmark", Keyword::LeftToRightMark},
        {"rtlmark", Keyword::RightToLeftMark},

        {"plain", Keyword::Plain},
        {"f", Keyword::Font},
        {"fs", Keyword::FontSize},
        {"b", Keyword::Bold},
        {"i", Keyword::Italic},
        {"ulnone", Keyword::UnderlineNone},
        {"strike", Keyword::Strike},
        {"striked", Keyword::Strike},
        {"cf", Keyword::Color},
        {"highlight", Keyword::Highlight},
        {"cb", Keyword::Highlight},
        {"chcbpat", Keyword::Highlight},
        {"super", Keyword::Superscript},
        {"sub", Keyword::Subscript},
        {"nosupersub", Keyword::NoSuperSub},
        {"up", Keyword::Up},
        {"dn", Keyword::Down},

        {"pard", Keyword::Pard},
        {"ql", Keyword::AlignLeft},
        {"qr", Keyword::AlignRight},
        {"qc", Keyword::AlignCenter},
        {"qj", Keyword::AlignJustify},
        {"qd", Keyword::AlignJustify},
        {"li", Keyword::LeftIndent},
        {"lin", Keyword::LeftIndent},
        {"ri", Keyword::RightIndent},
        {"rin", Keyword::RightIndent},
        {"fi", Keyword::FirstIndent},
        {"sb", Keyword::SpaceBefore},
        {"sa", Keyword::SpaceAfter},
        {"rtlpar", Keyword::RightToLeftParagraph},
        {"ltrpar", Keyword::LeftToRightParagraph},
    };
    // Every underline style shows as plain underline; \ulc is a colour, not a style.
    for (std::string_view word :
         {"ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth", "ulthd",
          "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave"})
        map.emplace(word, Keyword::Underline);
    // Groups whose text is not part of the visible document. Groups written
    // with \* are skipped anyway; these are the ones writers emit without it.
    // \listtext and \pntext are not among them: they hold the bullet or
    // number of a list item, written for readers that do not build lists.
    for (std::string_view word : {"info",
                                  "pict",
                                  "object",
                                  "objdata",
                                  "result",
                                  "header",
                                  "headerl",
                                  "headerr",
                                  "headerf",
                                  "footer",
                                  "footerl",
                                  "footerr",
                                  "footerf",
                                  "footnote",
                                  "pn",
                                  "themedata",
                                  "colorschememapping",
                                  "datastore",
                                  "latentstyles",
                                  "generator",
                                  "xmlnstbl",
                                  "listtable",
                                  "listoverridetable",
                                  "rsidtbl",
                                  "mmathPr",
                                  "fldinst",
                                  "author",
                                  "operator",
                                  "title",
                                  "subject",
                                  "keywords",
                                  "comment",
                                  "doccomm",
                                  "company",
                                  "manager",
                                  "category",
                                  "hlinkbase",
                                  "buptim",
                                  "creatim",
                                  "printim",
                                  "revtim",
                                  "annotation",
                                  "atnid",
                                  "atnauthor",
                                  "atndate",
                                  "atnref",
                                  "atntime",
                                  "atrfstart",
                                  "atrfend",
                                  "bkmkstart",
                                  "bkmkend",
                                  "private",
                                  "revtbl",
                                  "filetbl",
                                  "fontemb",
                                  "fontfile",
                                  "falt",
                                  "panose",
                                  "ftnsep",
                                  "ftnsepc",
                                  "ftncn",
                                  "aftnsep",
                                  "aftnsepc",
                                  "aftncn",
                                  "shp",
                                  "shpinst",
                                  "shppict",
                                  "nonshppict",
                                  "xe",
                                  "tc",
                                  "tcn",
                                  "txe",
                                  "rxe",
                                  "bxe",
                                  "template",
                                  "userprops",
                                  "docvar",
                                  "wgrffmtfilter",
                                  "passwordhash",
                                  "pgdsctbl",
                                  "protusertbl",
                                  "listpicture",
                                  "pnseclvl",
                                  "pntxta",
                                  "pntxtb",
                                  "nonesttables",
                                  "mmath",
                                  "sp",
                                  "sn",
                                  "sv",
                                  "leveltext",
                                  "levelnumbers",
                                  "oleclsid",
                                  "blipuid",
                                  "picprop",
                                  "htmltag",
                                  "mhtmltag"})
        map.emplace(word, Keyword::SkippedDestination);
    return map;
}

} // namespace

Keyword lookupKeyword(std::string_view word)
{
    static const Map map = buildMap();
    const auto it = map.find(word);
    return it == map.end() ? Keyword::Unknown : it->second;
}

} // namespace velunor::rtf
