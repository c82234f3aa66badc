/*
 * Turns a pointer position relative to the chart centre into an iris ring and a zone number, using
 * per-eye angle tables and ring boundaries. Each boundary is held as a fraction of the
 * pupil-to-iris band. initialRing sets default proportions, and calRing recomputes the fractions
 * from placed radii. checkRing then picks the ring, and checkLocation picks the zone from the
 * angle. Helpers convert between stored photograph pixels and display pixels and between points
 * and angles, with angles counter-clockwise from the right.
 */
#include "chartgeometry.h"

#include <cmath>

namespace {

// The chart as iridologists draw it. Boundary tables start with their count; the zone tables hold
// one zone more. A boundary at 0 gives its first zone only to the angle 0 itself, which is why
// those rows start with the same zone twice.
const int Rring1[] = {2, 30, 330};
const int Rring1M[] = {81, 1, 81};
const int Rring2[] = {6, 60, 120, 202, 250, 260, 300};
const int Rring2M[] = {2, 3, 4, 5, 6, 7, 2};
const int Rring3[] = {0};
const int Rring3M[] = {84};
const int Rring4[] = {25, 30, 37, 43, 45, 53, 60, 68, 87, 93, 100, 106, 113, 120, 158, 210, 230, 240, 250, 260,
                      267, 277, 285, 292, 300, 345};
const int Rring4M[] = {9, 31, 32, 33, 34, 35, 10, 11, 12, 40, 41, 42, 13, 14, 15, 16, 17, 18, 6, 61, 19, 20, 64,
                       21, 8, 9};
const int Rring5[] = {45, 0, 15, 23, 30, 37, 43, 45, 53, 60, 65, 75, 80, 87, 93, 100, 106, 113, 120, 129, 136, 142,
                      150, 157, 172, 180, 187, 191, 202, 207, 216, 225, 235, 240, 250, 258, 267, 277, 285, 292,
                      300, 307, 320, 330, 335, 345};
const int Rring5M[] = {28, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 12, 40, 41, 42, 13, 44, 45, 46, 47, 48,
                       49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, 65, 22, 23, 24, 25, 26, 27};
const int *const Rring6 = Rring5;
const int Rring6M[] = {67, 67, 29, 43, 83, 32, 33, 34, 35, 36, 37, 38, 39, 12, 40, 41, 42, 13, 44, 45, 46, 47, 48,
                       49, 50, 51, 52, 53, 54, 55, 56, 57, 68, 59, 69, 61, 70, 63, 66, 65, 80, 23, 24, 25, 26, 27};
const int Rring7[] = {0};
const int Rring7M[] = {71};
const int Rring8[] = {0};
const int Rring8M[] = {72};

const int Lring1[] = {2, 150, 210};
const int Lring1M[] = {1, 82, 1};
const int Lring2[] = {4, 60, 120, 240, 313};
const int Lring2M[] = {73, 3, 2, 74, 73};
const int Lring3[] = {0};
const int Lring3M[] = {84};
const int Lring4[] = {27, 0, 22, 60, 67, 74, 80, 87, 93, 112, 120, 127, 135, 137, 143, 150, 195, 240, 248, 256,
                      267, 273, 283, 290, 300, 305, 315, 324};
const int Lring4M[] = {75, 75, 14, 13, 78, 41, 40, 12, 11, 10, 35, 34, 33, 32, 31, 9, 8, 21, 64, 20, 19, 61, 60,
                       59, 58, 17, 77, 15};
const int Lring5[] = {45, 0, 15, 30, 38, 44, 51, 60, 67, 74, 80, 87, 93, 100, 105, 115, 120, 127, 135, 137, 143,
                      150, 157, 165, 180, 195, 205, 210, 221, 234, 240, 246, 248, 252, 267, 273, 283, 290, 300,
                      305, 315, 324, 333, 338, 349, 353};
const int Lring5M[] = {50, 50, 48, 47, 46, 45, 44, 13, 78, 41, 40, 12, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29,
                       28, 27, 26, 25, 24, 23, 22, 65, 79, 64, 63, 62, 61, 60, 59, 58, 57, 76, 55, 54, 53, 52, 51};
const int *const Lring6 = Lring5;
const int Lring6M[] = {50, 50, 48, 47, 46, 45, 44, 13, 78, 41, 40, 12, 39, 38, 37, 36, 35, 34, 33, 32, 83, 43, 29,
                       67, 27, 26, 25, 24, 23, 80, 65, 79, 64, 63, 70, 61, 69, 59, 68, 57, 76, 55, 54, 53, 52, 51};
const int Lring7[] = {0};
const int Lring7M[] = {71};
const int Lring8[] = {0};
const int Lring8M[] = {72};

// bounds[0] is the count n, so n boundaries are read from bounds[1] on and n + 1 zones from
// zones[0] on.
ChartGeometry::Sectors makeSectors(const int *bounds, const int *zones)
{
    ChartGeometry::Sectors s;
    const int n = bounds[0];
    for (int i = 1; i <= n; ++i)
        s.bounds.append(bounds[i]);
    for (int i = 0; i <= n; ++i)
        s.zones.append(zones[i]);
    return s;
}

QList<ChartGeometry::Sectors> makeEye(const int *const (&bounds)[8], const int *const (&zones)[8])
{
    QList<ChartGeometry::Sectors> eye;
    for (int k = 0; k < ChartGeometry::RingCount; ++k)
        eye.append(makeSectors(bounds[k], zones[k]));
    return eye;
}

// Ring boundaries from the wreath outward, as parts of the band outside the wreath (37 units).
constexpr float OuterCoefficients[] = {1.0f / 37.0f, 5.0f / 37.0f, 19.0f / 37.0f, 28.0f / 37.0f, 32.5f / 37.0f};

} // namespace

