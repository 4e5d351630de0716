#pragma once
// The text view of the window as the program sees it: a rich document with a
// default font, a visible flag and the operations the window needs. The Qt
// layer draws it; `revision` tells it when there is something new to draw.

#include "rtf/RichDocument.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velunor {

class RichTextView {
public:
    // The whole content as plain text: paragraphs joined by CR LF.
    std::string text() const { return document_.plainText(); }
    // Replaces the content; CR LF, CR and LF each end a paragraph.
    void setText(std::string text);
    // Whether text() would be empty, without building it.
    bool isEmpty() const;

    const RichDocument& document() const { return document_; }
    void setDocument(RichDocument document, bool rich);
    // True when the content came from rich text and keeps its own formatting.
    bool isRich() const { return rich_; }
    // Plain content drawn in characters (ASCII art): shown in a fixed-width
    // font and never wrapped, so that its columns stay aligned. New content
    // starts without it.
    bool fixedWidth() const { return fixedWidth_; }
    void setFixedWidth(bool fixed);
    // Plain paragraphs drawn in characters among prose (the rows of a table):
    // shown like fixed-width content while the others wrap. New content
    // starts without them.
    const std::vector<std::size_t>& drawnParagraphs() const { return drawnParagraphs_; }
    void setDrawnParagraphs(std::vector<std::size_t> paragraphs);
    // Plain paragraphs set in from the left as attributions are: a wrapped
    // one stays under its own beginning. New content starts without them.
    const std::vector<std::size_t>& attributionParagraphs() const { return attributionParagraphs_; }
    void setAttributionParagraphs(std::vector<std::size_t> paragraphs);

    const std::string& fontName() const { return fontName_; }
    void setFontName(std::string_view name);
    double fontSize() const { return fontSize_; }
    // Sizes the view cannot show (not above 0, or absurdly large) are refused.
    bool setFontSize(double points);

    bool visible() const { return visible_; }
    void setVisible(bool visible);

    // Selects the whole content; a new content starts with nothing selected.
    void selectAll();
    bool wholeContentSelected() const { return wholeContentSelected_; }

    std::uint64_t revision() const { return revision_; }

    static constexpr double kMaximumFontSize = 1638;

private:
    void changed() { ++revision_; }

    RichDocument document_;
    bool rich_ = false;
    bool fixedWidth_ = false;
    std::vector<std::size_t> drawnParagraphs_;
    std::vector<std::size_t> attributionParagraphs_;
    std::string fontName_ = "Arial";
    double fontSize_ = 10;
    bool visible_ = true;
    bool wholeContentSelected_ = false;
    std::uint64_t revision_ = 0;
};

} // namespace velunor
