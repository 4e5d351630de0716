#include "rtf/ColorTable.h"

#include <algorithm>

namespace velunor::rtf {
namespace {

std::uint8_t component(int value)
{
    return static_cast<std::uint8_t>(std::clamp(value, 0, 255));
}

} // namespace

void ColorTable::setRed(int value)
{
    pending_.red = component(value);
    hasComponent_ = true;
}

void ColorTable::setGreen(int value)
{
    pending_.green = component(value);
    hasComponent_ = true;
}

void ColorTable::setBlue(int value)
{
    pending_.blue = component(value);
    hasComponent_ = true;
}

void ColorTable::endEntry()
{
    colors_.push_back(hasComponent_ ? std::optional<Rgb>(pending_) : std::nullopt);
    pending_ = Rgb{};
    hasComponent_ = false;
}

std::optional<Rgb> ColorTable::find(int index) const
{
    if (index <= 0 || static_cast<std::size_t>(index) >= colors_.size())
        return std::nullopt;
    return colors_[static_cast<std::size_t>(index)];
}

} // namespace velunor::rtf
