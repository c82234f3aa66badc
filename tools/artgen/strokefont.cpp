/*
 * Turns text into a filled outline from hand-drawn centre lines. glyphFor builds one character's
 * skeleton in font units, with filled extras such as the dot of the i and spacing tweaks, and
 * outline places the skeletons side by side and strokes them all at once. Spacing is measured on
 * the skeletons' bounding boxes and then widened by the weight and tracking, since the stroke adds
 * half a weight on either side. Characters glyphFor does not know are skipped without leaving
 * space.
 */
#include "strokefont.h"

#include <QPainterPathStroker>
#include <QtMath>

namespace {

constexpr qreal xHeight = 68;
constexpr qreal capHeight = 100;

struct Glyph
{
    QPainterPath centre;
    QPainterPath dots; // filled shapes that a stroke cannot make (the dot of the i)
    qreal leftBearing = 0;  // optical correction, negative pulls the neighbour closer
    qreal rightBearing = 0;
    bool valid = false;
};

QRectF xCircle()
{
    return QRectF(0, -xHeight, xHeight, xHeight);
}

// Qt arc angles are degrees counterclockwise from three o'clock; with move set the arc starts a
// new subpath, otherwise a straight line joins it to the current point.
void arc(QPainterPath &p, const QRectF &r, qreal start, qreal sweep, bool move)
{
    if (move)
        p.arcMoveTo(r, start);
    p.arcTo(r, start, sweep);
}

Glyph glyphFor(QChar ch, qreal weight)
{
    Glyph g;
    g.valid = true;
    QPainterPath &p = g.centre;
    // E.g. weight 10 gives -3.5 units, drawing round letters closer to their neighbours.
    const qreal round = -weight * 0.35; // round sides sit optically further away than stems
    switch (ch.unicode()) {
    case 'o':
        p.addEllipse(xCircle());
        g.leftBearing = g.rightBearing = round;
        break;
    case 'c':
        // Starting at 42 degrees and sweeping 276 leaves an 84 degree opening centred on the
        // right.
        arc(p, xCircle(), 42, 276, true);
        g.leftBearing = round;
        g.rightBearing = -weight * 0.2;
        break;
    case 'e':
        p.moveTo(0, -xHeight / 2);
        p.lineTo(xHeight, -xHeight / 2);
        // The arc starts at 0 degrees, exactly where the bar ends, so bar and bowl form one stroke
        // with a joint instead of an overlap.
        arc(p, xCircle(), 0, 318, false);
        g.leftBearing = round;
        g.rightBearing = -weight * 0.2;
        break;
    case 'a':
        p.addEllipse(xCircle());
        p.moveTo(xHeight, -xHeight);
        p.lineTo(xHeight, 0);
        g.leftBearing = round;
        break;
    case 'd':
        p.addEllipse(xCircle());
        p.moveTo(xHeight, -capHeight);
        p.lineTo(xHeight, 0);
        g.leftBearing = round;
        break;
    case 'g': {
        p.addEllipse(xCircle());
        p.moveTo(xHeight, -xHeight);
        p.lineTo(xHeight, 2);
        const qreal r = xHeight / 2;
        // The hook's circle is centred at (r, 2), the stem's foot, so the arc starts at the stem
        // end and sweeps 155 degrees clockwise below it, reaching y = 36.
        arc(p, QRectF(0, 2 - r, 2 * r, 2 * r), 0, -155, false);
        g.leftBearing = round;
        break;
    }
    case 'u':
        p.moveTo(0, -xHeight);
        p.lineTo(0, -xHeight / 2);
        arc(p, xCircle(), 180, 180, false);
        p.moveTo(xHeight, -xHeight);
        p.lineTo(xHeight, 0);
        break;
    case 'm': {
        const qreal w = 46;
        p.moveTo(0, -xHeight);
        p.lineTo(0, 0);
        p.moveTo(0, -xHeight + w / 2);
        // Each arch starts halfway down its circle (y = -45), rises clockwise over the top and
        // drops to the baseline, giving two 46-unit arches side by side.
        arc(p, QRectF(0, -xHeight, w, w), 180, -180, false);
        p.lineTo(w, 0);
        p.moveTo(w, -xHeight + w / 2);
        arc(p, QRectF(w, -xHeight, w, w), 180, -180, false);
        p.lineTo(2 * w, 0);
        break;
    }
    case 'r':
        p.moveTo(0, -xHeight);
        p.lineTo(0, 0);
        p.moveTo(0, -xHeight + 26);
        arc(p, QRectF(0, -xHeight, 52, 52), 180, -105, false);
        g.rightBearing = -weight * 0.3;
        break;
    case 'l':
        p.moveTo(0, -capHeight);
        p.lineTo(0, 0);
        break;
    case 'i':
        p.moveTo(0, -xHeight);
        p.lineTo(0, 0);
        // A filled disc scaled by weight, so the dot grows with the stroke; it sits 24 units above
        // the x-height.
        g.dots.addEllipse(QPointF(0, -xHeight - 24), weight * 0.62, weight * 0.62);
        break;
    case 't':
        p.moveTo(15, -capHeight + 8);
        p.lineTo(15, 0);
        p.moveTo(0, -xHeight);
        p.lineTo(32, -xHeight);
        g.leftBearing = g.rightBearing = -weight * 0.3;
        break;
    case 'y': {
        const QPointF top(64, -xHeight), tail(20, 32);
        // Finds where the tail line crosses the baseline so the short arm ends exactly on it: t =
        // 68/100 gives meet.x = 64 - 0.68 * 44, about 34.1.
        const qreal t = (0 - top.y()) / (tail.y() - top.y());
        const QPointF meet(top.x() + t * (tail.x() - top.x()), 0);
        p.moveTo(0, -xHeight);
        p.lineTo(meet);
        p.moveTo(top);
        p.lineTo(tail);
        g.leftBearing = g.rightBearing = -weight * 0.5;
        break;
    }
    case 'V':
        p.moveTo(0, -capHeight);
        p.lineTo(42, 0);
        p.lineTo(84, -capHeight);
        g.leftBearing = g.rightBearing = -weight * 0.4;
        break;
    case 'O':
        p.addEllipse(QRectF(0, -capHeight - 2, capHeight + 6, capHeight + 4));
        g.leftBearing = g.rightBearing = round;
        break;
    case 'I':
        p.moveTo(0, -capHeight);
        p.lineTo(0, 0);
        break;
    case 'L':
        p.moveTo(0, -capHeight);
        p.lineTo(0, 0);
        p.lineTo(52, 0);
        g.rightBearing = -weight * 0.5;
        break;
    case 'R':
        p.moveTo(0, 0);
        p.lineTo(0, -capHeight);
        p.lineTo(28, -capHeight);
        arc(p, QRectF(4, -capHeight, 48, 48), 90, -180, false);
        p.lineTo(0, -capHeight + 48);
        p.moveTo(26, -capHeight + 48);
        p.lineTo(56, 0);
        break;
    case 'S': {
        const QRectF upper(6, -capHeight, 46, 46);
        const QRectF lower(2, -capHeight + 46, 54, 54);
        arc(p, upper, 28, 242, true);
        arc(p, lower, 90, -248, false);
        g.leftBearing = g.rightBearing = round;
        break;
    }
    case ' ':
        // A zero-length line gives the space an empty box at the origin, so its width comes only
        // from its bearings and the gap between letters; outline never draws it.
        p.moveTo(0, 0);
        p.lineTo(0, 0);
        g.leftBearing = 10;
        g.rightBearing = 10;
        break;
    default:
        g.valid = false;
        break;
    }
    return g;
}

} // namespace

