/*
 * Draws a two-eye zone chart into an image: drawOrganChart fills the background, places one eye in
 * each half of the picture and calls drawEye for each before stroking the R and L marks. drawEye
 * takes each ring's sector bounds from ChartGeometry, fills the sectors whose zone is requested,
 * merges adjacent filled sectors into runs, then draws the chart lines over the fills and a leader
 * to the middle of each run. polar and sector work in degrees counted counterclockwise from the
 * right, with screen y pointing down.
 */
#include "organchart.h"
#include "chartgeometry.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

// The sine is subtracted because screen y grows downward, so 90 degrees points straight up, the
// same convention QPainterPath arcs use.
QPointF polar(QPointF c, double angleDeg, double r)
{
    const double a = qDegreesToRadians(angleDeg);
    return QPointF(c.x() + r * std::cos(a), c.y() - r * std::sin(a));
}

// Ring segment between inner radius r0 and outer radius r1, from angle a0 up to a1.
QPainterPath sector(QPointF c, double r0, double r1, double a0, double a1)
{
    QPainterPath path;
    const QRectF outer(c.x() - r1, c.y() - r1, 2 * r1, 2 * r1);
    const QRectF inner(c.x() - r0, c.y() - r0, 2 * r0, 2 * r0);
    // A full turn cannot be closed by arcing from an angle back to itself, so two circles with
    // odd-even fill give the ring with its inner disc left empty.
    if (a1 - a0 >= 360.0) {
        path.addEllipse(outer);
        path.addEllipse(inner);
        path.setFillRule(Qt::OddEvenFill);
        return path;
    }
    path.arcMoveTo(outer, a0);
    path.arcTo(outer, a0, a1 - a0);
    // arcTo joins the outer arc's end to the inner arc's start with a straight edge, and the
    // negative sweep walks back to a0; closeSubpath adds the other straight edge.
    path.arcTo(inner, a1, -(a1 - a0));
    path.closeSubpath();
    return path;
}

// Letters drawn as strokes: the generator runs without fonts.
void drawLetter(QPainter &p, QChar letter, QPointF topLeft, double h)
{
    // Any letter but R is drawn as an L; at the 18-pixel height used below the glyph is about 11.2
    // pixels wide.
    const double w = h * 0.62;
    QPainterPath path;
    if (letter == QLatin1Char('R')) {
        path.moveTo(topLeft + QPointF(0, h));
        path.lineTo(topLeft);
        path.lineTo(topLeft + QPointF(w * 0.65, 0));
        path.cubicTo(topLeft + QPointF(w * 1.05, 0), topLeft + QPointF(w * 1.05, h * 0.5),
                     topLeft + QPointF(w * 0.65, h * 0.5));
        path.lineTo(topLeft + QPointF(0, h * 0.5));
        path.moveTo(topLeft + QPointF(w * 0.45, h * 0.5));
        path.lineTo(topLeft + QPointF(w, h));
    } else {
        path.moveTo(topLeft);
        path.lineTo(topLeft + QPointF(0, h));
        path.lineTo(topLeft + QPointF(w, h));
    }
    p.drawPath(path);
}

