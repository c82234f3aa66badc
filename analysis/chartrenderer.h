#pragma once

#include <QColor>
#include <QPoint>
#include <QSize>

#include "chartgeometry.h"

class QImage;
class QPainter;

// What the overlay of one eye depends on: the chart as placed on the display, the map switch,
// the Set procedure's step with the pointer, and the size of the displayed photograph.
struct ChartOverlay
{
    bool rightEye = true;
    ChartWorking chart;
    bool mapShown = false;
    bool setting = false;
    int setStep = 0;
    QPoint pointer;
    QSize displaySize;
};

// Paints what the analysis view shows: the scaled photograph of one eye with the zone chart, the
// previews of the four-click placement and the clock numbers over it. Widget-free; it paints
// onto a QImage canvas so that the page and the tests share the same pixels.
class ChartRenderer
{
public:
    // Repaints `canvas` completely: the photograph at (0, 0), then the overlay. A null canvas is
    // left alone.
    static void repaint(QImage &canvas, const QImage &scaledPhoto, const ChartOverlay &overlay);

    static void drawSomething(QPainter &painter, const ChartOverlay &overlay);
    static void drawCustomMap(QPainter &painter, bool rightEye, QPoint centre, int pupilRadius, int wreathRadius,
                              int irisRadius, float rotation, const QColor &pupilColour, const QColor &wreathColour,
                              const QColor &irisColour);
    static void drawClock(QPainter &painter, QPoint centre, int irisRadius, float rotation, const QColor &colour);
    // The horizontal and vertical through `point` across the displayed area, and, when the chart
    // is turned, the same pair turned with it in a lighter shade.
    static void drawCross_s(QPainter &painter, QPoint point, float rotation, const QColor &colour, QSize area);

    // The circle of radius r about c: the ellipse inscribed in (c - r, c - r, 2r, 2r).
    static void drawCircle(QPainter &painter, QPoint centre, int radius);
};
