/*
 * Paints the program's bitmap pictures from code rather than from stored files. pictures() maps
 * each resource path to a function that builds one QImage, names() lists those paths, and render()
 * runs the matching function, or returns a null image for an unknown name. Each picture draws in
 * its own pixel coordinates on a canvas() image. It uses shared helpers: lettering() builds text
 * outlines through StrokeFont, paintEmblemEye() draws the logo eye, and IrisDrawing draws the iris
 * and eye shapes. The only state kept between calls is the static table in pictures(), which is
 * built on first use.
 */
#include "artwork.h"

#include "irisdrawing.h"
#include "palette.h"
#include "strokefont.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QRadialGradient>
#include <QtMath>

#include <functional>
#include <map>

using namespace Palette;

namespace {

// Logos and icons sit on the page's own colour, so they keep a transparent background; pictures
// that fill their frame are opaque, which also keeps their copies in the data folder small.
QImage canvas(int w, int h, bool opaque = false)
{
    // Format_RGB32 has no alpha channel, so opaque pictures are filled with the page colour
    // instead of transparency.
    QImage image(w, h, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(opaque ? QColor(Palette::beige()) : QColor(Qt::transparent));
    // A fixed resolution keeps the files identical whatever screen the build machine reports.
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    return image;
}

// Lettering with its baseline at anchor.y(), scaled so that capitals are `capHeight` pixels high
// but never wider than `maxWidth`; it starts at anchor.x(), or is centred on it.
QPainterPath lettering(const QString &text, qreal capHeight, qreal weight, qreal tracking, QPointF anchor,
                       bool centred, qreal maxWidth = 1e9)
{
    // Going by the capHeight/100 scale, the outline's capitals are 100 units high before scaling.
    const QPainterPath units = StrokeFont::outline(text, weight, tracking);
    const qreal unitsWidth = units.boundingRect().width();
    // Takes the smaller of the cap-height scale and the width limit. For capHeight 84 the scale is
    // 0.84, but a 600-unit outline with maxWidth 440 drops it to 0.733. An empty outline has width
    // 0, the quotient is infinite and the cap scale wins; with the default maxWidth the width
    // limit never applies.
    const qreal s = qMin(capHeight / 100.0, maxWidth / unitsWidth);
    const qreal w = unitsWidth * s;
    QTransform t;
    // QTransform applies the scale first and the translation second when mapping. The outline is
    // scaled about its own origin and then moved, so that origin lands on the anchor, or half the
    // scaled width left of it when centred.
    t.translate(centred ? anchor.x() - w / 2 : anchor.x(), anchor.y());
    t.scale(s, s);
    return t.map(units);
}

QLinearGradient inkGradient(const QRectF &r)
{
    // The gradient runs top to bottom over the given rect, so lettering goes from the soft ink at
    // the top to the full ink at the bottom.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, inkSoft());
    g.setColorAt(1.0, ink());
    return g;
}

// The eye of the logos: ivory eyeball, hazel iris and a drawn lid line, with a crease above.
void paintEmblemEye(QPainter &p, QPointF c, qreal width, quint32 seed)
{
    // All proportions follow width: at 380 the lid openings are 102.6 and 87.4 and the iris radius
    // is 85.5.
    const qreal upper = width * 0.27;
    const qreal lower = width * 0.23;
    const qreal irisR = width * 0.225;
    const QPainterPath opening = IrisDrawing::eyeOpening(c, width, upper, lower);

    // save() and restore() keep the antialiasing, clip, pen and brush set here from leaking into
    // the caller's painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient white(c, width / 2);
    white.setColorAt(0.0, QColor(0xFF, 0xFE, 0xF4));
    white.setColorAt(0.7, QColor(0xF8, 0xF3, 0xDD));
    white.setColorAt(1.0, QColor(0xE4, 0xDB, 0xB2));
    p.setPen(Qt::NoPen);
    p.setBrush(white);
    p.drawPath(opening);

    // The iris and the lid shade are clipped to the opening so they stop at the lid edge.
    p.setClipPath(opening);
    IrisDrawing::paintIris(p, c + QPointF(0, width * 0.01), irisR, seed);
    // The upper lid casts a soft shadow over the top of the eyeball.
    QLinearGradient shade(c - QPointF(0, upper), c);
    shade.setColorAt(0.0, withAlpha(ink(), 90));
    shade.setColorAt(0.45, withAlpha(ink(), 0));
    p.setBrush(shade);
    p.drawPath(opening);
    // Clipping is switched off before the lids, whose strokes straddle the opening's border; with
    // the clip still on, their outer halves would be cut off.
    p.setClipping(false);

    const QPointF left(c.x() - width / 2, c.y());
    const QPointF right(c.x() + width / 2, c.y());
    QPainterPath upperLid;
    upperLid.moveTo(left);
    // These are the same control proportions as the icon's lids, which put the apex exactly
    // `upper` above the centre.
    upperLid.cubicTo(QPointF(c.x() - width * 0.22, c.y() - upper / 0.75),
                     QPointF(c.x() + width * 0.22, c.y() - upper / 0.75), right);
    QPainterPath lowerLid;
    lowerLid.moveTo(right);
    lowerLid.cubicTo(QPointF(c.x() + width * 0.20, c.y() + lower / 0.75),
                     QPointF(c.x() - width * 0.20, c.y() + lower / 0.75), left);
    p.setBrush(Qt::NoBrush);
    // Line widths scale with the eye: 9.88 pixels for the upper lid at width 380.
    p.setPen(QPen(ink(), width * 0.026, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(upperLid);
    p.setPen(QPen(inkSoft(), width * 0.014, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(lowerLid);

    QPainterPath crease;
    // The crease is wider than in the icon (0.36 against 0.34 of the width) and sits a little
    // lower.
    crease.moveTo(c.x() - width * 0.36, c.y() - upper * 0.95);
    crease.cubicTo(QPointF(c.x() - width * 0.16, c.y() - upper * 1.5), QPointF(c.x() + width * 0.16, c.y() - upper * 1.5),
                   QPointF(c.x() + width * 0.36, c.y() - upper * 0.95));
    p.setPen(QPen(bronze(), width * 0.012, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(crease);
    p.restore();
}

// The gradient spans the outline's own bounds, so text of any size runs the full range from top to
// bottom.
void fillLettering(QPainter &p, const QPainterPath &text)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(inkGradient(text.boundingRect()));
    p.drawPath(text);
    p.restore();
}

QImage velumoLogo()
{
    // Transparent 600 × 400 canvas: the eye above, with the word centred under it on x 300 and its
    // baseline at y 374. The 440 limit leaves at least 80 pixels at each side.
    QImage image = canvas(600, 400);
    QPainter p(&image);
    paintEmblemEye(p, QPointF(300, 162), 380, 7);
    const QPainterPath word = lettering(QStringLiteral("Velumo"), 84, 13, 22, QPointF(300, 374), true, 440);
    fillLettering(p, word);
    return image;
}

QImage velumo600()
{
    QImage image = canvas(600, 240);
    QPainter p(&image);
    // The same seed value, 7, is passed here and in the stacked logo above.
    paintEmblemEye(p, QPointF(122, 128), 204, 7);
    const qreal left = 252;
    // Limiting the width to 600 − 16 − 252 = 332 keeps the word at least 16 pixels from the right
    // edge.
    const QPainterPath word = lettering(QStringLiteral("Velumo"), 84, 12, 22, QPointF(left, 158), false, 600 - 16 - left);
    fillLettering(p, word);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(darkKhaki(), 3, Qt::SolidLine, Qt::RoundCap));
    // The rule runs 28 pixels below the baseline, from just after the text's start to the
    // outline's actual right edge, so it matches the word's drawn length.
    p.drawLine(QPointF(left + 2, 186), QPointF(word.boundingRect().right(), 186));
    return image;
}

QImage welcome()
{
    // Drawn on a 1200 x 560 grid and scaled down: the picture is decoded at every start, so it is
    // kept no larger than the home page shows it well.
    QImage image = canvas(960, 448);
    QPainter p(&image);
    // Everything below uses the 1200 × 560 grid; 0.8 maps it onto the 960 × 448 canvas.
    p.scale(0.8, 0.8);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(300, 280);
    const qreal R = 168;

    // The glow's gradient radius equals the disc's radius (1.6R ≈ 269), so its alpha reaches zero
    // exactly at the disc's edge.
    QRadialGradient glow(c, R * 1.6);
    glow.setColorAt(0.0, withAlpha(hoverGold(), 170));
    glow.setColorAt(0.55, withAlpha(paleGoldenrod(), 140));
    glow.setColorAt(1.0, withAlpha(paleGoldenrod(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, R * 1.6, R * 1.6);

    // The chart hint is painted first so the iris covers it.
    IrisDrawing::paintChartHint(p, c, R, 1.0);
    IrisDrawing::paintIris(p, c, R, 11);

    const qreal textLeft = 600;
    const qreal textWidth = 500;
    // The 500-unit limit keeps the name between x 600 and at most x 1100 of the 1200 grid.
    const QPainterPath name =
        lettering(QStringLiteral("Oculora"), 140, 8.5, 14, QPointF(textLeft, 262), false, textWidth);
    fillLettering(p, name);
    // The rule and the dot take their end from the drawn name, so they follow its real width after
    // the width limit.
    const qreal nameRight = name.boundingRect().right();
    p.setPen(QPen(darkKhaki(), 3, Qt::SolidLine, Qt::RoundCap));
    // The line stops 22 units short of the name's right edge and the dot is centred 6 short with
    // radius 5, which leaves a gap between them.
    p.drawLine(QPointF(textLeft + 4, 302), QPointF(nameRight - 22, 302));
    p.setPen(Qt::NoPen);
    p.setBrush(gold());
    p.drawEllipse(QPointF(nameRight - 6, 302), 5, 5);
    // The subtitle may be no wider than the name's span minus 2, so it never runs past the name.
    const QPainterPath sub = lettering(QStringLiteral("Iridology Suit"), 44, 11, 40, QPointF(textLeft + 2, 370),
                                       false, nameRight - textLeft - 2);
    p.setBrush(bronze());
    p.drawPath(sub);
    return image;
}

QImage irisPlaceholder(bool right)
{
    // An opaque 400 × 400 canvas; the radial background then covers all of it.
    QImage image = canvas(400, 400, true);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient bg(QPointF(200, 190), 280);
    bg.setColorAt(0.0, QColor(0xFC, 0xFB, 0xEE));
    bg.setColorAt(1.0, QColor(0xEC, 0xE9, 0xC8));
    p.fillRect(image.rect(), bg);

    const QPointF c(200, 178);
    const qreal width = 320;
    const QPainterPath opening = IrisDrawing::eyeOpening(c, width, 92, 80);
    QPen outline(darkKhaki(), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(outline);
    p.setBrush(withAlpha(QColor(0xFF, 0xFE, 0xF6), 200));
    // The opening is filled semi-transparent and outlined now; the outline is stroked again after
    // the clipped iris.
    p.drawPath(opening);

    // The inner corner of the eye points to the nose: on the viewer's right for the right eye.
    const qreal nasal = right ? 1 : -1;
    QPainterPath caruncle;
    // The corner sits 16 pixels inside the eye's end: x 344 for the right eye and x 56 for the
    // left.
    const QPointF corner(c.x() + nasal * (width / 2 - 16), c.y());
    caruncle.addEllipse(corner, 9, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(darkKhaki(), 90));
    p.drawPath(caruncle);

    // save() bounds the clip, so restore() removes it before the outline and the badge are drawn.
    p.save();
    p.setClipPath(opening);
    const qreal R = 74;
    QRadialGradient iris(c, R);
    iris.setColorAt(0.0, withAlpha(paleGoldenrod(), 220));
    iris.setColorAt(1.0, withAlpha(darkKhaki(), 150));
    p.setBrush(iris);
    p.drawEllipse(c, R, R);
    QPen dashed(withAlpha(bronze(), 120), 1.5);
    // A QPen dash pattern counts in pen widths, so {3, 3} at width 1.5 gives 4.5-pixel dashes and
    // gaps.
    dashed.setDashPattern({ 3, 3 });
    p.setPen(dashed);
    p.setBrush(Qt::NoBrush);
    for (const qreal f : { 0.55, 0.75 })
        p.drawEllipse(c, R * f, R * f);
    // Twelve spokes, one every 30 degrees, from 0.42R to 0.94R, with y negated so angles turn
    // anticlockwise.
    for (int i = 0; i < 12; ++i) {
        const qreal a = 2 * M_PI * i / 12;
        p.drawLine(QPointF(c.x() + R * 0.42 * qCos(a), c.y() - R * 0.42 * qSin(a)),
                   QPointF(c.x() + R * 0.94 * qCos(a), c.y() - R * 0.94 * qSin(a)));
    }
    p.setPen(QPen(darkKhaki(), 3));
    p.drawEllipse(c, R, R);
    p.setPen(Qt::NoPen);
    p.setBrush(withAlpha(inkSoft(), 170));
    p.drawEllipse(c, R * 0.34, R * 0.34);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(c + QPointF(-R * 0.28, -R * 0.3), R * 0.09, R * 0.09);
    p.restore();

    // The iris is clipped to the opening and covers the inner half of the first outline stroke;
    // stroking the outline again puts the whole line back on top.
    p.setPen(outline);
    p.setBrush(Qt::NoBrush);
    p.drawPath(opening);

    const QPointF badge(200, 330);
    p.setPen(QPen(darkKhaki(), 2));
    p.setBrush(paleGoldenrod());
    p.drawEllipse(badge, 32, 32);
    const QString letter = right ? QStringLiteral("R") : QStringLiteral("L");
    // Built at the origin and then centred on the badge by its bounding box, because lettering()
    // anchors at the baseline, not the middle. Tracking is 0 since there is one letter.
    QPainterPath glyph = lettering(letter, 34, 14, 0, QPointF(0, 0), false);
    const QRectF gb = glyph.boundingRect();
    glyph.translate(badge.x() - gb.center().x(), badge.y() - gb.center().y());
    p.setPen(Qt::NoPen);
    p.setBrush(ink());
    p.drawPath(glyph);
    return image;
}

QPainterPath shoulders(qreal halfWidth, qreal neckHalf, qreal top)
{
    QPainterPath body;
    // The outline is symmetric about x 200. It starts and ends at y 401, one pixel below the
    // canvas, so no antialiased edge shows at the bottom, and it flares 26 pixels past halfWidth
    // there.
    const qreal l = 200 - halfWidth;
    const qreal r = 200 + halfWidth;
    body.moveTo(l - 26, 401);
    body.lineTo(l - 22, top + 120);
    body.cubicTo(QPointF(l - 18, top + 52), QPointF(l + 6, top + 30), QPointF(l + 44, top + 22));
    body.cubicTo(QPointF(200 - halfWidth * 0.45, top + 12), QPointF(200 - neckHalf - 22, top + 4),
                 QPointF(200 - neckHalf - 6, top));
    // The top leaves a gap 6 pixels wider than neckHalf on each side, where the neck joins.
    body.lineTo(200 + neckHalf + 6, top);
    body.cubicTo(QPointF(200 + neckHalf + 22, top + 4), QPointF(200 + halfWidth * 0.45, top + 12),
                 QPointF(r - 44, top + 22));
    body.cubicTo(QPointF(r - 6, top + 30), QPointF(r + 18, top + 52), QPointF(r + 22, top + 120));
    body.lineTo(r + 26, 401);
    body.closeSubpath();
    return body;
}

// Head of the client pictures: an egg shape, a little narrower at the chin than at the temples.
QPainterPath headShape(QPointF c, qreal rx, qreal ry)
{
    // Four cubics run clockwise from the top centre. The top controls sit at 0.56rx and the chin
    // controls at 0.5rx, and the widest point is 0.05ry above the centre.
    QPainterPath head;
    head.moveTo(c.x(), c.y() - ry);
    head.cubicTo(QPointF(c.x() + rx * 0.56, c.y() - ry), QPointF(c.x() + rx, c.y() - ry * 0.55),
                 QPointF(c.x() + rx, c.y() - ry * 0.05));
    head.cubicTo(QPointF(c.x() + rx, c.y() + ry * 0.55), QPointF(c.x() + rx * 0.5, c.y() + ry),
                 QPointF(c.x(), c.y() + ry));
    head.cubicTo(QPointF(c.x() - rx * 0.5, c.y() + ry), QPointF(c.x() - rx, c.y() + ry * 0.55),
                 QPointF(c.x() - rx, c.y() - ry * 0.05));
    head.cubicTo(QPointF(c.x() - rx, c.y() - ry * 0.55), QPointF(c.x() - rx * 0.56, c.y() - ry),
                 QPointF(c.x(), c.y() - ry));
    head.closeSubpath();
    return head;
}

QImage clientPicture(bool male)
{
    QImage image = canvas(400, 400, true);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient bg(0, 0, 0, 400);
    if (male) {
        bg.setColorAt(0.0, QColor(0xF2, 0xF2, 0xDC));
        bg.setColorAt(1.0, QColor(0xD9, 0xDA, 0xB2));
    } else {
        bg.setColorAt(0.0, QColor(0xF8, 0xEF, 0xDA));
        bg.setColorAt(1.0, QColor(0xEA, 0xD5, 0xB2));
    }
    p.fillRect(image.rect(), bg);
    // A soft light patch behind the head, fading to transparent at radius 175.
    QRadialGradient halo(QPointF(200, 165), 175);
    halo.setColorAt(0.0, QColor(255, 255, 246, 170));
    halo.setColorAt(1.0, QColor(255, 255, 246, 0));
    p.fillRect(image.rect(), halo);

    const QColor skin = male ? QColor(0x9C, 0x94, 0x62) : QColor(0xAE, 0x92, 0x66);
    const QColor skinShade = male ? QColor(0x86, 0x7E, 0x50) : QColor(0x96, 0x7A, 0x52);
    const QColor cloth = male ? QColor(0x6C, 0x68, 0x3E) : QColor(0x82, 0x66, 0x46);
    const QColor clothDark = male ? QColor(0x58, 0x55, 0x32) : QColor(0x6C, 0x52, 0x37);
    const QColor hair = male ? QColor(0x48, 0x44, 0x28) : QColor(0x56, 0x3F, 0x2A);
    const QPointF headCentre(200, male ? 156 : 158);
    const qreal rx = male ? 60 : 55;
    const qreal ry = male ? 74 : 70;
    const QPainterPath head = headShape(headCentre, rx, ry);
    p.setPen(Qt::NoPen);

    // The hair is painted before the body, neck and head, so they cover its middle and only the
    // sides and ends show.
    if (!male) {
        // Long hair falls behind the neck onto the shoulders.
        QPainterPath back;
        back.moveTo(200, headCentre.y() - ry - 10);
        back.cubicTo(QPointF(118, headCentre.y() - ry - 10), QPointF(124, 200), QPointF(112, 268));
        back.cubicTo(QPointF(106, 300), QPointF(140, 306), QPointF(170, 296));
        back.lineTo(230, 296);
        back.cubicTo(QPointF(260, 306), QPointF(294, 300), QPointF(288, 268));
        back.cubicTo(QPointF(276, 200), QPointF(282, headCentre.y() - ry - 10), QPointF(200, headCentre.y() - ry - 10));
        back.closeSubpath();
        p.setBrush(hair);
        p.drawPath(back);
    }

    const qreal neckHalf = male ? 27 : 21;
    const qreal shoulderTop = male ? 262 : 272;
    // Shoulders are 148 pixels each side of the centre for the male picture and 122 for the female
    // one.
    const QPainterPath body = male ? shoulders(148, neckHalf, shoulderTop) : shoulders(122, neckHalf, shoulderTop);
    QLinearGradient clothShade(0, shoulderTop, 0, 400);
    clothShade.setColorAt(0.0, cloth);
    clothShade.setColorAt(1.0, clothDark);
    p.setBrush(clothShade);
    p.drawPath(body);

    QPainterPath neck;
    // The neck starts halfway down the head and ends in a curve that dips to 16 pixels below the
    // shoulder line. It is painted after the collar or neckline, so it overlaps them.
    neck.moveTo(200 - neckHalf, headCentre.y() + ry * 0.5);
    neck.lineTo(200 + neckHalf, headCentre.y() + ry * 0.5);
    neck.lineTo(200 + neckHalf + 3, shoulderTop + 4);
    neck.quadTo(QPointF(200, shoulderTop + 16), QPointF(200 - neckHalf - 3, shoulderTop + 4));
    neck.closeSubpath();

    if (male) {
        // An open shirt collar with a tie, inside the jacket.
        QPainterPath shirt;
        shirt.moveTo(200 - neckHalf - 10, shoulderTop);
        shirt.lineTo(200 + neckHalf + 10, shoulderTop);
        shirt.lineTo(200, shoulderTop + 86);
        shirt.closeSubpath();
        p.setBrush(QColor(0xF3, 0xF0, 0xDA));
        // Intersected with the body so the V of the shirt, pointing down to shoulderTop + 86,
        // stays within the jacket outline.
        p.drawPath(shirt.intersected(body));
        QPainterPath tie;
        tie.moveTo(200 - 9, shoulderTop + 10);
        tie.lineTo(200 + 9, shoulderTop + 10);
        tie.lineTo(200 + 6, shoulderTop + 22);
        tie.lineTo(200 + 13, shoulderTop + 86);
        tie.lineTo(200, shoulderTop + 100);
        tie.lineTo(200 - 13, shoulderTop + 86);
        tie.lineTo(200 - 6, shoulderTop + 22);
        tie.closeSubpath();
        p.setBrush(hair);
        p.drawPath(tie);
        p.setPen(QPen(clothDark.darker(115), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // Two lapel edges from the collar corners down towards the V of the shirt.
        p.drawLine(QPointF(200 - neckHalf - 10, shoulderTop + 1), QPointF(200 - 4, shoulderTop + 92));
        p.drawLine(QPointF(200 + neckHalf + 10, shoulderTop + 1), QPointF(200 + 4, shoulderTop + 92));
        p.setPen(Qt::NoPen);
    } else {
        // A rounded neckline shows the skin down to the collarbones.
        QPainterPath scoop;
        scoop.moveTo(200 - 60, shoulderTop - 2);
        scoop.cubicTo(QPointF(200 - 54, shoulderTop + 58), QPointF(200 + 54, shoulderTop + 58),
                      QPointF(200 + 60, shoulderTop - 2));
        scoop.closeSubpath();
        p.setBrush(skin);
        // The neckline is clipped to the body outline, so its curved top edge cannot spill over
        // the shoulders.
        p.drawPath(scoop.intersected(body));
    }

    QLinearGradient neckShade(0, headCentre.y() + ry * 0.5, 0, shoulderTop);
    neckShade.setColorAt(0.0, skinShade);
    neckShade.setColorAt(0.6, skin);
    p.setBrush(neckShade);
    p.drawPath(neck);

    p.setBrush(skin);
    if (male) {
        // The ears are drawn before the head, so the head covers their inner halves.
        p.drawEllipse(QPointF(headCentre.x() - rx + 1, headCentre.y() + 6), 11, 18);
        p.drawEllipse(QPointF(headCentre.x() + rx - 1, headCentre.y() + 6), 11, 18);
    }
    p.drawPath(head);

    // A larger egg shifted up 4 pixels: it reaches 7 pixels past the head at the sides and 10
    // above its top, so the hair shows beyond the skin.
    const QPainterPath crown = headShape(headCentre - QPointF(0, 4), rx + 7, ry + 6);
    QPainterPath above;
    // `above` is the region above a hairline, open to the canvas edges; crown intersected with it
    // gives the hair. The male hairline drops to 6 pixels below the centre at the sides, while the
    // female fringe reaches 24 below the centre.
    if (male) {
        // Short hair with a side parting, down to the top of the ears.
        above.moveTo(0, headCentre.y() - 6);
        above.lineTo(headCentre.x() - rx + 6, headCentre.y() - 6);
        above.cubicTo(QPointF(headCentre.x() - rx + 8, headCentre.y() - 40), QPointF(headCentre.x() - 30, headCentre.y() - 50),
                      QPointF(headCentre.x() - 14, headCentre.y() - 46));
        above.cubicTo(QPointF(headCentre.x() + 20, headCentre.y() - 54), QPointF(headCentre.x() + rx - 8, headCentre.y() - 44),
                      QPointF(headCentre.x() + rx - 4, headCentre.y() - 8));
        above.lineTo(400, headCentre.y() - 8);
        above.lineTo(400, 0);
        above.lineTo(0, 0);
    } else {
        // A fringe swept to one side.
        above.moveTo(0, headCentre.y() + 24);
        above.lineTo(headCentre.x() - rx + 1, headCentre.y() + 24);
        above.cubicTo(QPointF(headCentre.x() - rx + 10, headCentre.y() - 34), QPointF(headCentre.x() + 10, headCentre.y() - 58),
                      QPointF(headCentre.x() + rx - 6, headCentre.y() - 14));
        above.lineTo(headCentre.x() + rx - 1, headCentre.y() + 24);
        above.lineTo(400, headCentre.y() + 24);
        above.lineTo(400, 0);
        above.lineTo(0, 0);
    }
    above.closeSubpath();
    p.setBrush(hair);
    p.drawPath(crown.intersected(above));
    return image;
}

QImage arrowButton(bool up)
{
    QImage image = canvas(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF tri;
    if (up)
        tri << QPointF(16, 8) << QPointF(27, 23) << QPointF(5, 23);
    else
        tri << QPointF(16, 24) << QPointF(27, 9) << QPointF(5, 9);
    QLinearGradient g(0, 6, 0, 26);
    g.setColorAt(0.0, bronze());
    g.setColorAt(1.0, ink());
    // The outline is stroked with the same gradient as the fill. The 3.5-pixel round join rounds
    // the triangle's tips, and the points stay 5 pixels inside the canvas, which leaves room for
    // the 1.75-pixel half stroke.
    p.setPen(QPen(QBrush(g), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPolygon(tri);
    return image;
}

QImage comboArrow(bool up)
{
    QImage image = canvas(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF tri;
    if (up)
        tri << QPointF(8, 5) << QPointF(12.5, 10.5) << QPointF(3.5, 10.5);
    else
        tri << QPointF(8, 11) << QPointF(12.5, 5.5) << QPointF(3.5, 5.5);
    // The round-joined stroke softens the tips of the small triangle, which otherwise fills only
    // ink.
    p.setPen(QPen(ink(), 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(ink());
    p.drawPolygon(tri);
    return image;
}

QImage brightness()
{
    QImage image = canvas(28, 28);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(14, 14);
    p.setPen(QPen(ink(), 2.2, Qt::SolidLine, Qt::RoundCap));
    // Eight rays, one every 45 degrees, from radius 8.6 to 12. With the 1.1 round cap they reach
    // 13.1, inside the 14-pixel half width.
    for (int i = 0; i < 8; ++i) {
        const qreal a = 2 * M_PI * i / 8;
        p.drawLine(QPointF(c.x() + 8.6 * qCos(a), c.y() - 8.6 * qSin(a)),
                   QPointF(c.x() + 12 * qCos(a), c.y() - 12 * qSin(a)));
    }
    // The gradient centre is shifted up and left of the disc, so the lighter colour sits towards
    // the top left.
    QRadialGradient disc(c - QPointF(1.5, 1.5), 6.5);
    disc.setColorAt(0.0, hoverGold());
    disc.setColorAt(1.0, gold());
    p.setPen(QPen(ink(), 1.6));
    p.setBrush(disc);
    p.drawEllipse(c, 5.4, 5.4);
    return image;
}

const std::map<QString, std::function<QImage()>> &pictures()
{
    // Built once, on the first call. std::map keeps the keys sorted, and each function runs only
    // when render() asks for its picture, so every call builds a new image.
    static const std::map<QString, std::function<QImage()>> table = {
        { QStringLiteral("logo/VelumoLogo.png"), velumoLogo },
        { QStringLiteral("logo/Velumo600.png"), velumo600 },
        { QStringLiteral("logo/Brisko.png"), welcome },
        { QStringLiteral("logo/rightIris.png"), [] { return irisPlaceholder(true); } },
        { QStringLiteral("logo/leftIris.png"), [] { return irisPlaceholder(false); } },
        { QStringLiteral("client/male.png"), [] { return clientPicture(true); } },
        { QStringLiteral("client/female.png"), [] { return clientPicture(false); } },
        { QStringLiteral("button/up.png"), [] { return arrowButton(true); } },
        { QStringLiteral("button/down.png"), [] { return arrowButton(false); } },
        { QStringLiteral("button/uparrow.png"), [] { return comboArrow(true); } },
        { QStringLiteral("button/downarrow.png"), [] { return comboArrow(false); } },
        { QStringLiteral("button/brightness.png"), brightness },
    };
    return table;
}

} // namespace

QStringList Artwork::names()
{
    QStringList result;
    // The keys come out in std::map order, which is alphabetical by path.
    for (const auto &entry : pictures())
        result << entry.first;
    return result;
}

QImage Artwork::render(const QString &name)
{
    const auto it = pictures().find(name);
    // An unknown name gives a null QImage, which callers can detect with isNull().
    if (it == pictures().end())
        return QImage();
    return it->second();
}
