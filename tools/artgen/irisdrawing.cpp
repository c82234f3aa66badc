/*
 * Paints the eye motifs with QPainter: a layered iris, an almond eye outline, and a chart overlay
 * of dashed rings and clock ticks. paintIris paints its layers back to front (gradient body,
 * fibres and crypts, dark rim, wreath rings, pupil, highlights), so each later layer covers the
 * earlier ones. Every random value comes from one Sequence seeded by the caller and drawn in a
 * fixed order, so a seed reproduces the same picture, and adding or moving a draw shifts all later
 * values. Both painting functions wrap their work in save and restore, so the caller's painter
 * state is left as it was.
 */
#include "irisdrawing.h"

#include "palette.h"

#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

namespace {

// A fixed linear congruential sequence: the fibres must not change between builds or machines.
class Sequence
{
public:
    // Mixes the seed before the first step, so seed 0 does not start from a zero state and
    // neighbouring seeds start far apart.
    explicit Sequence(quint32 seed) : state(seed * 2654435761u + 1013904223u) {}
    qreal next()
    {
        state = state * 1664525u + 1013904223u;
        // Unsigned arithmetic wraps modulo 2^32 the same way on every platform; the top 24 bits
        // divided by 2^24 give a value in [0, 1) that never reaches 1.
        return (state >> 8) / qreal(1u << 24);
    }
    qreal between(qreal lo, qreal hi) { return lo + (hi - lo) * next(); }

private:
    quint32 state;
};

// Angles run counterclockwise in radians; y is subtracted because screen y grows downwards, so
// pi/2 points straight up.
QPointF polar(QPointF c, qreal r, qreal angle)
{
    return QPointF(c.x() + r * qCos(angle), c.y() - r * qSin(angle));
}

// Both sine frequencies are whole numbers, so the outline closes at 2 pi without a step; the
// radius stays within r(1 ± 1.6 depth), e.g. at most 1.056 r for depth 0.035.
QPainterPath wavyRing(QPointF c, qreal r, qreal depth, int waves, qreal phase)
{
    QPainterPath p;
    const int steps = 360;
    for (int i = 0; i <= steps; ++i) {
        const qreal a = 2 * M_PI * i / steps;
        const qreal rr = r * (1 + depth * qSin(waves * a + phase) + depth * 0.6 * qSin((2 * waves + 3) * a + 2 * phase));
        if (i == 0)
            p.moveTo(polar(c, rr, a));
        else
            p.lineTo(polar(c, rr, a));
    }
    p.closeSubpath();
    return p;
}

} // namespace