QPainterPath StrokeFont::outline(const QString &text, qreal weight, qreal tracking)
{
    QPainterPath centre;
    QPainterPath dots;
    qreal pen = 0;
    bool first = true;
    for (const QChar ch : text) {
        const Glyph g = glyphFor(ch, weight);
        if (!g.valid)
            continue;
        const QRectF box = g.centre.boundingRect();
        // The first glyph gets no gap and no left bearing. Between two stems of weight 10 with
        // zero tracking the centre lines end up 10 apart, so the inked edges just touch and
        // tracking is the gap between ink.
        if (!first)
            pen += tracking + weight + g.leftBearing;
        const qreal dx = pen - box.left();
        if (ch != QLatin1Char(' ')) {
            centre.addPath(g.centre.translated(dx, 0));
            dots.addPath(g.dots.translated(dx, 0));
        }
        pen += box.width() + g.rightBearing;
        first = false;
    }

    QPainterPathStroker stroker;
    stroker.setWidth(weight);
    // Flat caps stop stems exactly at their end lines; miter joins keep the corners of V and L
    // sharp while the limit bounds how far they reach.
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::MiterJoin);
    stroker.setMiterLimit(2.2);
    stroker.setCurveThreshold(0.05);
    QPainterPath result = stroker.createStroke(centre);
    result.addPath(dots);
    // Winding fill makes overlapping strokes and dots merge instead of cancelling each other out.
    result.setFillRule(Qt::WindingFill);
    // The stroke reaches half a weight left of the first centre line; shifting by weight / 2 puts
    // the left ink edge at x = 0.
    return result.translated(weight / 2, 0);
}
