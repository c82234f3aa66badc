/*
 * Renders a synthetic eye photograph pixel by pixel. For each pixel render works out an iris
 * colour around the pupil centre, a surround of sclera, vessels and lids around the iris centre,
 * and a pupil colour, then blends them by how much of the pupil and iris discs the pixel covers.
 * It then lays on reflections, moved lids, lashes, vignette, exposure and grain, and finally
 * optional OpenCV blur and noise on the finished buffer. Work that does not depend on the pixel,
 * such as placing scattered sign parts and tracing vessels and lashes into alpha masks, is done
 * once before the loop. All variation comes from integer hashes of the seed and a position or
 * index, so the same settings give the same image.
 */
#include "irisrenderer.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <opencv2/imgproc.hpp>

#include <algorithm>
#include <cmath>

namespace {

struct Rgb
{
    // Colour channels as fractions; values may leave 0..1 while layers are combined and are
    // clamped only when the pixel is written.
    double r = 0, g = 0, b = 0;
};

Rgb operator*(Rgb c, double k) { return {c.r * k, c.g * k, c.b * k}; }
Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
// t = 0 gives a, t = 1 gives b; t is not clamped here.
Rgb mix(Rgb a, Rgb b, double t) { return a * (1.0 - t) + b * t; }
Rgb fromQColor(const QColor &c) { return {c.redF(), c.greenF(), c.blueF()}; }

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// With e0 greater than e1 the step runs downwards, which this file uses for every falling edge:
// smoothstep(1.2, 0.8, q) is 1 below 0.8 and 0 above 1.2.
double smoothstep(double e0, double e1, double x)
{
    const double t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0 - 2.0 * t);
}

// Integer hashing instead of a library generator: the pictures are part of the build output
// and must not change with the standard library's distribution code.
quint32 hash3(quint32 a, quint32 b, quint32 c)
{
    // Each input is mixed in with its own multiplier, then alternating xor-shifts and multiplies
    // spread the bits across the word.
    quint32 h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// Top 24 bits scaled to [0, 1); 0xFFFFFFFF gives 16777215/16777216, so 1 is never returned.
double unit(quint32 h) { return (h >> 8) * (1.0 / 16777216.0); }

// Value noise on a grid that wraps every `period` cells in x (the angular direction).
double noise2(double x, double y, int period, quint32 salt)
{
    // Interpolates hashed values at the four surrounding grid corners with smoothstep weights.
    // Callers pass t * N with period N, so one turn of angle spans exactly N cells and cell N
    // reuses cell 0, hiding the seam at 0 and 360 degrees; period 0 turns wrapping off.
    const double fx = std::floor(x), fy = std::floor(y);
    const double tx = x - fx, ty = y - fy;
    auto cell = [&](long long ix, long long iy) {
        // The double modulo keeps negative cells in range: -1 with period 28 becomes 27.
        if (period > 0)
            ix = ((ix % period) + period) % period;
        return unit(hash3(quint32(ix), quint32(iy), salt));
    };
    const long long ix = (long long)fx, iy = (long long)fy;
    const double sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const double a = cell(ix, iy) + (cell(ix + 1, iy) - cell(ix, iy)) * sx;
    const double b = cell(ix, iy + 1) + (cell(ix + 1, iy + 1) - cell(ix, iy + 1)) * sx;
    return a + (b - a) * sy;
}

// Signed angular difference a - b folded into (-180, 180].
double angleDiff(double a, double b)
{
    // E.g. a = 350, b = 10 gives 340, folded to -20.
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0)
        d -= 360.0;
    if (d <= -180.0)
        d += 360.0;
    return d;
}

// Soft envelope of an arc of `span` degrees centred on `centre`; a full circle is 1 everywhere.
double arcEnvelope(double theta, double centre, double span)
{
    // Full strength within 70 percent of the half span, fading to zero at the half span: for a 60
    // degree arc, 1 up to 21 degrees from the centre and 0 beyond 30.
    if (span >= 359.0)
        return 1.0;
    const double d = std::abs(angleDiff(theta, centre));
    const double half = span / 2.0;
    return smoothstep(half, half * 0.7, d);
}

double distanceToSegment(QPointF p, QPointF a, QPointF b)
{
    const QPointF ab = b - a, ap = p - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    // Projects p onto the segment and clamps to its ends; a zero-length segment measures to a.
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(ap, ab) / len2, 0.0, 1.0) : 0.0;
    const QPointF q = a + ab * t - p;
    return std::sqrt(QPointF::dotProduct(q, q));
}

// A sign with what render places for it once: centrePx is its anchor in image pixels, points and
// sizes are parallel lists of part positions and radii, and salt makes two signs of the same kind
// differ.
struct Placed
{
    IrisSign sign;
    QPointF centrePx; // for signs drawn in image space
    QList<QPointF> points;
    QList<double> sizes;
    quint32 salt = 0;
};

} // namespace

// Pupil and iris radii scale with the height: a 600 px tall image gets 84 and 252 px, centred in
// the image.
IrisRenderer::IrisRenderer(QSize size, quint32 seed)
    : m_size(size), m_seed(seed), m_centre(size.width() / 2.0, size.height() / 2.0),
      m_pupil(size.height() * 0.14), m_iris(size.height() * 0.42)
{
}

