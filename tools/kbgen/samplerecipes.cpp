/*
 * Builds drawn iris pictures for the reference entries: each named recipe configures an
 * IrisRenderer for a variant index, and renderSample looks the recipe up and renders it. baseEye
 * gives the common start, a 640 by 480 eye whose seed, centre, iris and pupil radius depend on the
 * recipe's salt and the variant; each recipe then sets colour, fibre looseness or wreath radius
 * and adds signs made with the sign helper. The recipe table is built once and shared by both
 * public functions.
 */
#include "samplerecipes.h"
#include "irisrenderer.h"

#include <QHash>

#include <functional>

namespace {

// Iris colours seen in practice, from light blue to dark brown.
const QColor kBlue(88, 128, 170);
const QColor kGreyBlue(104, 124, 140);
const QColor kLightBlue(118, 152, 184);
const QColor kGreen(104, 120, 88);
const QColor kHazel(128, 104, 64);
const QColor kBrown(104, 64, 32);
const QColor kDarkBrown(70, 42, 22);

// Recipes index this with (v + offset) % 7, each with its own offset, so the same variant shows
// different colours across recipes.
const QColor kEyeColours[] = {kBlue, kBrown, kGreyBlue, kHazel, kLightBlue, kGreen, kDarkBrown};

// Eye position, size and pupil vary between the pictures of one entry as they would between
// photographs of different clients.
IrisRenderer baseEye(int variant, quint32 salt, QColor colour)
{
    // Salt and variant both feed the seed, so each recipe and picture gets its own; salt 1 with
    // variant 2 gives 1000 + 37 + 202 = 1239.
    IrisRenderer r(QSize(640, 480), 1000u + salt * 37u + quint32(variant) * 101u);
    const int jx[] = {0, -14, 10, 6, -8, 12, -4};
    const int jy[] = {0, 6, -8, 4, -4, 8, -6};
    const double iris[] = {206, 198, 212, 202, 208, 200, 204};
    const double pupil[] = {62, 74, 56, 68, 80, 60, 70};
    // The jitter tables repeat every seven variants; variant 0 is the centred eye with iris radius
    // 206 and pupil radius 62.
    const int v = variant % 7;
    r.setCentre(QPointF(320 + jx[v], 240 + jy[v]));
    r.setIrisRadius(iris[v]);
    r.setPupilRadius(pupil[v]);
    r.setIrisColour(colour);
    return r;
}

// Copies the arguments into an IrisSign in order; unless passed, strength is 1, count is 3 and
// colour is a default-constructed QColor.
IrisSign sign(IrisSign::Kind kind, double angle, double radius, double length, double width,
              double strength = 1.0, int count = 3, QColor colour = QColor())
{
    IrisSign s;
    s.kind = kind;
    s.angle = angle;
    s.radius = radius;
    s.length = length;
    s.width = width;
    s.strength = strength;
    s.count = count;
    s.colour = colour;
    return s;
}

using Recipe = std::function<IrisRenderer(int)>;

// The function-local static is built on the first call and returned by reference afterwards.
const QHash<QString, Recipe> &recipes()
{
    static const QHash<QString, Recipe> all{
        {QStringLiteral("healthy"), [](int v) {
             IrisRenderer r = baseEye(v, 1, kBlue);
             r.setFibreLooseness(0.12);
             return r;
         }},
        // Constitutions
        {QStringLiteral("lymphatic"), [](int v) {
             // Four-entry colour lists are picked by v % 4, so variants 0 and 4 share a colour
             // while their jitter still differs.
             const QColor c[] = {kLightBlue, kBlue, kGreyBlue, QColor(96, 140, 178)};
             IrisRenderer r = baseEye(v, 2, c[v % 4]);
             r.setFibreLooseness(0.3);
             if (v % 2)
                 r.addSign(sign(IrisSign::WhiteFlakes, 40 + 90 * v, 0.72, 0.3, 140, 0.6, 14));
             return r;
         }},
        {QStringLiteral("haematogenic"), [](int v) {
             const QColor c[] = {kBrown, kDarkBrown, QColor(92, 56, 28), QColor(84, 50, 26)};
             IrisRenderer r = baseEye(v, 3, c[v % 4]);
             r.setFibreLooseness(0.08);
             return r;
         }},
        {QStringLiteral("biliary"), [](int v) {
             const QColor c[] = {kGreyBlue, kGreen, kBlue, QColor(110, 126, 110)};
             IrisRenderer r = baseEye(v, 4, c[v % 4]);
             r.setFibreLooseness(0.3);
             r.addSign(sign(IrisSign::CentralHeterochromia, 0, 0.3, 0.3, 360, 0.9, 1,
                            v % 2 ? QColor(176, 132, 48) : QColor(150, 96, 40)));
             r.addSign(sign(IrisSign::PigmentSpot, 200 + 40 * v, 0.62, 0.12, 10, 0.8, 1, QColor(150, 90, 30)));
             return r;
         }},
        {QStringLiteral("neurogenic"), [](int v) {
             const QColor c[] = {kLightBlue, kGreyBlue, kBlue, QColor(128, 150, 170)};
             IrisRenderer r = baseEye(v, 5, c[v % 4]);
             r.setFibreLooseness(0.0);
             // Odd variants get a 360-degree span with three rings, even ones 250 degrees with
             // two.
             r.addSign(sign(IrisSign::NerveRings, 90 + 60 * v, 0.68, 0.22, v % 2 ? 360 : 250, 0.55, 2 + v % 2));
             return r;
         }},
        {QStringLiteral("hydrogenoid"), [](int v) {
             const QColor c[] = {kLightBlue, kBlue, kGreyBlue, QColor(100, 136, 168)};
             IrisRenderer r = baseEye(v, 6, c[v % 4]);
             r.setFibreLooseness(0.3);
             r.addSign(sign(IrisSign::LymphaticRosary, 90 + 45 * v, 0.87, 0.15, v % 2 ? 300 : 220, 1.0,
                            v % 2 ? 16 : 12));
             return r;
         }},
        {QStringLiteral("connective"), [](int v) {
             IrisRenderer r = baseEye(v, 7, kEyeColours[v % 7]);
             // Looseness cycles through 0.85, 0.87 and 0.89, far above the 0.0 to 0.3 of the other
             // constitutions.
             r.setFibreLooseness(0.85 + 0.02 * (v % 3));
             // Signs are placed from a = 25 + 47v; v = 2 gives a lacuna at 119, an open lacuna at
             // 249 and, v being even, a second lacuna at 349 degrees.
             const double a = 25 + 47 * v;
             r.addSign(sign(IrisSign::Lacuna, a, 0.58, 0.36, 12, 0.9));
             r.addSign(sign(IrisSign::OpenLacuna, a + 130, 0.62, 0.38, 11, 0.85));
             if (v % 2 == 0)
                 r.addSign(sign(IrisSign::Lacuna, a + 230, 0.52, 0.26, 9, 0.85));
             return r;
         }},
        // Common signs
        {QStringLiteral("lacuna"), [](int v) {
             IrisRenderer r = baseEye(v, 11, kEyeColours[v % 7]);
             const double a[] = {40, 155, 250, 320};
             // Even variants draw a closed lacuna, odd ones an open lacuna; variant 3 adds a
             // smaller one at 120 degrees.
             r.addSign(sign(v % 2 ? IrisSign::OpenLacuna : IrisSign::Lacuna, a[v % 4], 0.6, 0.5, 15));
             if (v == 3)
                 r.addSign(sign(IrisSign::Lacuna, 120, 0.55, 0.28, 10, 0.9));
             return r;
         }},
        {QStringLiteral("crypt"), [](int v) {
             IrisRenderer r = baseEye(v, 12, kEyeColours[(v + 2) % 7]);
             const double a[] = {70, 200, 300, 20};
             r.addSign(sign(IrisSign::Crypt, a[v % 4], 0.42, 0.2, 10));
             if (v % 2)
                 r.addSign(sign(IrisSign::Crypt, a[v % 4] + 95, 0.58, 0.15, 7));
             return r;
         }},
        {QStringLiteral("radii"), [](int v) {
             IrisRenderer r = baseEye(v, 13, kEyeColours[(v + 4) % 7]);
             const double a0[] = {60, 100, 200, 30};
             // Two to four furrows fanned 22 + 9v degrees apart, each 0.03 further out; v = 1
             // gives three at 100, 131 and 162 degrees with radii 0.42, 0.45 and 0.48.
             const int n = 2 + v % 3;
             for (int i = 0; i < n; ++i)
                 r.addSign(sign(IrisSign::RadialFurrow, a0[v % 4] + i * (22 + 9 * v), 0.42 + 0.03 * i, 0.8, 6, 1.0));
             return r;
         }},
        {QStringLiteral("nerverings"), [](int v) {
             IrisRenderer r = baseEye(v, 14, kEyeColours[(v + 1) % 7]);
             const int counts[] = {3, 2, 4, 3};
             const double spans[] = {360, 220, 280, 160};
             r.addSign(sign(IrisSign::NerveRings, 60 + 70 * v, 0.7, 0.26, spans[v % 4], 1.0, counts[v % 4]));
             return r;
         }},
        {QStringLiteral("pigment"), [](int v) {
             IrisRenderer r = baseEye(v, 15, v % 2 ? kGreyBlue : kLightBlue);
             const QColor pc[] = {QColor(120, 60, 20), QColor(60, 30, 16), QColor(170, 110, 40), QColor(96, 48, 20)};
             r.addSign(sign(IrisSign::PigmentSpot, 30 + 80 * v, 0.6, 0.2, 10, 1.0, 1, pc[v % 4]));
             // From variant 2 on, a smaller second spot uses the next colour in the list.
             if (v >= 2)
                 r.addSign(sign(IrisSign::PigmentSpot, 200 + 30 * v, 0.5, 0.11, 6, 0.9, 1, pc[(v + 1) % 4]));
             return r;
         }},
        {QStringLiteral("rosary"), [](int v) {
             IrisRenderer r = baseEye(v, 16, v % 2 ? kBlue : kGreyBlue);
             // Span and count both grow with the variant: v = 0 gives 150 degrees and count 7, v =
             // 3 gives 300 and 16.
             r.addSign(sign(IrisSign::LymphaticRosary, 90 + 70 * v, 0.87, 0.16, 150 + 50 * v, 1.0, 7 + 3 * v));
             return r;
         }},
        {QStringLiteral("scurf"), [](int v) {
             IrisRenderer r = baseEye(v, 17, kEyeColours[(v + 3) % 7]);
             // Only variant 3 gets a full ring; the others span 200 + 40v degrees.
             r.addSign(sign(IrisSign::ScurfRim, 90 + 90 * v, 1.0, 0.2 + 0.03 * v, v == 3 ? 360 : 200 + 40 * v, 1.0));
             return r;
         }},
        {QStringLiteral("arcus"), [](int v) {
             IrisRenderer r = baseEye(v, 18, kEyeColours[v % 7]);
             r.addSign(sign(IrisSign::SodiumRing, v % 2 ? 270 : 90, 0.9, 0.16 + 0.02 * v, v == 2 ? 360 : 150 + 40 * v,
                            0.95));
             return r;
         }},
        {QStringLiteral("stomachhalo"), [](int v) {
             IrisRenderer r = baseEye(v, 19, kEyeColours[(v + 2) % 7]);
             r.addSign(sign(IrisSign::StomachHalo, 0, 0.1, 0.16 + 0.03 * v, 360, 0.9));
             return r;
         }},
        {QStringLiteral("transversal"), [](int v) {
             IrisRenderer r = baseEye(v, 20, kEyeColours[(v + 5) % 7]);
             r.addSign(sign(IrisSign::Transversal, 20 + 85 * v, 0.62, 0.5, 26, 0.8, 1,
                            v % 2 ? QColor(200, 90, 80) : QColor()));
             return r;
         }},
        {QStringLiteral("heterochromia"), [](int v) {
             IrisRenderer r = baseEye(v, 21, v % 2 ? kLightBlue : kGreyBlue);
             const QColor hc[] = {QColor(170, 120, 40), QColor(140, 86, 34), QColor(190, 150, 60), QColor(120, 70, 30)};
             r.addSign(sign(IrisSign::CentralHeterochromia, 0, 0.3, 0.3, 360, 1.0, 1, hc[v % 4]));
             return r;
         }},
        {QStringLiteral("spasticwreath"), [](int v) {
             IrisRenderer r = baseEye(v, 22, kEyeColours[(v + 1) % 7]);
             // Radii are read back after baseEye, so the wreath follows each variant's size: for v
             // = 0, 62 + (206 - 62) × 0.17 ≈ 86.5.
             r.setWreathRadius(r.pupilRadius() + (r.irisRadius() - r.pupilRadius()) * (0.17 + 0.02 * v));
             return r;
         }},
        {QStringLiteral("atonicwreath"), [](int v) {
             IrisRenderer r = baseEye(v, 23, kEyeColours[(v + 3) % 7]);
             // Same scheme with a wider fraction; v = 0 gives 62 + 144 × 0.47 ≈ 129.7.
             r.setWreathRadius(r.pupilRadius() + (r.irisRadius() - r.pupilRadius()) * (0.47 + 0.03 * v));
             r.setFibreLooseness(0.55);
             return r;
         }},
        {QStringLiteral("ruff"), [](int v) {
             IrisRenderer r = baseEye(v, 24, v % 2 ? kBlue : kHazel);
             r.addSign(sign(IrisSign::PupillaryRuff, 0, 0.0, 0.07 + 0.015 * v, 360, 1.0));
             return r;
         }},
    };
    return all;
}

} // namespace

QImage renderSample(const QString &recipe, int variant)
{
    // An unknown name yields a null QImage, which callers can test with isNull.
    const auto it = recipes().find(recipe);
    if (it == recipes().end())
        return QImage();
    // The recipe builds a fresh renderer for this variant, which is rendered and then discarded.
    return it.value()(variant).render();
}

QStringList sampleRecipes()
{
    // QHash keys come out in no fixed order, so they are sorted for a stable list.
    QStringList names = recipes().keys();
    names.sort();
    return names;
}