ChartGeometry::ChartGeometry()
{
    initialRing();
}

const QList<double> &ChartGeometry::ringUnits()
{
    // Ring edges on a 55-unit scale from the pupil (0) to the iris (55), with the wreath at 18.
    static const QList<double> units{0, 2, 18, 19, 23, 37, 46, 50.5, 55};
    return units;
}

const ChartGeometry::Sectors &ChartGeometry::sectors(bool rightEye, int ring)
{
    // Built once, on the first call; `ring` counts from 1.
    static const QList<Sectors> right = makeEye({Rring1, Rring2, Rring3, Rring4, Rring5, Rring6, Rring7, Rring8},
                                                {Rring1M, Rring2M, Rring3M, Rring4M, Rring5M, Rring6M, Rring7M, Rring8M});
    static const QList<Sectors> left = makeEye({Lring1, Lring2, Lring3, Lring4, Lring5, Lring6, Lring7, Lring8},
                                               {Lring1M, Lring2M, Lring3M, Lring4M, Lring5M, Lring6M, Lring7M, Lring8M});
    Q_ASSERT(ring >= 1 && ring <= RingCount);
    return (rightEye ? right : left).at(ring - 1);
}

ChartGeometry::Radii ChartGeometry::radii(int pupil, int wreath, int iris)
{
    Radii r;
    r.pupil = pupil;
    r.wreath = wreath;
    r.iris = iris;
    // For example, pupil 20 and iris 130 give ring 1 an outer radius of 20 + 110 × 2 / 55 = 24.
    r.ring1 = int(float(pupil) + float(iris - pupil) * 2.0f / 55.0f);
    const float outer = float(iris - wreath);
    // The outer radii come from the band outside the wreath: with wreath 50 and iris 130, the
    // wreath ring ends at 50 + 80 / 37 = 52.
    r.wreathRing = int(float(wreath) + outer * OuterCoefficients[0]);
    r.ring5 = int(float(wreath) + outer * OuterCoefficients[1]);
    r.ring6 = int(float(wreath) + outer * OuterCoefficients[2]);
    r.ring7 = int(float(wreath) + outer * OuterCoefficients[3]);
    r.ring8 = int(float(wreath) + outer * OuterCoefficients[4]);
    return r;
}

