#pragma once
// The \colortbl: entries separated by ';'. An entry without components is
// "auto" (the view's colour), as the customary empty first entry is.

#include "rtf/RichDocument.h"

#include <optional>
#include <vector>

namespace velunor::rtf {

class ColorTable {
public:
    void setRed(int value);
    void setGreen(int value);
    void setBlue(int value);
    void endEntry();

    // None for index 0, auto entries and indices past the table.
    std::optional<Rgb> find(int index) const;

private:
    std::vector<std::optional<Rgb>> colors_;
    Rgb pending_;
    bool hasComponent_ = false;
};

} // namespace velunor::rtf
