/*
 * Builds random iris scenes from a seed and judges placements against them. random and wholeEye
 * both feed one private generator, Draw, through a fixed sequence of draws. They set up the
 * scene's IrisRenderer from those draws and also record the true pupil and iris circles in the
 * scene. Each call's result depends only on its seed, so changing the number or order of draws in
 * either function gives every seed a different scene. isHit compares a placement with the recorded
 * circles.
 */
#include "irisscene.h"

#include <QLineF>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// A small generator of our own so that a seed means the same scene on every platform.
class Draw
{
public:
    // The scene seed is mixed into a 64-bit state; the generator uses only integer arithmetic, so
    // no platform library's random numbers are involved.
    explicit Draw(quint32 seed) : m_state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    double unit()
    {
        m_state ^= m_state >> 12;
        m_state ^= m_state << 25;
        m_state ^= m_state >> 27;
        // The scrambled state keeps its top 53 bits after the shift, and scaling by the reciprocal
        // of 2 to the 53rd puts the result in [0, 1).
        return double((m_state * 0x2545F4914F6CDD1Dull) >> 11) * (1.0 / 9007199254740992.0);
    }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    // Returns 0 to n-1; the clamp keeps the index below n even if the product rounds up to n.
    int pick(int n) { return std::min(n - 1, int(unit() * n)); }
    bool chance(double p) { return unit() < p; }

private:
    quint64 m_state;
};

// kLightIrises indexes this table, and the pick(7) and pick(5) calls in this file depend on the
// current sizes of both arrays.
const QColor kEyeColours[] = {QColor(88, 128, 170), QColor(104, 64, 32), QColor(104, 124, 140), QColor(128, 104, 64),
                              QColor(118, 152, 184), QColor(104, 120, 88), QColor(70, 42, 22)};

const int kLightIrises[] = {0, 2, 3, 4, 5};

enum Hard {
    BlackPupil,
    GreyedPupil,
    SingleDarkRegion,
    DarkCorners,
    LidsAndLashes,
    CryptsAndSpots,
    SmallIris,
    LargeIris,
    OffCentre,
    PupilOffCentre,
    Blur,
    Noise,
    Dim,
    Bright,
    HardCount
};

// Must follow the order of Hard, since a picked enum value indexes this table.
const char *const kHardNames[] = {"black pupil", "greyed pupil", "single dark region", "dark corners",
                                  "lids and lashes", "crypts and spots", "small iris", "large iris",
                                  "off centre", "pupil off centre", "blur", "noise", "dim", "bright"};

} // namespace

