/*
 * Describes the application icon once, as an ordered list of shapes on a square grid, and turns
 * that list either into a raster image through QPainter or into SVG text. shapes() builds the list
 * in paint order, so later entries cover earlier ones in both outputs. render() and svg() each
 * walk the list: a shape marked insideEye is clipped to eyeOpening(), and render() drops shapes
 * marked detail at small sizes. The helpers in the anonymous namespace turn paths, colours and
 * gradients into SVG attributes, with numbers printed in a short form that does not change between
 * runs.
 */
#include "appicon.h"

#include "irisdrawing.h"
#include "palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

using namespace Palette;

namespace {

// Eye geometry in grid units. The clip opening, the iris and the lid curves all use it, so they
// line up; the opening spans x from 22 to 234, which is 128 ± 106.
const QPointF eyeCentre(128, 134);
const qreal eyeWidth = 212;
const qreal upperOpening = 66;
const qreal lowerOpening = 56;
const qreal irisRadius = 56;

// Qt's y axis points down, so sin is subtracted and positive angles turn anticlockwise on screen;
// angle 0 gives (c.x()+r, c.y()).
QPointF polar(QPointF c, qreal r, qreal angle)
{
    return QPointF(c.x() + r * qCos(angle), c.y() - r * qSin(angle));
}

QPainterPath circle(QPointF c, qreal r)
{
    QPainterPath p;
    p.addEllipse(c, r, r);
    return p;
}

// Round caps and joins match the stroke-linecap and stroke-linejoin that svg() writes for every
// stroked shape, so PNG and SVG strokes end the same way.
QPen line(const QColor &colour, qreal width)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Shortest decimal form, so the SVG stays small and identical from build to build.
QString num(qreal v)
{
    // Two decimals, then trailing zeros and a bare point are chopped only while a point remains,
    // so integers keep their zeros: 1.50 becomes 1.5, 2.00 becomes 2 and 100.00 becomes 100.
    QString s = QString::number(v, 'f', 2);
    while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.'))))
        s.chop(1);
    // Small negatives such as -0.001 print as -0.00 and are chopped to -0, which is then written
    // as 0.
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

// Writes absolute SVG path commands (M, L, C, Z). QPainterPath stores a cubic as one
// CurveToElement followed by two CurveToDataElement entries holding the second control point and
// the end point.
QString pathData(const QPainterPath &path)
{
    QStringList parts;
    QPointF subpathStart;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            // Remembers where the current subpath began, for the Z test below.
            subpathStart = e;
            parts << QStringLiteral("M") + num(e.x) + QLatin1Char(' ') + num(e.y);
            break;
        case QPainterPath::LineToElement: {
            // A line that is the last element of its subpath and returns to the start becomes Z,
            // which is the line closeSubpath() appends. For example, M0 0 L10 0 L0 10 L0 0 is
            // written as M0 0 L10 0 L0 10 Z.
            const bool last = i + 1 == path.elementCount() || path.elementAt(i + 1).isMoveTo();
            if (last && QPointF(e) == subpathStart)
                parts << QStringLiteral("Z");
            else
                parts << QStringLiteral("L") + num(e.x) + QLatin1Char(' ') + num(e.y);
            break;
        }
        case QPainterPath::CurveToElement: {
            // Reads the two data elements ahead; i += 2 then skips them, so the CurveToDataElement
            // case below only ever sees them already consumed.
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            parts << QStringLiteral("C") + num(e.x) + QLatin1Char(' ') + num(e.y) + QLatin1Char(' ') + num(c2.x)
                         + QLatin1Char(' ') + num(c2.y) + QLatin1Char(' ') + num(end.x) + QLatin1Char(' ')
                         + num(end.y);
            i += 2;
            break;
        }
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return parts.join(QLatin1Char(' '));
}

// HexRgb names carry no alpha, so any colour that is not fully opaque gets a separate opacity
// attribute; alpha 120 gives 120/255 = 0.47.
QString colourAttributes(const QString &what, const QColor &c)
{
    QString s = what + QStringLiteral("=\"") + c.name(QColor::HexRgb) + QLatin1Char('"');
    if (c.alpha() != 255)
        s += QLatin1Char(' ') + what + QStringLiteral("-opacity=\"") + num(c.alphaF()) + QLatin1Char('"');
    return s;
}

// userSpaceOnUse keeps the coordinates in grid units, as QPainter reads them, instead of SVG's
// default fractions of the shape's bounding box.
QString gradientElement(const QGradient &g, const QString &id)
{
    QString s;
    if (g.type() == QGradient::LinearGradient) {
        const auto &l = static_cast<const QLinearGradient &>(g);
        s = QStringLiteral("<linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" x1=\"%2\" y1=\"%3\" x2=\"%4\" y2=\"%5\">")
                .arg(id, num(l.start().x()), num(l.start().y()), num(l.finalStop().x()), num(l.finalStop().y()));
    } else {
        const auto &r = static_cast<const QRadialGradient &>(g);
        s = QStringLiteral("<radialGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" cx=\"%2\" cy=\"%3\" r=\"%4\" fx=\"%5\" fy=\"%6\">")
                .arg(id, num(r.center().x()), num(r.center().y()), num(r.radius()), num(r.focalPoint().x()),
                     num(r.focalPoint().y()));
    }
    // Each stop is written as an offset and a colour, with stop-opacity added only below full
    // alpha, as colourAttributes does.
    for (const QGradientStop &stop : g.stops()) {
        QString colour = QStringLiteral("stop-color=\"") + stop.second.name(QColor::HexRgb) + QLatin1Char('"');
        if (stop.second.alpha() != 255)
            colour += QStringLiteral(" stop-opacity=\"") + num(stop.second.alphaF()) + QLatin1Char('"');
        s += QStringLiteral("<stop offset=\"%1\" %2/>").arg(num(stop.first), colour);
    }
    s += g.type() == QGradient::LinearGradient ? QStringLiteral("</linearGradient>") : QStringLiteral("</radialGradient>");
    return s;
}

} // namespace

// The same path fills the eyeball, clips every insideEye shape in render(), and becomes the single
// "eye" clipPath in svg().
QPainterPath AppIcon::eyeOpening()
{
    return IrisDrawing::eyeOpening(eyeCentre, eyeWidth, upperOpening, lowerOpening);
}

QList<AppIcon::Shape> AppIcon::shapes()
{
    QList<Shape> list;

    // The tile: the program's beige and palegoldenrod with its darkkhaki frame.
    QPainterPath tile;
    // The tile is inset 10 units on every side of the 256 grid. That leaves room for half of the
    // 7-unit frame stroke (3.5) outside the rect.
    tile.addRoundedRect(QRectF(10, 10, 236, 236), 50, 50);
    // A vertical fill from the tile's top edge (y 10) to its bottom edge (y 246).
    QLinearGradient tileFill(0, 10, 0, 246);
    tileFill.setColorAt(0.0, QColor(0xFD, 0xFB, 0xEC));
    tileFill.setColorAt(1.0, paleGoldenrod());
    list.append({ tile, tileFill, line(darkKhaki(), 7), false, false });

    QRadialGradient white(eyeCentre, eyeWidth / 2);
    white.setColorAt(0.0, QColor(0xFF, 0xFE, 0xF4));
    white.setColorAt(0.7, QColor(0xF8, 0xF3, 0xDD));
    white.setColorAt(1.0, QColor(0xE4, 0xDB, 0xB2));
    // Not clipped, because this path is the clip region itself.
    list.append({ eyeOpening(), white, Qt::NoPen, false, false });

    // The iris sits 2 units below the eye centre, at y 136.
    const QPointF c = eyeCentre + QPointF(0, 2);
    const qreal R = irisRadius;
    // The first two stops share one colour, so the inner 34% of the radius is flat before the
    // rings begin.
    QRadialGradient body(c, R);
    body.setColorAt(0.0, irisAmber());
    body.setColorAt(0.34, irisAmber());
    body.setColorAt(0.50, irisHoney());
    body.setColorAt(0.62, irisOlive());
    body.setColorAt(0.86, irisSage());
    body.setColorAt(1.0, irisDeep());
    list.append({ circle(c, R), body, Qt::NoPen, true, false });

    // Radial fibres, alternately light and dark, as in the logo's iris.
    for (int i = 0; i < 28; ++i) {
        // The quarter-step offset turns the whole ring by 2π·0.25/28 ≈ 0.056 rad. Each fibre runs
        // from 0.38R (21.3) to 0.92R (51.5) and leans 0.03 rad along its length.
        const qreal a = 2 * M_PI * (i + 0.25) / 28;
        QPainterPath fibre;
        fibre.moveTo(polar(c, R * 0.38, a));
        fibre.lineTo(polar(c, R * 0.92, a + 0.03));
        const QColor colour = i % 2 == 0 ? withAlpha(QColor(0xF6, 0xE7, 0xA6), 120) : withAlpha(irisDeep(), 90);
        // Marked detail, so render() leaves the fibres out below 32 pixels.
        list.append({ fibre, Qt::NoBrush, line(colour, 2.2), true, true });
    }
    // The nerve wreath, the ring an iridologist's chart is laid out from.
    list.append({ circle(c, R * 0.56), Qt::NoBrush, line(withAlpha(QColor(0xF7, 0xE3, 0x92), 200), 3.2), true, true });
    // Transparent out to 82% of the radius, then darkening towards the edge, which shades only the
    // outer ring of about 10 units.
    QRadialGradient rim(c, R);
    rim.setColorAt(0.0, QColor(0, 0, 0, 0));
    rim.setColorAt(0.82, QColor(0, 0, 0, 0));
    rim.setColorAt(1.0, withAlpha(QColor(0x1F, 0x2B, 0x24), 210));
    list.append({ circle(c, R), rim, Qt::NoPen, true, false });
    // The pupil radius is 0.32R ≈ 17.9, just inside the 0.38R where the fibres start.
    list.append({ circle(c, R * 0.32), pupil(), Qt::NoPen, true, false });
    // The catchlight's centre lies about 0.44R from the iris centre and its radius is 0.13R, so it
    // straddles the pupil edge.
    list.append({ circle(c + QPointF(-R * 0.30, -R * 0.32), R * 0.13), QColor(255, 255, 255, 220), Qt::NoPen, true, false });

    // The upper lid shades the top of the eyeball.
    QLinearGradient shade(eyeCentre - QPointF(0, upperOpening), eyeCentre);
    // Shades from y 68, where the opening's top lies, to transparent halfway to the centre, at y
    // 101.
    shade.setColorAt(0.0, withAlpha(ink(), 90));
    shade.setColorAt(0.5, withAlpha(ink(), 0));
    list.append({ eyeOpening(), shade, Qt::NoPen, true, false });

    const QPointF left(eyeCentre.x() - eyeWidth / 2, eyeCentre.y());
    const QPointF right(eyeCentre.x() + eyeWidth / 2, eyeCentre.y());
    QPainterPath upperLid;
    upperLid.moveTo(left);
    // For a symmetric cubic the midpoint lies at 0.75 of the control offset. Controls at
    // upperOpening/0.75 above the centre therefore put the lid's apex exactly 66 above it, at y
    // 68; the lower lid's apex likewise lands at y 190.
    upperLid.cubicTo(QPointF(eyeCentre.x() - eyeWidth * 0.22, eyeCentre.y() - upperOpening / 0.75),
                     QPointF(eyeCentre.x() + eyeWidth * 0.22, eyeCentre.y() - upperOpening / 0.75), right);
    // The lids are stroked unclipped and after everything inside the eye, so they sit on top of
    // the iris and the shade.
    list.append({ upperLid, Qt::NoBrush, line(ink(), 9), false, false });
    QPainterPath lowerLid;
    lowerLid.moveTo(right);
    lowerLid.cubicTo(QPointF(eyeCentre.x() + eyeWidth * 0.20, eyeCentre.y() + lowerOpening / 0.75),
                     QPointF(eyeCentre.x() - eyeWidth * 0.20, eyeCentre.y() + lowerOpening / 0.75), left);
    list.append({ lowerLid, Qt::NoBrush, line(inkSoft(), 5), false, false });

    QPainterPath crease;
    // With ends at 1.05 and controls at 1.55 times upperOpening, the crease's apex rises 1.425 ×
    // 66 ≈ 94 units, to y ≈ 40.
    crease.moveTo(eyeCentre.x() - eyeWidth * 0.34, eyeCentre.y() - upperOpening * 1.05);
    crease.cubicTo(QPointF(eyeCentre.x() - eyeWidth * 0.15, eyeCentre.y() - upperOpening * 1.55),
                   QPointF(eyeCentre.x() + eyeWidth * 0.15, eyeCentre.y() - upperOpening * 1.55),
                   QPointF(eyeCentre.x() + eyeWidth * 0.34, eyeCentre.y() - upperOpening * 1.05));
    // Marked detail, so small renders drop the crease.
    list.append({ crease, Qt::NoBrush, line(bronze(), 5), false, true });
    return list;
}

QImage AppIcon::render(int size)
{
    // A transparent premultiplied image leaves the corners outside the rounded tile clear.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Maps grid units to pixels, for example 48/256 = 0.1875 for a 48-pixel icon.
    p.scale(qreal(size) / grid, qreal(size) / grid);
    // Sizes below 32 pixels, such as 16 and 24, skip every shape marked detail.
    const bool small = size < 32;
    for (const Shape &shape : shapes()) {
        if (small && shape.detail)
            continue;
        // setClipPath() maps the path through the current scale, so the grid-unit opening fits.
        // Clipping must be switched off explicitly for outside shapes, because painter state
        // carries over from the previous shape.
        if (shape.insideEye)
            p.setClipPath(eyeOpening());
        else
            p.setClipping(false);
        p.setBrush(shape.brush);
        QPen pen = shape.pen;
        // Lines keep at least one pixel at small sizes, or the lids would fade out.
        if (pen.style() != Qt::NoPen)
            pen.setWidthF(qMax(pen.widthF(), grid / qreal(size)));
        p.setPen(pen);
        p.drawPath(shape.path);
    }
    return image;
}

QByteArray AppIcon::svg()
{
    // defs gathers the clip path and one element per gradient; body gathers the paths in list
    // order.
    QString defs = QStringLiteral("<clipPath id=\"eye\"><path d=\"") + pathData(eyeOpening()) + QStringLiteral("\"/></clipPath>");
    QString body;
    // Numbers the gradients g0, g1, and so on, so every gradient shape gets its own id.
    int gradients = 0;
    bool inEye = false;
    for (const Shape &shape : shapes()) {
        // Consecutive insideEye shapes share one clipped group. With the order in shapes(), every
        // shape from the iris through the lid shade falls into a single group.
        if (shape.insideEye != inEye) {
            body += shape.insideEye ? QStringLiteral("<g clip-path=\"url(#eye)\">") : QStringLiteral("</g>");
            inEye = shape.insideEye;
        }
        // Stays "none" for NoBrush shapes, because SVG would otherwise fill paths black by
        // default.
        QString fill = QStringLiteral("fill=\"none\"");
        if (const QGradient *g = shape.brush.gradient()) {
            const QString id = QStringLiteral("g%1").arg(gradients++);
            defs += gradientElement(*g, id);
            fill = QStringLiteral("fill=\"url(#%1)\"").arg(id);
        } else if (shape.brush.style() == Qt::SolidPattern) {
            fill = colourAttributes(QStringLiteral("fill"), shape.brush.color());
        }
        QString stroke;
        // Pen widths are written unchanged: the one-pixel minimum in render() is not needed here,
        // since the SVG scales as a whole.
        if (shape.pen.style() != Qt::NoPen) {
            stroke = QLatin1Char(' ') + colourAttributes(QStringLiteral("stroke"), shape.pen.color())
                + QStringLiteral(" stroke-width=\"") + num(shape.pen.widthF())
                + QStringLiteral("\" stroke-linecap=\"round\" stroke-linejoin=\"round\"");
        }
        body += QStringLiteral("<path d=\"") + pathData(shape.path) + QStringLiteral("\" ") + fill + stroke
            + QStringLiteral("/>");
    }
    // Closes the group if the list ends with a clipped shape.
    if (inEye)
        body += QStringLiteral("</g>");
    // Width, height and viewBox all equal grid, so one unit is one pixel at the document's natural
    // size.
    const QString document = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n"
                                            "<defs>%2</defs>\n%3\n</svg>\n")
                                 .arg(QString::number(grid), defs, body);
    return document.toUtf8();
}
