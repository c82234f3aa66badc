#pragma once

#include <QBrush>
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPen>

// The application icon of the desktop menu and the window: the eye of the practice logo on a
// rounded tile. It is described once as a list of shapes on a 256-unit grid, and that list is
// both painted into the PNG sizes of the icon theme and written out as the scalable SVG, so the
// two can never drift apart.
class AppIcon
{
public:
    struct Shape
    {
        QPainterPath path;
        QBrush brush = Qt::NoBrush; // a colour or a gradient in grid coordinates
        QPen pen = Qt::NoPen;       // solid colours only
        bool insideEye = false;     // clipped to the eye opening
        bool detail = false;        // left out of the smallest sizes, where it would only blur
    };

    static constexpr int grid = 256;

    static QList<Shape> shapes();
    static QPainterPath eyeOpening();

    // The icon painted at `size` x `size` pixels.
    static QImage render(int size);
    // The icon as an SVG document.
    static QByteArray svg();
};