IrisScene IrisScene::random(quint32 seed, bool hardScene)
{
    Draw d(seed);
    IrisScene s;
    s.hard = hardScene;

    // All false for typical scenes, so every condition-dependent branch below takes its ordinary
    // range.
    bool has[HardCount] = {};
    if (hardScene) {
        // One to three draws; a condition drawn twice is named once, so a hard scene may have
        // fewer conditions than draws.
        const int n = 1 + d.pick(3);
        QStringList names;
        for (int i = 0; i < n; ++i) {
            const int h = d.pick(HardCount);
            if (!has[h])
                names << QString::fromLatin1(kHardNames[h]);
            has[h] = true;
        }
        // A dim photograph is not also bright.
        if (has[Dim] && has[Bright]) {
            has[Bright] = false;
            // Dim wins over Bright; removing the name keeps the description in step with the
            // flags.
            names.removeAll(QStringLiteral("bright"));
        }
        s.description = names.join(QStringLiteral(", "));
    }

    // Width 800 to 2592; wide frames are 16:9 and the rest 4:3, so width 1920 gives 1920x1080 or
    // 1920x1440.
    const int width = int(d.range(800, 2592.999));
    const bool wide = d.chance(0.35);
    s.frame = QSize(width, wide ? width * 9 / 16 : width * 3 / 4);
    const double W = s.frame.width(), H = s.frame.height();

    double irisFrac = d.range(0.36, 0.47); // iris radius in frame heights
    if (has[SmallIris])
        irisFrac = d.range(0.17, 0.28);
    if (has[LargeIris])
        irisFrac = d.range(0.5, 0.62);
    // 16:9 frames hold a relatively smaller eye: the height is what limits it.
    const double I = std::min(irisFrac * H, 0.42 * W);
    // For 1920x1080 with irisFrac 0.4, I = min(432, 806.4) = 432, and the centre lies within about
    // 77 px horizontally and 43 px vertically of the middle.
    QPointF centre(W / 2 + d.range(-0.04, 0.04) * W, H / 2 + d.range(-0.04, 0.04) * H);
    if (has[OffCentre]) {
        // With W 1920 and I 432: room = 960 - 388.8 = 571.2, capped at 0.2 W = 384, so the centre
        // moves 192 to 384 px left or right.
        const double room = std::max(0.0, W / 2 - I * 0.9);
        centre.rx() = W / 2 + (d.chance(0.5) ? 1 : -1) * d.range(0.5, 1.0) * std::min(room, 0.2 * W);
        centre.ry() = H / 2 + d.range(-0.1, 0.1) * H;
    }
    const double pupilFrac = d.range(0.2, 0.45);
    const double P = I * pupilFrac;
    const double offsetMax = has[PupilOffCentre] ? 0.12 : 0.04;
    // The pupil sits at a random angle, up to 4 % of the iris radius from its centre, or 12 % with
    // PupilOffCentre.
    const double oa = d.range(0, 2 * M_PI), om = d.range(0, offsetMax) * I;
    const QPointF pupilOffset(om * std::cos(oa), om * std::sin(oa));

    IrisRenderer &r = s.renderer;
    // The renderer gets its own seed derived from the scene seed, so the same scene seed also
    // reproduces the rendering.
    r = IrisRenderer(s.frame, seed * 7919u + 13u);
    r.setCentre(centre);
    r.setIrisRadius(I);
    r.setPupilRadius(P);
    r.setPupilOffset(pupilOffset);
    // Glare greys a pupil, but it stays darker than the iris: greyed pupils go with light irises.
    const QColor irisColour = has[GreyedPupil] ? kEyeColours[kLightIrises[d.pick(5)]] : kEyeColours[d.pick(7)];
    r.setIrisColour(irisColour);
    r.setFibreLooseness(d.range(0.05, 0.8));
    r.setReflex(d.chance(0.85));

    // A pupil reflects far less than the iris around it; a dark brown iris leaves room only for a
    // nearly black one.
    const double irisGrey = 0.299 * irisColour.red() + 0.587 * irisColour.green() + 0.114 * irisColour.blue();
    // Grey is at most 60 % of the iris's Rec. 601 luma: for iris (70, 42, 22), luma 48.09 caps the
    // pupil at 28 however high the 32 to 72 draw is.
    const int grey = std::min(int(d.range(32, 72)), int(irisGrey * 0.6));
    QColor pupil(grey, grey, grey + 2);
    if (has[BlackPupil]) {
        const int g = int(d.range(0, 24));
        pupil = QColor(g, g, g);
    }
    r.setPupilColour(pupil);
    if (has[GreyedPupil])
        r.setPupilGlare(d.range(0.35, 0.75));

    if (has[SingleDarkRegion]) {
        r.setEyeSurround(false);
        const int g = int(d.range(170, 235));
        r.setSurroundColour(QColor(g, g - 8, g - 14));
    } else {
        r.setVignette(has[DarkCorners] ? d.range(0.85, 1.2) : d.range(0.2, 0.75));
    }
    if (has[LidsAndLashes]) {
        r.setLids(d.range(0.55, 0.9), d.range(0.75, 1.0));
        r.setLashes(20 + d.pick(50));
    } else if (!has[SingleDarkRegion] && d.chance(0.5)) {
        r.setLashes(d.pick(16));
    }

    QList<IrisSign> signs;
    // Crowded scenes get 8 to 17 signs, others 0 to 3.
    const int nSigns = has[CryptsAndSpots] ? 8 + d.pick(10) : d.pick(4);
    for (int i = 0; i < nSigns; ++i) {
        IrisSign g;
        const int kind = d.pick(5);
        g.kind = kind == 0 ? IrisSign::Crypt
                 : kind == 1 ? IrisSign::PigmentSpot
                 : kind == 2 ? IrisSign::Lacuna
                 : kind == 3 ? IrisSign::RadialFurrow
                             : IrisSign::NerveRings;
        g.angle = d.range(0, 360);
        g.radius = d.range(0.15, 0.9);
        g.length = d.range(0.08, has[CryptsAndSpots] ? 0.3 : 0.2);
        g.width = d.range(5, 20);
        g.strength = d.range(0.6, 1.0);
        // The chance is drawn only for pigment spots; other kinds keep the default colour.
        if (g.kind == IrisSign::PigmentSpot && d.chance(0.5))
            g.colour = QColor(40, 22, 10);
        signs << g;
    }
    r.setSigns(signs);

    // Blur and noise are given relative to the frame, as a lens and a sensor would make them.
    const double px = W / 1280.0;
    r.setBlur(has[Blur] ? d.range(3.0, 7.0) * px : d.range(0.0, 1.2) * px);
    r.setNoise(has[Noise] ? d.range(8, 18) : d.range(0, 3));
    double exposure = d.range(0.85, 1.15);
    if (has[Dim])
        exposure = d.range(0.4, 0.6);
    if (has[Bright])
        exposure = d.range(1.4, 1.8);
    r.setExposure(exposure);

    // The truth kept for isHit: the pupil centre is the iris centre plus the same offset the
    // renderer was given.
    s.irisCentre = centre;
    s.pupilCentre = centre + pupilOffset;
    s.pupilRadius = P;
    s.irisRadius = I;
    return s;
}