void drawEye(QPainter &p, QPointF c, double I, bool rightEye, const QSet<int> &zones)
{
    const double P = I * 0.22;
    const QList<double> &units = ChartGeometry::ringUnits();
    // Maps a ring boundary to pixels: a unit value of 0 lands on the pupil edge P and 55 on the
    // iris edge I. Ring k lies between boundaries k and k + 1.
    auto radius = [&](int boundary) { return P + (I - P) * units[boundary] / 55.0; };

    QRadialGradient irisFill(c, I);
    irisFill.setColorAt(0.0, QColor(150, 120, 90));
    irisFill.setColorAt(0.35, QColor(176, 160, 138));
    irisFill.setColorAt(0.7, QColor(150, 170, 188));
    irisFill.setColorAt(1.0, QColor(96, 112, 130));
    p.setPen(Qt::NoPen);
    p.setBrush(irisFill);
    p.drawEllipse(c, I, I);

    const QColor hot(222, 60, 32);
    QList<QPair<double, double>> leaders; // angle, outer radius of highlighted sectors
    for (int k = 0; k < ChartGeometry::RingCount; ++k) {
        // Rings are numbered from 1 here. n bounds give n + 1 zone entries: sector j runs from
        // bound j - 1 to bound j, the first from 0 and the last to 360 degrees.
        const ChartGeometry::Sectors &ring = ChartGeometry::sectors(rightEye, k + 1);
        const int n = ring.bounds.size();
        // Highlighted angle runs of this ring; neighbouring sectors (also across 0 degrees) form one
        // run so that a zone split by the chart's seam or by its neighbours gets a single leader.
        QList<QPair<double, double>> runs;
        for (int j = 0; j <= n; ++j) {
            const double a0 = j == 0 ? 0.0 : ring.bounds[j - 1];
            const double a1 = j == n ? 360.0 : ring.bounds[j];
            if (!zones.contains(ring.zones[j]) || a1 <= a0)
                continue;
            p.setPen(Qt::NoPen);
            p.setBrush(hot);
            p.drawPath(sector(c, radius(k), radius(k + 1), a0, a1));
            // A sector starting where the previous filled one ended extends that run.
            if (!runs.isEmpty() && runs.last().second == a0)
                runs.last().second = a1;
            else
                runs.append({a0, a1});
        }
        // Joins a run split by the seam: {0, 20} and {330, 360} become {-30, 20}, whose leader
        // then points at -5 degrees.
        if (runs.size() > 1 && runs.first().first == 0.0 && runs.last().second == 360.0) {
            runs.first().first = runs.last().first - 360.0;
            runs.removeLast();
        }
        // A ring without bounds is one zone covering the whole ring and gets no leader.
        if (n > 0)
            for (const auto &run : runs)
                leaders.append({(run.first + run.second) / 2.0, radius(k + 1)});
    }

    // Chart lines over the fills so that the highlighted sector keeps its borders.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 50, 45, 150), 0.8));
    // Only inner boundaries are thin circles; the pupil and iris edges are drawn heavier below.
    for (int k = 1; k < units.size() - 1; ++k)
        p.drawEllipse(c, radius(k), radius(k));
    for (int k = 0; k < ChartGeometry::RingCount; ++k)
        for (int b : ChartGeometry::sectors(rightEye, k + 1).bounds)
            p.drawLine(polar(c, b, radius(k)), polar(c, b, radius(k + 1)));
    p.setPen(QPen(QColor(40, 34, 30), 1.6));
    p.drawEllipse(c, I, I);
    p.setBrush(QColor(20, 18, 18));
    p.drawEllipse(c, P, P);

    // Thin or narrow sectors are hard to spot: a leader from outside the chart points at them.
    p.setPen(QPen(QColor(150, 30, 20), 1.6));
    p.setBrush(QColor(150, 30, 20));
    for (const auto &l : leaders) {
        const QPointF tip = polar(c, l.first, l.second);
        p.drawLine(polar(c, l.first, I + 11), tip);
        p.drawEllipse(polar(c, l.first, I + 11), 2.6, 2.6);
    }
}

} // namespace

QImage drawOrganChart(const QSet<int> &zones, QSize size)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(QColor(245, 240, 226));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // At the default 480 by 250, I = min(120, 125) - 16 = 104, and a leader dot reaches 104 + 11 +
    // 2.6 = 117.6 pixels from the centre, inside each eye's 120-pixel half-width.
    const double I = std::min(size.width() / 4.0, size.height() / 2.0) - 16;
    const QPointF right(size.width() * 0.25, size.height() / 2.0);
    const QPointF left(size.width() * 0.75, size.height() / 2.0);
    drawEye(p, right, I, true, zones);
    drawEye(p, left, I, false, zones);
    p.setPen(QPen(QColor(70, 60, 50), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // drawEye leaves a filled brush set, which would otherwise fill the letter paths.
    p.setBrush(Qt::NoBrush);
    drawLetter(p, QLatin1Char('R'), QPointF(8, 8), 18);
    drawLetter(p, QLatin1Char('L'), QPointF(size.width() - 20, 8), 18);
    return img;
}
