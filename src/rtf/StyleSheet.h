#pragma once
// Style names from the \stylesheet. They are read so that they stay out of
// the document text; nothing in the view applies styles.

#include <string>
#include <string_view>
#include <vector>

namespace velunor::rtf {

struct StyleEntry {
    int number = 0;
    std::string name;
};

class StyleSheet {
public:
    void setNumber(int number);
    void appendToName(std::string_view utf8);
    void endEntry();

    const std::vector<StyleEntry>& styles() const { return styles_; }

private:
    std::vector<StyleEntry> styles_;
    StyleEntry pending_;
    bool open_ = false;
};

} // namespace velunor::rtf