QPair<int, int> ChartGeometry::ringSpan(const Radii &r, int ring)
{
    // Inner and outer radius of a ring; ring 3 is the thin band just outside the wreath, and
    // unknown rings get an empty span.
    switch (ring) {
    case 1: return {r.pupil, r.ring1};
    case 2: return {r.ring1, r.wreath};
    case 3: return {r.wreath, r.wreathRing};
    case 4: return {r.wreathRing, r.ring5};
    case 5: return {r.ring5, r.ring6};
    case 6: return {r.ring6, r.ring7};
    case 7: return {r.ring7, r.ring8};
    case 8: return {r.ring8, r.iris};
    default: return {0, 0};
    }
}

void ChartGeometry::initialRing()
{
    const QList<double> &units = ringUnits();
    // Each fraction is the outer edge of ring k + 1, so the defaults run 2/55, 18/55 … 55/55.
    for (int k = 0; k < RingCount; ++k)
        m_fractions[k] = float(units[k + 1]) / 55.0f;
    m_fractions[RingCount - 1] = 1.0f;
}

void ChartGeometry::calRing(int pupil, int wreath, int iris)
{
    if (iris == pupil) {
        for (int k = 1; k <= 6; ++k)
            m_fractions[k] = float(iris);
        return;
    }
    const float band = float(iris - pupil);
    // Fraction 1 is the wreath itself; fractions 2..6 are the outer-band boundaries. Fraction 0
    // and the last one keep their values. With pupil 20, wreath 50 and iris 124, fraction 1 is
    // 30/104 ≈ 0.29.
    m_fractions[1] = float(wreath - pupil) / band;
    for (int k = 2; k <= 6; ++k)
        m_fractions[k] = (float(wreath) + float(iris - wreath) * OuterCoefficients[k - 2] - float(pupil)) / band;
}

int ChartGeometry::checkRing(int radius, int pupil, int iris) const
{
    // 0 means inside the pupil and -1 beyond the iris.
    if (radius < pupil)
        return 0;
    if (radius > iris)
        return -1;
    // With a band of no width every distance fails the tests below: no ring.
    if (iris == pupil)
        return -1;
    // With the default fractions, pupil 20, iris 130 and radius 45 give e = 25/110 ≈ 0.23, which
    // lies between 2/55 and 18/55: ring 2.
    const float e = float(radius - pupil) / float(iris - pupil);
    if (e < m_fractions[0])
        return 1;
    for (int k = 2; k <= RingCount; ++k)
        if (m_fractions[k - 2] <= e && e < m_fractions[k - 1])
            return k;
    return -1;
}

int ChartGeometry::zoneOf(const Sectors &sectors, double angle)
{
    // The first boundary at or above the angle picks the zone; beyond the last boundary the extra
    // zone applies. With right ring 1, 10° gives 81, 200° gives 1, and 340° gives 81. A table
    // without boundaries has a single zone.
    for (int i = 0; i < sectors.bounds.size(); ++i)
        if (angle <= sectors.bounds[i])
            return sectors.zones[i];
    return sectors.zones.constLast();
}

int ChartGeometry::checkLocation(bool rightEye, int ring, double angle)
{
    // A distance inside the pupil (ring 0) has zone 0; other rings out of range and negative
    // angles give -1.
    if (ring == 0)
        return 0;
    if (ring < 1 || ring > RingCount || angle < 0)
        return -1;
    return zoneOf(sectors(rightEye, ring), angle);
}

