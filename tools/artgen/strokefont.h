#pragma once

#include <QPainterPath>
#include <QString>

// A small geometric monoline alphabet, drawn as centre lines and stroked on demand. The artwork
// letters its names with it instead of a system font so that the pictures come out the same on
// every machine, whatever fonts happen to be installed.
//
// Units: baseline at y = 0, capitals and ascenders 100 units high (y = -100), x-height 68.
class StrokeFont
{
public:
    // Filled outline of the text with its left ink edge at x = 0. `weight` is the stroke width and
    // `tracking` the extra space between letters, both in units. Characters without a glyph are left out.
    static QPainterPath outline(const QString &text, qreal weight, qreal tracking);
};