void IrisDrawing::paintIris(QPainter &painter, QPointF c, qreal R, quint32 seed)
{
    using namespace Palette;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    const qreal pupilR = R * 0.30;
    const qreal wreathR = R * 0.52;

    // Amber is held out to 0.34 R, so the area under the pupil and its halo (out to 0.336 R) is
    // one flat colour.
    QRadialGradient body(c, R);
    body.setColorAt(0.0, irisAmber());
    body.setColorAt(0.34, irisAmber());
    body.setColorAt(0.50, irisHoney());
    body.setColorAt(0.62, irisOlive());
    body.setColorAt(0.86, irisSage());
    body.setColorAt(1.0, irisDeep());
    painter.setBrush(body);
    painter.drawEllipse(c, R, R);

    QPainterPath irisClip;
    irisClip.addEllipse(c, R, R);
    // The clip lasts until the final restore, so fibres, crypts, wreath and highlights all stay
    // inside the disc; intersecting keeps any clip the caller already set.
    painter.setClipPath(irisClip, Qt::IntersectClip);

    Sequence seq(seed);
    const int fibres = 150;
    for (int i = 0; i < fibres; ++i) {
        // Each fibre keeps its own slot of 2 pi / 150 and is jittered by at most 0.3 of it, so
        // neighbouring fibres never swap order.
        const qreal a = 2 * M_PI * (i + seq.between(-0.3, 0.3)) / fibres;
        const qreal bend = seq.between(-0.06, 0.06);
        const qreal r0 = pupilR * seq.between(1.02, 1.25);
        const qreal r1 = R * seq.between(0.80, 0.98);
        QPainterPath f;
        f.moveTo(polar(c, r0, a));
        f.quadTo(polar(c, (r0 + r1) / 2, a + bend), polar(c, r1, a + bend * 0.4));
        const bool light = (i % 2) == 0;
        QColor col = light ? QColor(0xF6, 0xE7, 0xA6) : irisDeep();
        col.setAlpha(light ? int(seq.between(50, 120)) : int(seq.between(40, 90)));
        painter.strokePath(f, QPen(col, R * seq.between(0.006, 0.014), Qt::SolidLine, Qt::RoundCap));
    }

    // A few darker crypts between the wreath and the rim give the iris its depth.
    for (int i = 0; i < 14; ++i) {
        const qreal a = seq.between(0, 2 * M_PI);
        const qreal r = R * seq.between(0.60, 0.80);
        const QPointF p = polar(c, r, a);
        painter.save();
        painter.translate(p);
        // QPainter rotates clockwise on screen while polar angles run counterclockwise, so the
        // negated angle lays each crypt's long axis along its radius.
        painter.rotate(-qRadiansToDegrees(a));
        painter.setBrush(withAlpha(irisDeep(), 70));
        painter.drawEllipse(QPointF(0, 0), R * seq.between(0.05, 0.09), R * seq.between(0.015, 0.028));
        painter.restore();
    }

    QRadialGradient rim(c, R);
    rim.setColorAt(0.0, QColor(0, 0, 0, 0));
    rim.setColorAt(0.84, QColor(0, 0, 0, 0));
    rim.setColorAt(1.0, withAlpha(QColor(0x1F, 0x2B, 0x24), 210));
    painter.setBrush(rim);
    painter.drawEllipse(c, R, R);

    // Eleven and thirteen waves with separate random phases, the second ring 4 percent further
    // out, so the two strokes do not line up.
    painter.strokePath(wavyRing(c, wreathR, 0.035, 11, seq.between(0, 6)),
                       QPen(withAlpha(QColor(0xF7, 0xE3, 0x92), 150), R * 0.02, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
    painter.strokePath(wavyRing(c, wreathR * 1.04, 0.03, 13, seq.between(0, 6)),
                       QPen(withAlpha(QColor(0x7A, 0x55, 0x1E), 110), R * 0.012));

    QRadialGradient pupilShade(c, pupilR * 1.12);
    pupilShade.setColorAt(0.0, QColor(0x23, 0x24, 0x1C));
    pupilShade.setColorAt(0.88, pupil());
    pupilShade.setColorAt(1.0, withAlpha(pupil(), 0));
    painter.setBrush(pupilShade);
    painter.drawEllipse(c, pupilR * 1.12, pupilR * 1.12);
    painter.setBrush(pupil());
    painter.drawEllipse(c, pupilR, pupilR);
    // Fixed phase, not drawn from seq, so this ring consumes no random values.
    painter.strokePath(wavyRing(c, pupilR * 1.03, 0.02, 24, 0.0),
                       QPen(withAlpha(QColor(0x6B, 0x46, 0x18), 200), R * 0.018));

    // The main highlight's far edge lies about 0.61 R from the centre (0.45 R offset plus 0.16 R
    // radius), inside the clip.
    const QPointF glint = c + QPointF(-R * 0.30, -R * 0.34);
    QRadialGradient shine(glint, R * 0.16);
    shine.setColorAt(0.0, QColor(255, 255, 255, 235));
    shine.setColorAt(0.45, QColor(255, 255, 250, 150));
    shine.setColorAt(1.0, QColor(255, 255, 250, 0));
    painter.setBrush(shine);
    painter.drawEllipse(glint, R * 0.16, R * 0.16);
    const QPointF glint2 = c + QPointF(R * 0.22, R * 0.26);
    QRadialGradient shine2(glint2, R * 0.06);
    shine2.setColorAt(0.0, QColor(255, 255, 255, 150));
    shine2.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setBrush(shine2);
    painter.drawEllipse(glint2, R * 0.06, R * 0.06);

    painter.restore();
}

QPainterPath IrisDrawing::eyeOpening(QPointF c, qreal width, qreal upper, qreal lower)
{
    // A cubic whose two control points share one height peaks at three quarters of that height.
    const QPointF left(c.x() - width / 2, c.y());
    const QPointF right(c.x() + width / 2, c.y());
    QPainterPath p;
    p.moveTo(left);
    // Dividing by 0.75 makes the lid peak at exactly `upper`: for upper 30 the control points sit
    // 40 above the centre line.
    p.cubicTo(QPointF(c.x() - width * 0.22, c.y() - upper / 0.75), QPointF(c.x() + width * 0.22, c.y() - upper / 0.75),
              right);
    p.cubicTo(QPointF(c.x() + width * 0.20, c.y() + lower / 0.75), QPointF(c.x() - width * 0.20, c.y() + lower / 0.75),
              left);
    p.closeSubpath();
    return p;
}

// Draws outlines only and reaches out to 1.30 R from the centre, so the picture needs margin
// beyond the iris; opacity scales every stroke.
void IrisDrawing::paintChartHint(QPainter &painter, QPointF c, qreal R, qreal opacity)
{
    using namespace Palette;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity);
    painter.setBrush(Qt::NoBrush);

    QPen ring(withAlpha(QColor(0xFB, 0xF3, 0xC8), 120), qMax(1.0, R * 0.006));
    ring.setDashPattern({ 3, 4 });
    painter.setPen(ring);
    for (const qreal f : { 0.42, 0.62, 0.74, 0.88 })
        painter.drawEllipse(c, R * f, R * f);

    const qreal dial = R * 1.10;
    painter.setPen(QPen(bronze(), qMax(1.0, R * 0.008)));
    painter.drawEllipse(c, dial, dial);
    painter.drawEllipse(c, R * 1.30, R * 1.30);
    // Ticks start 0.02 R outside the 1.10 R dial; every fifth is a long ink hour tick reaching
    // 1.24 R, inside the outer circle at 1.30 R.
    for (int i = 0; i < 60; ++i) {
        const qreal a = 2 * M_PI * i / 60;
        const bool hour = i % 5 == 0;
        const qreal len = hour ? R * 0.12 : R * 0.05;
        painter.setPen(QPen(hour ? ink() : bronze(), hour ? qMax(1.5, R * 0.014) : qMax(1.0, R * 0.007),
                            Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(polar(c, dial + R * 0.02, a), polar(c, dial + R * 0.02 + len, a));
    }
    painter.restore();
}
