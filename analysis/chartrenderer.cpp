/*
 * Paints one eye's analysis view onto a QImage. `repaint` lays down the scaled photograph and
 * hands the painter to `drawSomething`, which reads the `ChartOverlay` and picks either a preview
 * of the four-click placement or the full zone chart. `drawCustomMap` draws the rings and sector
 * spokes, taking ring radii, spans, sector bounds and the polar-to-screen rule from
 * `ChartGeometry`. `drawClock` and `drawCross_s` add the clock numbers and the cross. Everything
 * drawn comes from the overlay and the photograph passed in; no state is kept between calls.
 */
#include "chartrenderer.h"

#include <QImage>
#include <QPainter>

#include <cmath>

namespace {

QColor lighter(const QColor &colour)
{
    // Qt's factor 150 returns a colour 50% brighter; it marks the inner ring lines, the spokes and
    // the turned cross.
    return colour.lighter(150);
}

} // namespace

void ChartRenderer::repaint(QImage &canvas, const QImage &scaledPhoto, const ChartOverlay &overlay)
{
    if (canvas.isNull())
        return;
    QPainter painter(&canvas);
    // An opaque photograph of the canvas's size covers every pixel: clearing first would only be
    // overwritten, and copying it in is cheaper than blending. The pixels are the same either way.
    const bool covers = !scaledPhoto.hasAlphaChannel() && scaledPhoto.size() == canvas.size();
    if (covers) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(0, 0, scaledPhoto);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    } else {
        // With Source mode, the transparent fill replaces the old pixels; under SourceOver it
        // would change nothing. The mode goes back to SourceOver so that the photograph and the
        // overlay blend.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(canvas.rect(), Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (!scaledPhoto.isNull())
            painter.drawImage(0, 0, scaledPhoto);
    }
    drawSomething(painter, overlay);
    painter.end();
}

void ChartRenderer::drawSomething(QPainter &painter, const ChartOverlay &overlay)
{
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    const ChartWorking &c = overlay.chart;
    const bool right = overlay.rightEye;

    // In steps 2 to 4 the pointer's distance from the placed centre previews the radius the next
    // click sets. A step outside 1..4 falls through to the ordinary chart.
    if (overlay.setting && overlay.setStep >= 1 && overlay.setStep <= 4) {
        const int x = ChartGeometry::distance(c.centre, overlay.pointer);
        if (overlay.setStep == 1) {
            drawCross_s(painter, overlay.pointer, c.rotation, Qt::red, overlay.displaySize);
            return;
        }
        drawCross_s(painter, c.centre, c.rotation, Qt::red, overlay.displaySize);
        switch (overlay.setStep) {
        case 2:
            if (overlay.mapShown) {
                // Passing the same radius as pupil, wreath and iris makes `drawCustomMap` stop
                // after the pupil circle, because the wreath does not exceed it.
                drawCustomMap(painter, right, c.centre, x, x, x, c.rotation, Qt::green, Qt::green, Qt::green);
            } else {
                painter.setPen(QColor(Qt::green));
                drawCircle(painter, c.centre, x);
            }
            break;
        case 3:
            if (overlay.mapShown) {
                // The wreath and the iris are both the pointer distance, so only the inner two
                // rings and their spokes appear.
                drawCustomMap(painter, right, c.centre, c.pupil, x, x, c.rotation, Qt::green, Qt::yellow, Qt::yellow);
            } else {
                painter.setPen(QColor(Qt::green));
                drawCircle(painter, c.centre, c.pupil);
                if (c.pupil < x) {
                    painter.setPen(QColor(Qt::yellow));
                    drawCircle(painter, c.centre, x);
                }
            }
            break;
        case 4:
            if (overlay.mapShown) {
                drawCustomMap(painter, right, c.centre, c.pupil, c.wreath, x, c.rotation, Qt::green, Qt::yellow,
                              Qt::blue);
            } else {
                painter.setPen(QColor(Qt::green));
                drawCircle(painter, c.centre, c.pupil);
                painter.setPen(QColor(Qt::yellow));
                drawCircle(painter, c.centre, c.wreath);
                if (c.wreath < x) {
                    painter.setPen(QColor(Qt::blue));
                    drawCircle(painter, c.centre, x);
                }
            }
            break;
        default:
            break;
        }
        return;
    }
    // Outside the Set procedure nothing is drawn over the photograph unless the map is switched
    // on.
    if (overlay.mapShown)
        drawCustomMap(painter, right, c.centre, c.pupil, c.wreath, c.iris, c.rotation, Qt::green, Qt::yellow, Qt::blue);
}