double IrisRenderer::wreathRadius() const
{
    // A negative m_wreath puts the wreath 18/55 of the way across the band: with radii 84 and 252
    // that is about 139 px.
    return m_wreath >= 0 ? m_wreath : m_pupil + (m_iris - m_pupil) * 18.0 / 55.0;
}

void IrisRenderer::setLids(double upper, double lower)
{
    m_upperLid = upper;
    m_lowerLid = lower;
    // Once set, lids are drawn at these heights, in iris radii, over the whole finished pixel,
    // iris included, instead of the default arches that stay clear of the iris.
    m_lidsMoved = true;
}

QImage IrisRenderer::render() const
{
    QImage img(m_size, QImage::Format_RGB32);
    // The iris texture and the pupil are drawn around the pupil centre, the iris edge, the
    // sclera and the lids around the iris centre; without an offset the two coincide.
    const bool offset = !m_pupilOffset.isNull();
    // cx, cy is the pupil centre, used for texture, signs and pupil; icx, icy is the iris centre,
    // used for the iris edge, sclera, lids and lashes.
    const double cx = m_centre.x() + m_pupilOffset.x(), cy = m_centre.y() + m_pupilOffset.y();
    const double icx = m_centre.x(), icy = m_centre.y();
    const double P = m_pupil, I = m_iris;
    // The floor keeps the divisions by band finite when the pupil is as large as the iris.
    const double band = std::max(I - P, 1e-6);
    // The wreath as a fraction of the band, about 0.33 with the automatic wreath radius.
    const double ew = (wreathRadius() - P) / band;
    const quint32 seed = m_seed;
    const double loose = clamp01(m_looseness);

    const Rgb base = fromQColor(m_colour.isValid() ? m_colour : QColor(96, 122, 150));
    const Rgb fibreLight = mix(base, Rgb{0.95, 0.92, 0.86}, 0.42);
    const Rgb fibreDark = base * 0.42;
    const Rgb warm{0.50, 0.33, 0.16};
    const Rgb pupilColour{0.025, 0.022, 0.028};
    const Rgb sclera{0.92, 0.89, 0.87};
    const Rgb skin = m_skinColour.isValid() ? fromQColor(m_skinColour) : Rgb{0.80, 0.60, 0.50};

    // Fewer, coarser fibres when the texture is loose.
    const int fibres1 = int(260 - 150 * loose);
    const int fibres2 = fibres1 * 2;

    // Angle in degrees counterclockwise and a band fraction from 0 at the pupil edge to 1 at the
    // iris edge, measured from the pupil centre with the full band width.
    auto polar = [&](double angleDeg, double bandFraction) {
        const double r = P + bandFraction * band;
        const double a = qDegreesToRadians(angleDeg);
        return QPointF(cx + r * std::cos(a), cy - r * std::sin(a));
    };

    // Signs made of several scattered parts get their parts placed once, not per pixel.
    QList<Placed> placed;
    for (int k = 0; k < m_signs.size(); ++k) {
        const IrisSign &s = m_signs[k];
        // The salt depends on the seed and the sign's index, so reordering m_signs changes where
        // scattered parts fall.
        const quint32 salt = seed * 131u + quint32(k) * 7919u + 17u;
        Placed pl{s, polar(s.angle, s.radius), {}, {}, salt};
        if (s.kind == IrisSign::LymphaticRosary) {
            const int n = std::max(1, s.count);
            for (int i = 0; i < n; ++i) {
                // Beads spread evenly across the sign's width, t from -0.5 to 0.5, then jittered
                // by up to a fifth of the spacing: width 40 with 5 beads puts them at -20, -10, 0,
                // 10 and 20 degrees, each moved by at most 1.6.
                const double t = n == 1 ? 0.0 : (double(i) / (n - 1) - 0.5);
                const double a = s.angle + t * s.width + (unit(hash3(salt, i, 1)) - 0.5) * s.width / n * 0.4;
                const double e = s.radius + (unit(hash3(salt, i, 2)) - 0.5) * 0.03;
                pl.points << polar(a, e);
                // Bead radius in pixels: half of length times the band, scaled by 0.75 to 1.25.
                pl.sizes << s.length * band / 2.0 * (0.75 + 0.5 * unit(hash3(salt, i, 3)));
            }
        } else if (s.kind == IrisSign::WhiteFlakes) {
            const int n = std::max(1, s.count);
            for (int i = 0; i < n; ++i) {
                // Flakes scatter uniformly over width in angle and length in band fraction around
                // the anchor, each 2.5 to 5.5 percent of the band in size.
                const double a = s.angle + (unit(hash3(salt, i, 4)) - 0.5) * s.width;
                const double e = s.radius + (unit(hash3(salt, i, 5)) - 0.5) * s.length;
                pl.points << polar(a, e);
                pl.sizes << band * (0.025 + 0.03 * unit(hash3(salt, i, 6)));
            }
        } else if (s.kind == IrisSign::Transversal) {
            // Three points bend the line: from the inner side of the box, through a point three
            // quarters across and slightly outward, to the outer side.
            pl.points << polar(s.angle - s.width / 2.0, s.radius - s.length / 2.0)
                      << polar(s.angle + s.width / 4.0, s.radius + s.length * 0.1)
                      << polar(s.angle + s.width / 2.0, s.radius + s.length / 2.0);
        }
        placed << pl;
    }

    // Blood vessels of the sclera: a few thin branching curves running in from the corners.
    QImage veins(m_size, QImage::Format_ARGB32_Premultiplied);
    veins.fill(Qt::transparent);
    if (m_surround) {
        QPainter vp(&veins);
        vp.setRenderHint(QPainter::Antialiasing);
        const int count = 9;
        for (int i = 0; i < count; ++i) {
            const quint32 vs = seed * 977u + quint32(i) * 131u;
            const bool fromLeft = i % 2 == 0;
            QPointF pos(fromLeft ? -5.0 : m_size.width() + 5.0,
                        icy + (unit(hash3(vs, 1, 0)) - 0.5) * I * 1.1);
            double dir = std::atan2(icy - pos.y(), icx - pos.x()) + (unit(hash3(vs, 2, 0)) - 0.5) * 0.6;
            double w = 1.4 + unit(hash3(vs, 3, 0)) * 1.0;
            for (int step = 0; step < 120; ++step) {
                const QPointF next = pos + QPointF(std::cos(dir), std::sin(dir)) * 6.0;
                if (std::hypot(next.x() - icx, next.y() - icy) < I * 1.08)
                    break;
                vp.setPen(QPen(QColor(255, 255, 255, 255), w, Qt::SolidLine, Qt::RoundCap));
                vp.drawLine(pos, next);
                // About 6 percent of steps sprout a branch of up to eight 5 px segments that turns
                // 0.8 radians away and stops at 1.1 I.
                if (unit(hash3(vs, 4, step)) < 0.06) {
                    // a short side branch
                    double bd = dir + (unit(hash3(vs, 5, step)) < 0.5 ? -0.8 : 0.8);
                    QPointF bp = next;
                    vp.setPen(QPen(QColor(255, 255, 255, 200), w * 0.6, Qt::SolidLine, Qt::RoundCap));
                    for (int b = 0; b < 8; ++b) {
                        const QPointF bn = bp + QPointF(std::cos(bd), std::sin(bd)) * 5.0;
                        if (std::hypot(bn.x() - icx, bn.y() - icy) < I * 1.1)
                            break;
                        vp.drawLine(bp, bn);
                        bp = bn;
                        bd += (unit(hash3(vs, 6, step * 16 + b)) - 0.5) * 0.7;
                    }
                }
                pos = next;
                dir += (unit(hash3(vs, 7, step)) - 0.5) * 0.5;
                w = std::max(0.5, w * 0.985);
            }
        }
    }

    // Light falls from the upper left, as from a ring light slightly off axis.
    const QPointF reflexCentre(cx - 0.42 * P, cy - 0.36 * P);
    const double reflexR = 0.2 * P;

    // Lashes: dark curved strands hanging from the upper lid's edge.
    QImage lashes;
    if (m_surround && m_lashes > 0) {
        lashes = QImage(m_size, QImage::Format_ARGB32_Premultiplied);
        lashes.fill(Qt::transparent);
        QPainter lp(&lashes);
        lp.setRenderHint(QPainter::Antialiasing);
        const double R = 2.2 * I;
        for (int i = 0; i < m_lashes; ++i) {
            const quint32 ls = seed * 613u + quint32(i) * 257u + 3u;
            const double ldx = (unit(hash3(ls, 1, 0)) - 0.5) * 2.0 * I * 0.95;
            const double ldy = I * m_upperLid - ldx * ldx / (2 * R);
            QPointF pos(icx + ldx, icy - ldy);
            double dir = M_PI / 2 + (unit(hash3(ls, 2, 0)) - 0.5) * 0.9; // downward, in image y
            const double length = I * (0.12 + 0.35 * unit(hash3(ls, 3, 0)));
            double w = std::max(1.0, I * (0.012 + 0.012 * unit(hash3(ls, 4, 0))));
            const double bend = (unit(hash3(ls, 5, 0)) - 0.5) * 0.08;
            const int steps = std::max(4, int(length / 4.0));
            for (int k = 0; k < steps; ++k) {
                const QPointF next = pos + QPointF(std::cos(dir), std::sin(dir)) * (length / steps);
                lp.setPen(QPen(QColor(255, 255, 255, 255), w, Qt::SolidLine, Qt::RoundCap));
                lp.drawLine(pos, next);
                pos = next;
                dir += bend;
                w = std::max(0.6, w * 0.96);
            }
        }
    }
    // Lid edges are parabolas approximating circles of radius 2.2 I, upperAt and lowerAt iris
    // radii above and below the iris centre. Returns the lid's cover, ramping over 2 px at the
    // edge, and sets lash to a thin dark line just outside it, weaker under the lower lid. E.g.
    // upperAt 1.06 with I = 252 puts the edge 267 px up at the centre and about 258 px up at 100
    // px aside.
    auto lidCover = [&](double ldx, double ldy, double upperAt, double lowerAt, double &lash) {
        const double R = 2.2 * I;
        const double upper = I * upperAt - ldx * ldx / (2 * R);
        const double lower = I * lowerAt - ldx * ldx / (2 * R);
        if (ldy > 0) {
            lash = std::exp(-std::pow((ldy - upper - 2) / 3.0, 2.0));
            return smoothstep(upper - 1, upper + 1, ldy);
        }
        lash = std::exp(-std::pow((-ldy - lower - 1.5) / 2.0, 2.0)) * 0.6;
        return smoothstep(lower - 1, lower + 1, -ldy);
    };
    const Rgb pupilBase = m_pupilColour.isValid() ? fromQColor(m_pupilColour) : pupilColour;
    const double glare = clamp01(m_glare);

    const double W = m_size.width(), H = m_size.height();
    // Half the image diagonal, so the vignette distance is 1 in the corners.
    const double diag = std::sqrt(W * W + H * H) / 2.0;

    for (int y = 0; y < m_size.height(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < m_size.width(); ++x) {
            // dy grows upwards, so theta runs counterclockwise like the sign angles; t is the same
            // angle as a fraction of a turn.
            const double dx = x - cx, dy = cy - y;
            const double r = std::sqrt(dx * dx + dy * dy);
            double theta = qRadiansToDegrees(std::atan2(dy, dx));
            if (theta < 0)
                theta += 360.0;
            const double t = theta / 360.0;
            // With no offset the iris-centred values equal the pupil-centred ones and are not
            // recomputed.
            const double dxi = offset ? x - icx : dx, dyi = offset ? icy - y : dy;
            const double ri = offset ? std::sqrt(dxi * dxi + dyi * dyi) : r;
            // Distance from the pupil centre to the iris edge in this direction.
            double edgeHere = I;
            // Length along the ray from the pupil centre through this pixel to the iris circle.
            // With the iris centre 10 px left of the pupil centre, looking right gives b = -10 and
            // a length of I - 10, so the band is narrower on that side. The max keeps the root
            // real if the pupil centre lies outside the iris.
            if (offset && r > 0) {
                const double ox = icx - cx, oy = cy - icy;
                const double b = (dx * ox + dy * oy) / r;
                edgeHere = b + std::sqrt(std::max(0.0, b * b - (ox * ox + oy * oy) + I * I));
            }
            const double bandHere = offset ? std::max(edgeHere - P, 1e-6) : band;

            // ---- iris (also evaluated just outside the edges for their anti-aliasing)
            Rgb iris;
            // The 2 px margins let pixels straddling the pupil and iris edges blend a computed
            // iris colour.
            const bool nearIris = r > P - 2.0 && r < edgeHere + 2.0;
            if (nearIris) {
                const double e = clamp01((r - P) / bandHere);
                // A slight angular wobble that varies with radius keeps fibres from being straight
                // spokes; looser texture wobbles more.
                const double warp = (noise2(t * 28, e * 3.0, 28, seed + 11) - 0.5) * (0.004 + 0.01 * loose);
                const double tw = t + warp;
                // Angular frequency equals the fibre count, so each noise cell around the iris is
                // one fibre, and the few cells along e stretch them radially; periods match the
                // frequencies so the seam at 0 degrees disappears.
                const double f1 = noise2(tw * fibres1, e * (1.2 + 2.5 * loose), fibres1, seed + 21);
                const double f2 = noise2(tw * fibres2, e * 2.5, fibres2, seed + 22);
                const double f3 = noise2(tw * fibres2 * 2, e * 4.0, fibres2 * 2, seed + 23);
                double fib = 0.5 * f1 + 0.32 * f2 + 0.18 * f3;
                const double blotch = noise2(t * 9, e * 2.2, 9, seed + 24);
                const double contrast = 1.5 + 2.2 * loose;
                double v = clamp01(0.5 + (fib - 0.5) * contrast + (blotch - 0.5) * 0.35);
                if (loose > 0.5) // open texture: dark gaps between bundles
                    v *= 1.0 - (loose - 0.5) * 1.2 * smoothstep(0.42, 0.25, fib);
                iris = mix(fibreDark, fibreLight, v);

                // Collarette: a raised, wavy ridge with a slightly warmer pupillary zone inside.
                const double ewLocal = ew + (noise2(t * 22, 0.5, 22, seed + 31) - 0.5) * 0.07 +
                                       (noise2(t * 70, 1.5, 70, seed + 32) - 0.5) * 0.035;
                // inner is 1 inside the wavy wreath and warms that zone; the light ridge peaks
                // 0.015 band outside it and a shadow 0.05 outside.
                const double inner = smoothstep(ewLocal + 0.01, ewLocal - 0.02, e);
                iris = mix(iris, mix(iris, warm, 0.5) * 0.92, 0.5 * inner);
                const double ridge = std::exp(-std::pow((e - ewLocal - 0.015) / 0.026, 2.0));
                iris = mix(iris, fibreLight * 1.08 * (0.85 + 0.3 * f2), 0.7 * ridge);
                const double shadow = std::exp(-std::pow((e - ewLocal - 0.05) / 0.02, 2.0));
                iris = iris * (1.0 - 0.25 * shadow);

                // Pupillary border and limbal ring.
                // A pupil lighter than the default keeps its border a little lighter still.
                iris = mix(iris, m_pupilColour.isValid() ? pupilBase + Rgb{0.16, 0.11, 0.08} : Rgb{0.16, 0.11, 0.08},
                           smoothstep(0.03, 0.0, e) * 0.6);
                // The limbal ring darkens the outer fifth of the band, by up to 62 percent at the
                // iris edge.
                iris = iris * (1.0 - 0.62 * smoothstep(0.8, 1.0, e));

                // Signs are applied in list order, each mixing over what earlier ones left.
                for (const Placed &pl : placed) {
                    const IrisSign &s = pl.sign;
                    const double st = clamp01(s.strength);
                    const double dth = angleDiff(theta, s.angle);
                    const double halfL = std::max(s.length / 2.0, 1e-3);
                    const double halfW = std::max(s.width / 2.0, 1e-3);
                    // u is the radial offset in half-lengths and vv the angular offset in
                    // half-widths, so |u| and |vv| below 1 lie inside the sign's box.
                    const double u = (e - s.radius) / halfL;
                    const double vv = dth / halfW;
                    const double widthPx = qDegreesToRadians(halfW) * std::max(r, 1.0);
                    // An edge about 1.5 px wide expressed in half-widths, never below 0.06:
                    // half-width 5 degrees at r = 150 is 13.1 px, giving soft 0.115.
                    const double soft = std::max(0.06, 1.5 / std::max(widthPx, 1.0));
                    switch (s.kind) {
                    case IrisSign::Lacuna:
                    case IrisSign::OpenLacuna: {
                        const bool open = s.kind == IrisSign::OpenLacuna;
                        if (std::abs(u) >= 1.2 || std::abs(vv) > 1.5)
                            break;
                        // The outline's half-width in vv units: a closed lacuna tapers to a point
                        // at both radial ends, an open one stays at least 0.75 wide on its outer
                        // half and fades out between u 0.85 and 1.15 instead, opening towards the
                        // rim.
                        double profile;
                        if (open && u > 0)
                            profile = 1.0 - 0.25 * u;
                        else
                            profile = std::pow(std::max(1.0 - u * u, 0.0), 0.7);
                        if (profile <= 1e-3)
                            break;
                        const double q = std::abs(vv) / profile;
                        double inside = smoothstep(1.0 + soft, 1.0 - soft, q);
                        if (open)
                            inside *= smoothstep(1.15, 0.85, u);
                        // The floor of the opening shows the darker deep layer with a few sparse fibres.
                        const Rgb deep = mix(base * 0.34, warm * 0.34, 0.3) * (0.55 + 1.1 * f1 * f1);
                        iris = mix(iris, deep, inside * 0.8 * st);
                        // A light rim just outside the outline, left off the outer part of an open
                        // lacuna.
                        double rim = std::exp(-std::pow((q - 1.08) / 0.16, 2.0)) * smoothstep(1.15, 0.85, std::abs(u));
                        if (open)
                            rim *= smoothstep(0.55, 0.2, u);
                        iris = mix(iris, fibreLight * 1.15, rim * 0.85 * st);
                        break;
                    }
                    case IrisSign::Crypt: {
                        // A diamond: q = 1 at the box's ends along both axes.
                        const double q = std::abs(u) + std::abs(vv);
                        if (q > 1.6)
                            break;
                        const double inside = smoothstep(1.0 + soft, 1.0 - soft, q);
                        iris = mix(iris, Rgb{0.06, 0.045, 0.04}, inside * 0.95 * st);
                        const double rim = std::exp(-std::pow((q - 1.15) / 0.15, 2.0));
                        iris = mix(iris, fibreLight * 1.1, rim * 0.6 * st);
                        break;
                    }
                    case IrisSign::RadialFurrow: {
                        if (std::abs(u) > 1.1)
                            break;
                        // The centre line snakes by up to 0.8 degrees with radius; dpx is the
                        // pixel distance from it.
                        const double wiggle = 0.8 * std::sin(e * 11.0 + s.angle);
                        const double dpx = qDegreesToRadians(std::abs(dth - wiggle)) * r;
                        // The furrow narrows by 40 percent from its inner to its outer end;
                        // strength widens it and scales its edge highlight, while its dark core is
                        // mixed in at a fixed 0.92.
                        const double hw = (1.6 + 1.8 * st) * (1.0 - 0.4 * clamp01((u + 1) / 2));
                        const double furrow = std::exp(-std::pow(dpx / hw, 2.0)) * smoothstep(1.05, 0.6, std::abs(u));
                        iris = mix(iris, Rgb{0.05, 0.04, 0.04}, furrow * 0.92);
                        const double edge = std::exp(-std::pow((dpx - hw * 1.8) / 1.2, 2.0)) * smoothstep(1.05, 0.6, std::abs(u));
                        iris = mix(iris, fibreLight * 1.1, edge * 0.3 * st);
                        break;
                    }
                    case IrisSign::NerveRings: {
                        const double env = arcEnvelope(theta, s.angle, s.width);
                        if (env <= 0)
                            break;
                        const int n = std::max(1, s.count);
                        for (int i = 0; i < n; ++i) {
                            // n rings spread evenly from radius minus half the length to radius
                            // plus half the length, converted to pixels with the full band around
                            // the pupil centre.
                            const double ek = n == 1 ? s.radius : s.radius - halfL + 2 * halfL * i / (n - 1);
                            const double rk = P + ek * band;
                            // Noise breaks each ring into arcs, with a different pattern per ring.
                            const double broken = smoothstep(0.22, 0.35, noise2(t * 26, i * 3.0, 26, seed + 41 + i));
                            const double ring = std::exp(-std::pow((r - rk) / (0.9 + 0.8 * st), 2.0));
                            const double edge = std::exp(-std::pow((r - rk - 2.4) / 1.2, 2.0));
                            iris = mix(iris, base * 0.2, ring * env * broken * 0.85 * st);
                            iris = mix(iris, fibreLight * 1.1, edge * env * broken * 0.35 * st);
                        }
                        break;
                    }
                    case IrisSign::PigmentSpot: {
                        // Drawn in image space around the anchor: the radius is half of length
                        // times the band in pixels, and the outline wobbles between 0.8 and 1.2 of
                        // it with angle around the spot.
                        const double R = s.length * band / 2.0;
                        const QPointF d(x - pl.centrePx.x(), y - pl.centrePx.y());
                        const double dist = std::sqrt(d.x() * d.x() + d.y() * d.y());
                        if (dist > R * 1.6 + 2)
                            break;
                        const double phi = (std::atan2(d.y(), d.x()) + M_PI) / (2 * M_PI);
                        const double rr = R * (0.8 + 0.4 * noise2(phi * 7, 0.5, 7, pl.salt));
                        const double a = smoothstep(rr + 1.2, rr - 1.2, dist);
                        const Rgb pc = s.colour.isValid() ? fromQColor(s.colour) : Rgb{0.42, 0.22, 0.08};
                        // Darkens by up to a quarter towards the spot's edge, with fibre noise
                        // mixed in.
                        const Rgb tex = pc * (0.8 + 0.35 * f2) * (1.0 - 0.25 * dist / std::max(R, 1.0));
                        iris = mix(iris, tex, a * 0.92 * st);
                        break;
                    }
                    case IrisSign::LymphaticRosary:
                    case IrisSign::WhiteFlakes: {
                        for (int i = 0; i < pl.points.size(); ++i) {
                            const QPointF d(x - pl.points[i].x(), y - pl.points[i].y());
                            const double R = std::max(pl.sizes[i], 1.0);
                            double q;
                            if (s.kind == IrisSign::WhiteFlakes) {
                                // flakes are drawn out along the fibres
                                const double radial = (d.x() * dx - d.y() * dy) / std::max(r, 1.0);
                                const double tang = (d.x() * dy + d.y() * dx) / std::max(r, 1.0);
                                q = (radial * radial) / (4.0 * R * R) + (tang * tang) / (R * R * 0.6);
                            } else {
                                q = (d.x() * d.x() + d.y() * d.y()) / (R * R);
                            }
                            // Beyond q = 4 the Gaussian has fallen to about 6 percent and the part
                            // is skipped.
                            if (q > 4.0)
                                continue;
                            const double a = std::exp(-q * 0.7) * (0.75 + 0.25 * f3);
                            iris = mix(iris, Rgb{0.93, 0.92, 0.88}, clamp01(a * 1.1) * 0.85 * st);
                        }
                        break;
                    }
                    case IrisSign::ScurfRim: {
                        const double env = arcEnvelope(theta, s.angle, s.width);
                        const double depth = std::max(s.length, 0.02);
                        const double rough = (noise2(t * 40, 0.5, 40, seed + 61) - 0.5) * depth * 0.5;
                        // A dark band running inward from the iris edge by length, with a rough
                        // inner edge.
                        const double a = smoothstep(1.0 - depth + rough, 1.0 - depth * 0.6 + rough, e) * env;
                        iris = mix(iris, Rgb{0.05, 0.045, 0.045} * (0.7 + 0.6 * f1), a * 0.97 * st);
                        break;
                    }
                    case IrisSign::SodiumRing: {
                        const double env = arcEnvelope(theta, s.angle, s.width);
                        const double depth = std::max(s.length, 0.02);
                        // A pale band starting about length inside the iris edge and ending just
                        // short of it, between e 0.97 and 0.995.
                        const double a = smoothstep(1.0 - depth - 0.03, 1.0 - depth + 0.04, e) *
                                         smoothstep(0.995, 0.97, e) * env;
                        iris = mix(iris, Rgb{0.9, 0.9, 0.88} * (0.94 + 0.08 * f2), a * 0.88 * st);
                        break;
                    }
                    case IrisSign::StomachHalo: {
                        const double env = arcEnvelope(theta, s.angle, s.width);
                        const double outer = std::max(s.length, 0.05);
                        // A pale zone from just outside the pupil out to length.
                        const double a = smoothstep(0.015, 0.04, e) * smoothstep(outer, outer * 0.6, e) * env;
                        iris = mix(iris, Rgb{0.95, 0.93, 0.86} * (0.85 + 0.2 * f1), a * 0.7 * st);
                        break;
                    }
                    case IrisSign::Transversal: {
                        const QPointF p(x, y);
                        // Distance in pixels to the nearer of the two segments; strength widens
                        // the line while its colour is mixed at a fixed 0.95.
                        const double d = std::min(distanceToSegment(p, pl.points[0], pl.points[1]),
                                                  distanceToSegment(p, pl.points[1], pl.points[2]));
                        const double a = std::exp(-std::pow(d / (1.8 + 1.2 * st), 2.0));
                        const Rgb tc = s.colour.isValid() ? fromQColor(s.colour) : Rgb{0.9, 0.8, 0.76};
                        iris = mix(iris, tc, a * 0.95);
                        break;
                    }
                    case IrisSign::CentralHeterochromia: {
                        // A colour zone reaching slightly past the wreath with a noisy edge; it
                        // follows the plain fraction ew, not the wavy collarette.
                        const double edge = ew + 0.04 + (noise2(t * 16, 2.5, 16, seed + 71) - 0.5) * 0.09;
                        const double a = smoothstep(edge + 0.02, edge - 0.03, e) * arcEnvelope(theta, s.angle, s.width);
                        const Rgb hc = s.colour.isValid() ? fromQColor(s.colour) : Rgb{0.62, 0.40, 0.15};
                        iris = mix(iris, hc * (0.55 + 0.75 * fib), a * 0.8 * st);
                        break;
                    }
                    case IrisSign::PupillaryRuff: {
                        const double depth = std::max(s.length, 0.02);
                        // A dark fringe round the pupil whose outer edge wanders between 0.75 and
                        // 1.25 of length.
                        const double edge = depth * (0.75 + 0.5 * noise2(t * 48, 0.5, 48, seed + 81));
                        const double a = smoothstep(edge + 0.01, edge - 0.01, e) * arcEnvelope(theta, s.angle, s.width);
                        iris = mix(iris, Rgb{0.2, 0.12, 0.07} * (0.8 + 0.5 * f3), a * 0.95 * st);
                        break;
                    }
                    }
                }

                // Gentle light fall-off across the iris from the upper left.
                iris = iris * (1.0 + 0.07 * (-dx + dy) / std::max(I, 1.0));
                if (m_upperShadow > 0)
                    iris = iris * (1.0 - m_upperShadow * smoothstep(-0.1 * I, 0.8 * I, dyi));
            }

            // ---- surround
            Rgb outside;
            // The surround is only needed where the pixel may lie outside the iris, so it is
            // skipped more than 2 px inside.
            if (ri > I - 2.0) {
                if (m_surround) {
                    outside = sclera;
                    const double near = smoothstep(I + 0.12 * I, I, ri);
                    outside = outside * (1.0 - 0.22 * near);
                    const double veinA = qAlpha(reinterpret_cast<const QRgb *>(veins.constScanLine(y))[x]) / 255.0 *
                                         smoothstep(I + 4, I + 36, ri) * 0.65;
                    outside = mix(outside, Rgb{0.72, 0.22, 0.2}, veinA);
                    outside = mix(outside, Rgb{0.93, 0.78, 0.76}, smoothstep(I * 1.1, I * 1.6, ri) * 0.5);
                    // Lids: arches that keep clear of the iris (their nearest point is straight
                    // above or below the centre, beyond the iris edge).
                    double lash = 0;
                    // Moved lids are applied later over the whole pixel, so here they are left out
                    // to avoid drawing them twice.
                    const double lid = m_lidsMoved ? 0.0 : lidCover(dxi, dyi, 1.06, 1.14, lash);
                    // Skin grain on a 6 px grid, not wrapped.
                    const Rgb skinTex = skin * (0.9 + 0.15 * noise2(x / 6.0, y / 6.0, 0, seed + 93));
                    outside = mix(outside, skinTex, lid);
                    outside = mix(outside, Rgb{0.12, 0.08, 0.07}, clamp01(m_lidsMoved ? 0.0 : lash));
                } else {
                    outside = m_surroundColour.isValid() ? fromQColor(m_surroundColour) : Rgb{0.12, 0.11, 0.1};
                }
            }

            // ---- pupil
            Rgb pupil = pupilBase;
            if (glare > 0) {
                // Diffuse haze brightest in the middle, and the ring light's own ring.
                const double haze = 1.0 - 0.5 * clamp01(r / std::max(P, 1.0));
                pupil = mix(pupil, Rgb{0.5, 0.5, 0.52}, glare * 0.75 * haze);
                const double ring = std::exp(-std::pow((r - 0.6 * P) / std::max(0.05 * P, 0.8), 2.0));
                pupil = mix(pupil, Rgb{0.97, 0.97, 0.95}, glare * ring);
            }
            // Pupils under 8 px radius get no reflex.
            if (m_reflex && P >= 8.0) {
                const double dr = std::hypot(x - reflexCentre.x(), y - reflexCentre.y());
                pupil = mix(pupil, Rgb{0.98, 0.98, 0.97}, smoothstep(reflexR + 1.0, reflexR - 1.0, dr));
            }

            // Coverage of each disc by the pixel, so the half-covered pixel sits at the radius.
            const double irisCover = clamp01(r - P + 0.5);
            const double insideIris = clamp01(I - ri + 0.5);
            Rgb c;
            // Fully inside the pupil only the pupil colour is used; fully inside the iris only the
            // pupil edge is blended; otherwise the iris edge is blended into the outside first and
            // the pupil edge over that.
            if (irisCover <= 0)
                c = pupil;
            else if (insideIris >= 1)
                c = mix(pupil, iris, irisCover);
            else if (insideIris <= 0)
                c = outside;
            else
                c = mix(pupil, mix(outside, iris, insideIris), irisCover);

            // Flash radius and offset are in pupil radii from the pupil centre, with a soft glow
            // 1.8 times wider at 35 percent.
            if (m_flashRadius > 0) {
                const double fr = m_flashRadius * P;
                const double dr = std::hypot(x - (cx + m_flashOffset.x() * P), y - (cy + m_flashOffset.y() * P));
                c = mix(c, Rgb{0.99, 0.99, 0.98}, smoothstep(fr + 1.5, fr - 1.5, dr));
                c = mix(c, Rgb{0.9, 0.9, 0.9}, 0.35 * std::exp(-std::pow(dr / (1.8 * fr), 2.0)));
            }
            if (m_ringReflex > 0) {
                // A broken ring of radius m_ringReflex iris radii around the pupil centre.
                const double rr = m_ringReflex * I;
                const double broken = smoothstep(0.3, 0.45, noise2(t * 12, 0.5, 12, seed + 301));
                const double ring = std::exp(-std::pow((r - rr) / std::max(0.012 * I, 0.8), 2.0));
                c = mix(c, Rgb{0.97, 0.97, 0.96}, ring * broken * 0.9);
            }
            // Moved lids cover everything drawn so far, pupil and reflections included.
            if (m_surround && m_lidsMoved) {
                double lash = 0;
                const double lid = lidCover(dxi, dyi, m_upperLid, m_lowerLid, lash);
                const Rgb skinTex = skin * (0.9 + 0.15 * noise2(x / 6.0, y / 6.0, 0, seed + 93));
                c = mix(c, skinTex, lid);
                c = mix(c, Rgb{0.12, 0.08, 0.07}, clamp01(lash));
            }
            if (!lashes.isNull()) {
                const double a = qAlpha(reinterpret_cast<const QRgb *>(lashes.constScanLine(y))[x]) / 255.0;
                c = mix(c, Rgb{0.07, 0.05, 0.045}, a * 0.92);
            }
            // A non-negative m_vignette sets the corner darkening directly, e.g. 0.5 halves the
            // corners; a negative one gives 30 percent with the surround and none without it.
            if (m_vignette >= 0) {
                const double rv = std::hypot(x - W / 2.0, y - H / 2.0) / diag;
                c = c * std::max(0.0, 1.0 - m_vignette * rv * rv);
            } else if (m_surround) {
                const double rv = std::hypot(x - W / 2.0, y - H / 2.0) / diag;
                c = c * (1.0 - 0.3 * rv * rv);
            }
            if (m_exposure != 1.0)
                c = c * m_exposure;
            // Per-pixel grain of ±0.015, the same on all three channels.
            const double grain = (unit(hash3(quint32(x), quint32(y), seed + 101)) - 0.5) * 0.03;
            c = c + Rgb{grain, grain, grain};
            // Rounds to the nearest of 256 levels after clamping.
            line[x] = qRgb(int(clamp01(c.r) * 255.0 + 0.5), int(clamp01(c.g) * 255.0 + 0.5),
                           int(clamp01(c.b) * 255.0 + 0.5));
        }
    }
    if (m_blur > 0.0 || m_noise > 0.0) {
        // A cv::Mat header over the image's own buffer with its stride, so blur and noise change
        // img in place; RGB32 has four bytes per pixel, matching CV_8UC4.
        cv::Mat m(img.height(), img.width(), CV_8UC4, img.bits(), size_t(img.bytesPerLine()));
        if (m_blur > 0.0)
            cv::GaussianBlur(m, m, cv::Size(0, 0), m_blur);
        if (m_noise > 0.0) {
            for (int y = 0; y < m.rows; ++y) {
                uchar *row = m.ptr<uchar>(y);
                for (int x = 0; x < m.cols; ++x) {
                    // Box-Muller on hashed uniforms: the same picture every time.
                    const double u1 = std::max(unit(hash3(quint32(x), quint32(y), seed + 211)), 1e-7);
                    const double u2 = unit(hash3(quint32(x), quint32(y), seed + 223));
                    const double n = std::sqrt(-2.0 * std::log(u1)) * std::cos(2 * M_PI * u2) * m_noise;
                    // The same value goes to the first three bytes of each pixel, clamped to 0 to
                    // 255 by saturate_cast.
                    for (int ch = 0; ch < 3; ++ch)
                        row[x * 4 + ch] = cv::saturate_cast<uchar>(row[x * 4 + ch] + n);
                }
            }
        }
    }
    return img;
}
