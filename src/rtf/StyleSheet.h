#pragma once
// The \stylesheet: style names, kept out of the document text, and the font
// and size each style gives its text, through the styles it is based on.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velunor::rtf {

struct StyleEntry {
    int number = 0;
    std::string name;
    int sizeHalfPoints = 0; // 0: none of its own
    int font = -1;          // -1: none of its own
    int basedOn = -1;       // \sbasedon; -1: none
    bool hidden = false;    // \v
};

// What a style gives its text once the styles it is based on are followed.
struct StyleFormat {
    int sizeHalfPoints = 0; // 0: no style in the chain sets one
    int font = -1;          // -1: no style in the chain sets one
    bool hidden = false;    // a style in the chain hides its text
};

class StyleSheet {
public:
    void setNumber(int number);
    void setSize(int halfPoints);
    void setFont(int font);
    void setBasedOn(int number);
    void setHidden(bool hidden);
    void appendToName(std::string_view utf8);
    void endEntry();

    const std::vector<StyleEntry>& styles() const { return styles_; }

    // The first definition of a number counts; unknown numbers give nothing.
    StyleFormat format(int number) const;

private:
    const StyleEntry* find(int number) const;

    std::vector<StyleEntry> styles_;
    std::unordered_map<int, std::size_t> byNumber_;
    StyleEntry pending_;
    bool open_ = false;
};

} // namespace velunor::rtf