void ChartRenderer::drawCustomMap(QPainter &painter, bool rightEye, QPoint centre, int pupilRadius, int wreathRadius,
                                  int irisRadius, float rotation, const QColor &pupilColour,
                                  const QColor &wreathColour, const QColor &irisColour)
{
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pupilColour);
    drawCircle(painter, centre, pupilRadius);
    // A wreath at or inside the pupil leaves no band for rings, so only the pupil circle is shown.
    if (wreathRadius <= pupilRadius)
        return;
    painter.setPen(wreathColour);
    drawCircle(painter, centre, wreathRadius);

    const ChartGeometry::Radii r = ChartGeometry::radii(pupilRadius, wreathRadius, irisRadius);
    painter.setPen(lighter(wreathColour));
    drawCircle(painter, centre, r.ring1);
    drawCircle(painter, centre, r.wreathRing);

    // Rings 5 to 8, the iris circle, the clock and the spokes of rings 3 to 8 all need an iris
    // beyond the wreath.
    const bool outer = irisRadius > wreathRadius;
    if (outer) {
        painter.setPen(lighter(irisColour));
        for (int radius : {r.ring5, r.ring6, r.ring7, r.ring8})
            drawCircle(painter, centre, radius);
        painter.setPen(irisColour);
        drawCircle(painter, centre, irisRadius);
        drawClock(painter, centre, irisRadius, rotation, irisColour);
    }

    for (int ring = 1; ring <= ChartGeometry::RingCount; ++ring) {
        if (ring >= 3 && !outer)
            break;
        painter.setPen(ring <= 2 ? lighter(wreathColour) : lighter(irisColour));
        const QPair<int, int> span = ChartGeometry::ringSpan(r, ring);
        for (int bound : ChartGeometry::sectors(rightEye, ring).bounds) {
            // The sector lines turn with the chart. For example, bound 350 with rotation 20 gives
            // 370, which is normalised to 10.
            const float theta = float(ChartGeometry::normalised(double(bound) + double(rotation)));
            // Each spoke runs only across its own ring, from the ring's inner radius to its outer
            // radius.
            painter.drawLine(ChartGeometry::ToPoint(centre, theta, span.first),
                             ChartGeometry::ToPoint(centre, theta, span.second));
        }
    }
}

void ChartRenderer::drawClock(QPainter &painter, QPoint centre, int irisRadius, float rotation, const QColor &colour)
{
    // Label i sits at 30·i degrees counter-clockwise from 3 o'clock. So i = 0 is "3" and i = 3, at
    // 90 degrees (the top), is "12".
    static const char *const labels[] = {"3", "2", "1", "12", "11", "10", "9", "8", "7", "6", "5", "4"};
    QFont font = painter.font();
    font.setPixelSize(24);
    painter.setFont(font);
    painter.setPen(colour);
    // The numbers sit 10 pixels outside the iris circle.
    const int radius = irisRadius + 10;
    for (int i = 0; i < 12; ++i) {
        const double raw = 30.0 * i + double(rotation);
        QPoint at = ChartGeometry::ToPoint(centre, float(ChartGeometry::normalised(raw)), radius);
        // The base line starts at the point: labels on the left half are pulled left and those on
        // the lower half pushed down so that they sit outside the circle.
        if (raw > 90 && raw < 270)
            at.rx() -= 20;
        // The lower-half test also uses the unnormalised angle, shifting the label by 20 pixels.
        if (raw > 180 && raw < 360)
            at.ry() += 20;
        painter.drawText(at, QString::fromLatin1(labels[i]));
    }
}

void ChartRenderer::drawCross_s(QPainter &painter, QPoint point, float rotation, const QColor &colour, QSize area)
{
    const int x = point.x();
    const int y = point.y();
    const int w = area.width();
    const int h = area.height();
    if (rotation != 0.0f) {
        // `t` is the tangent of the rotation in radians; the constant is 2π. At 45 degrees, t = 1,
        // so the left end sits x pixels lower and the right end w − x pixels higher. The line
        // rises to the right, which is counter-clockwise on screen.
        const float t = std::tan(float(double(rotation) * 6.28318530718 / 360.0));
        painter.setPen(lighter(colour));
        painter.drawLine(QPoint(0, y + int(float(x) * t)), QPoint(w, y - int(float(w - x) * t)));
        painter.drawLine(QPoint(x - int(float(y) * t), 0), QPoint(x + int(float(h - y) * t), h));
    }
    // The unturned pair is drawn last, in the full colour, so it stays on top of the lighter
    // turned pair.
    painter.setPen(colour);
    painter.drawLine(QPoint(0, y), QPoint(w, y));
    painter.drawLine(QPoint(x, 0), QPoint(x, h));
}

void ChartRenderer::drawCircle(QPainter &painter, QPoint centre, int radius)
{
    painter.drawEllipse(QRect(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius));
}
