#pragma once
// Twips (1/1440 inch) to pixels by the screen's logical resolution, so that
// the window keeps its proportions on high-resolution screens.

#include "core/WindowModel.h"

#include <QRect>
#include <QSize>

#include <cmath>

namespace velunor {

class Twips {
public:
    explicit Twips(double logicalDpi) : pixelsPerTwip_(logicalDpi / 1440.0) {}

    int toPixels(double twips) const { return static_cast<int>(std::lround(twips * pixelsPerTwip_)); }
    double toTwips(int pixels) const { return pixels / pixelsPerTwip_; }

    QRect toPixels(const TwipsRect& r) const
    {
        return {toPixels(r.left), toPixels(r.top), toPixels(r.width), toPixels(r.height)};
    }
    TwipsRect toTwips(const QRect& r) const
    {
        return {toTwips(r.x()), toTwips(r.y()), toTwips(r.width()), toTwips(r.height())};
    }
    TwipsSize toTwips(const QSize& s) const { return {toTwips(s.width()), toTwips(s.height())}; }

private:
    double pixelsPerTwip_;
};

} // namespace velunor
