#include "rtf/StyleSheet.h"

#include "rtf/EntryName.h"

namespace velunor::rtf {

void StyleSheet::setNumber(int number)
{
    pending_.number = number;
    open_ = true;
}

void StyleSheet::appendToName(std::string_view utf8)
{
    pending_.name += utf8;
    open_ = true;
}

void StyleSheet::endEntry()
{
    if (!open_)
        return;
    std::string& name = pending_.name;
    trimBlanks(name);
    if (!name.empty())
        styles_.push_back(std::move(pending_));
    pending_ = StyleEntry{};
    open_ = false;
}

} // namespace velunor::rtf