QString ChartGeometry::tableForZone(int zone, bool male)
{
    if (zone < 1 || zone > 84)
        return QString();
    int number = zone;
    const char *suffix = "";
    // Some zones share another zone's table, and some choose between an "m" and an "f" table. Zone
    // 24 reads Location23, and zone 59 for a female reads Location59f. Zones 58 and 68 both read
    // Location58m or Location68f.
    switch (zone) {
    case 21:
    case 59:
    case 65:
        suffix = male ? "m" : "f";
        break;
    case 58:
    case 68:
        number = male ? 58 : 68;
        suffix = male ? "m" : "f";
        break;
    case 24:
    case 25:
        number = 23;
        break;
    case 46:
        number = 14;
        break;
    case 77:
        number = 18;
        break;
    case 49:
    case 50:
        number = 48;
        break;
    default:
        break;
    }
    return QStringLiteral("Location") + QString::number(number) + QLatin1String(suffix);
}

double ChartGeometry::normalised(double angle)
{
    // A single turn is added or removed, so only angles within one turn either side of 0..360 end
    // up in range.
    if (angle < 0)
        angle += 360.0;
    else if (angle >= 360.0)
        angle -= 360.0;
    return angle;
}

double ChartGeometry::lookupAngle(double pointerAngle, float rotation)
{
    // For example, a pointer at 10° on a chart turned by 20° is looked up at 350°.
    return normalised(pointerAngle - double(rotation));
}

int ChartGeometry::distance(QPoint centre, QPoint point)
{
    const int dx = point.x() - centre.x();
    // Screen y grows downward, so it is flipped to make angles turn counter-clockwise with 90°
    // straight up.
    const int dy = centre.y() - point.y();
    return int(std::sqrt(float(dx * dx + dy * dy)));
}

double ChartGeometry::angle(QPoint centre, QPoint point)
{
    const float dx = float(point.x() - centre.x());
    const float dy = float(centre.y() - point.y());
    double a = double(std::atan2(dy, dx)) * 0.5 / 3.14159265359 * 360.0;
    if (a < 0)
        a += 360.0;
    return a;
}

QPoint ChartGeometry::ToPoint(QPoint centre, float angle, int radius)
{
    const double radians = normalised(double(angle)) * 6.28318530718 / 360.0;
    const float c = std::cos(float(radians));
    const float s = std::sin(float(radians));
    // Subtracting the sine puts positive angles above the centre, matching angle().
    return QPoint(centre.x() + int(float(radius) * c), centre.y() - int(float(radius) * s));
}

double ChartGeometry::scaleFactor(int displayWidth, int photographWidth)
{
    // An eye without a photograph has no scale: its parameters pass through unchanged.
    if (photographWidth <= 0 || displayWidth <= 0)
        return 1.0;
    return double(displayWidth) / double(photographWidth);
}

ChartWorking ChartGeometry::toWorking(const ChartParameters &stored, double scale)
{
    // A stored value is a working value divided by the scale and kept as a float; multiplied
    // back it can land a hair below the whole pixel it came from. Truncating that would shrink the
    // chart by a pixel on every eye switch, so a thousandth of a pixel is forgiven.
    auto toDisplay = [scale](float value) { return int(double(value) * scale + 1e-3); };
    ChartWorking w;
    w.centre = QPoint(toDisplay(stored.centreX), toDisplay(stored.centreY));
    w.pupil = toDisplay(stored.pupil);
    w.wreath = toDisplay(stored.wreath);
    w.iris = toDisplay(stored.iris);
    w.rotation = stored.rotation;
    return w;
}

void ChartGeometry::storeWorking(const ChartWorking &working, double scale, ChartParameters &stored)
{
    // Rotation and the set flag are not written here.
    stored.centreX = float(working.centre.x() / scale);
    stored.centreY = float(working.centre.y() / scale);
    stored.pupil = float(working.pupil / scale);
    stored.wreath = float(working.wreath / scale);
    stored.iris = float(working.iris / scale);
}