IrisScene IrisScene::wholeEye(quint32 seed)
{
    // A different mix of the seed from random's, so wholeEye(n) and random(n) start from different
    // generator states.
    Draw d(seed * 2654435761u + 977u);
    IrisScene s;
    s.hard = true;
    QStringList names;

    const int width = int(d.range(640, 1800.999));
    // Each aspect has a chance of one third; width 1800 at 16:9 gives a height of int(1012.5) =
    // 1012.
    const double aspect = d.pick(3) == 0 ? 16.0 / 9.0 : d.chance(0.5) ? 3.0 / 2.0 : 4.0 / 3.0;
    s.frame = QSize(width, int(width / aspect));
    const double W = s.frame.width(), H = s.frame.height();
    // The iris diameter is 27 to 51 % of the width, but the radius never exceeds 46 % of the
    // height: for 1800x1012 and 0.5, min(450, 465.5) = 450.
    const double I = std::min(W * d.range(0.27, 0.51) / 2, H * 0.46);
    // The horizontal shift is a fraction of the space between the iris edge and the frame middle,
    // so larger irises move less.
    const QPointF centre(W / 2 + d.range(-0.12, 0.12) * (W / 2 - I), H / 2 + d.range(-0.08, 0.08) * H);
    const double P = I * d.range(0.18, 0.5);
    const double oa = d.range(0, 2 * M_PI), om = d.range(0, 0.06) * I;
    const QPointF pupilOffset(om * std::cos(oa), om * std::sin(oa));

    IrisRenderer &r = s.renderer;
    r = IrisRenderer(s.frame, seed * 104729u + 7u);
    r.setCentre(centre);
    r.setIrisRadius(I);
    r.setPupilRadius(P);
    r.setPupilOffset(pupilOffset);
    // Mostly brown irises, the hardest in visible light; some light ones.
    const QColor browns[] = {QColor(104, 64, 32), QColor(70, 42, 22), QColor(92, 58, 30), QColor(120, 80, 40),
                             QColor(60, 38, 24)};
    const bool brown = d.chance(0.7);
    const QColor irisColour = brown ? browns[d.pick(5)] : kEyeColours[kLightIrises[d.pick(5)]];
    r.setIrisColour(irisColour);
    r.setFibreLooseness(d.range(0.05, 0.8));
    r.setReflex(d.chance(0.5));
    const double irisGrey = 0.299 * irisColour.red() + 0.587 * irisColour.green() + 0.114 * irisColour.blue();
    int grey;
    if (brown && d.chance(0.6)) {
        // Greyed by the flash: from 17 lighter to 30 darker than the iris.
        grey = std::clamp(int(irisGrey - d.range(-17, 30)), 10, 200);
        r.setPupilGlare(d.range(0.0, 0.25));
        names << QStringLiteral("greyed pupil");
    } else {
        // Otherwise a dark pupil of 8 to 45, again no more than 60 % of the iris luma.
        grey = std::min(int(d.range(8, 45)), int(irisGrey * 0.6));
    }
    r.setPupilColour(QColor(grey, grey, grey + 2));
    if (d.chance(0.6)) {
        r.setFlashSpot(QPointF(d.range(-0.9, 0.9), d.range(-0.9, 0.9)), d.range(0.08, 0.35));
        names << QStringLiteral("flash spot");
    }
    if (d.chance(0.25)) {
        r.setRingReflex(d.range(0.35, 0.8));
        names << QStringLiteral("ring light");
    }
    r.setLids(d.range(0.55, 0.98), d.range(0.7, 1.08));
    r.setLashes(15 + d.pick(70));
    r.setUpperShadow(d.chance(0.6) ? d.range(0.1, 0.55) : 0.0);
    const QColor skins[] = {QColor(204, 153, 128), QColor(170, 120, 90), QColor(120, 80, 55), QColor(225, 185, 160)};
    r.setSkinColour(skins[d.pick(4)]);
    r.setVignette(d.range(0.0, 0.5));
    const double px = W / 1280.0;
    r.setBlur(d.range(0.0, 1.5) * px);
    r.setNoise(d.range(0, 6));
    r.setExposure(d.range(0.7, 1.3));
    // Only the features drawn appear in the description; the scene is marked hard regardless.
    s.description = names.join(QStringLiteral(", "));
    s.irisCentre = centre;
    s.pupilCentre = centre + pupilOffset;
    s.pupilRadius = P;
    s.irisRadius = I;
    return s;
}

bool IrisScene::isHit(QPointF centre, double pupil, double iris) const
{
    // A tolerance of 5 % of the true iris radius: 20 px for a radius of 400.
    const double tol = 0.05 * irisRadius;
    const double offset = QLineF(pupilCentre, irisCentre).length();
    // The centre is compared with the pupil's centre, not the iris's; with a 10 px pupil offset
    // and tolerance 20, an iris radius within 30 px of the truth passes.
    return QLineF(centre, pupilCentre).length() <= tol && std::abs(pupil - pupilRadius) <= tol &&
           std::abs(iris - irisRadius) <= tol + offset;
}
