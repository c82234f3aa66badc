#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QSize>

// Draws a synthetic photograph of one iris as an iridology camera would show it: dark pupil,
// radial fibres, collarette, limbal ring, sclera and lids, a light reflex, and any number of
// iris signs placed by angle and band position.
//
// The geometry is exact: the pupil edge lies at pupilRadius and the iris edge at irisRadius
// from the centre (the half-covered pixel of each edge is at that distance), so that tests of
// the automatic chart placement can rely on it. The same parameters and seed give the same
// pixels; no global random state is touched.
//
// Placement conventions follow the zone chart: angles in degrees counter-clockwise from
// 3 o'clock, radial positions as band fractions (0 at the pupil edge, 1 at the iris edge).
//
// Beyond the eye itself the renderer can imitate what makes real photographs hard for the
// automatic chart placement: a pupil lighter or darker than usual or greyed by the ring light's
// reflection, a pupil off the iris centre, lids and lashes over the iris, dark vignetted corners,
// a bright surround without any other dark region, blur, sensor noise and exposure. All of them
// are off by default, and with the defaults the pictures are exactly those of earlier versions
// (the knowledge base's reference photographs are made with them).
struct IrisSign
{
    enum Kind {
        Lacuna,          // closed leaf-shaped opening in the fibres
        OpenLacuna,      // a lacuna whose outer end is open
        Crypt,           // small, very dark rhomboid hole
        RadialFurrow,    // dark spoke running outward from the pupil side
        NerveRings,      // concentric contraction furrows over an arc
        PigmentSpot,     // coloured deposit lying on the fibres
        LymphaticRosary, // string of white flakes in the lymph ring
        ScurfRim,        // dark band along the iris edge
        SodiumRing,      // opaque whitish arc along the iris edge (arcus)
        StomachHalo,     // bright halo round the pupil
        Transversal,     // fibre crossing the radial texture at a slant
        CentralHeterochromia, // the pupillary zone in another colour
        PupillaryRuff,   // thickened dark rim at the pupil edge
        WhiteFlakes      // loose whitish flakes over the ciliary zone
    };

    Kind kind = Lacuna;
    double angle = 0.0;    // centre of the sign, degrees
    double radius = 0.5;   // centre of the sign, band fraction
    double length = 0.15;  // radial extent, band fraction
    double width = 12.0;   // angular extent in degrees (360 for a whole ring)
    double strength = 1.0; // 0 … 1, how pronounced
    QColor colour;         // pigment and heterochromia colour; invalid means a default
    int count = 3;         // rings, flakes or beads where the kind has several
};

class IrisRenderer
{
public:
    explicit IrisRenderer(QSize size = QSize(640, 480), quint32 seed = 1);

    void setCentre(QPointF centre) { m_centre = centre; }
    void setPupilRadius(double r) { m_pupil = r; }
    void setIrisRadius(double r) { m_iris = r; }
    // The inner edge of the collarette; negative puts it where the chart expects it (18/55).
    void setWreathRadius(double r) { m_wreath = r; }
    void setIrisColour(const QColor &c) { m_colour = c; }
    // 0 fine, tight, silky fibres … 1 loose, open, wavy fibres.
    void setFibreLooseness(double v) { m_looseness = v; }
    void setReflex(bool on) { m_reflex = on; }
    // Sclera, lids and vignette; off gives a plain dark surround (simpler pictures for tests).
    void setEyeSurround(bool on) { m_surround = on; }
    // Plain surround colour when the eye surround is off.
    void setSurroundColour(const QColor &c) { m_surroundColour = c; }
    // Pupil colour; invalid keeps the near-black default.
    void setPupilColour(const QColor &c) { m_pupilColour = c; }
    // 0 … 1: haze and a ring-shaped reflex of a ring light greying the pupil.
    void setPupilGlare(double v) { m_glare = v; }
    // Pupil centre relative to the iris centre (pupils are rarely exactly concentric).
    void setPupilOffset(QPointF offset) { m_pupilOffset = offset; }
    // Lid edges straight above and below the centre, in iris radii (defaults 1.06 and 1.14);
    // below 1 the lid covers part of the iris.
    void setLids(double upper, double lower);
    // Dark lashes hanging from the upper lid, drawn over whatever lies below them.
    void setLashes(int count) { m_lashes = count; }
    // Darkening towards the corners: 0 none, 1 black corners; negative keeps the default.
    void setVignette(double v) { m_vignette = v; }
    // Multiplies the brightness (below 1 dim, above 1 bright, clipping at white).
    void setExposure(double gain) { m_exposure = gain; }
    // Gaussian blur (sigma in pixels) and Gaussian sensor noise (sigma in grey levels).
    void setBlur(double sigma) { m_blur = sigma; }
    void setNoise(double sigma) { m_noise = sigma; }
    // A camera flash's bright spot on the cornea: its centre relative to the pupil centre and its
    // radius, both in pupil radii; a radius of 0 (the default) draws none. Unlike the small reflex
    // it may lie over the pupil's edge or on the iris.
    void setFlashSpot(QPointF offset, double radius)
    {
        m_flashOffset = offset;
        m_flashRadius = radius;
    }
    // A ring light's reflection on the cornea: a thin bright ring around the pupil centre of this
    // radius in iris radii, broken in places; 0 (the default) draws none.
    void setRingReflex(double radius) { m_ringReflex = radius; }
    // 0 … 1: the upper lid's shadow over the upper part of the iris.
    void setUpperShadow(double v) { m_upperShadow = v; }
    // Skin colour of the lids; invalid keeps the default.
    void setSkinColour(const QColor &c) { m_skinColour = c; }
    void setSigns(const QList<IrisSign> &signs) { m_signs = signs; }
    void addSign(const IrisSign &s) { m_signs.append(s); }

    QPointF centre() const { return m_centre; }
    // The chart's centre: the centre of the pupil.
    QPointF pupilCentre() const { return m_centre + m_pupilOffset; }
    double pupilRadius() const { return m_pupil; }
    double irisRadius() const { return m_iris; }
    double wreathRadius() const;

    QImage render() const;

private:
    QSize m_size;
    quint32 m_seed;
    QPointF m_centre;
    double m_pupil;
    double m_iris;
    double m_wreath = -1.0;
    QColor m_colour = QColor(96, 122, 150);
    double m_looseness = 0.35;
    bool m_reflex = true;
    bool m_surround = true;
    QList<IrisSign> m_signs;
    QColor m_surroundColour;
    QColor m_pupilColour;
    double m_glare = 0.0;
    QPointF m_pupilOffset;
    double m_upperLid = 1.06;
    double m_lowerLid = 1.14;
    bool m_lidsMoved = false;
    int m_lashes = 0;
    double m_vignette = -1.0;
    double m_exposure = 1.0;
    double m_blur = 0.0;
    double m_noise = 0.0;
    QPointF m_flashOffset;
    double m_flashRadius = 0.0;
    double m_ringReflex = 0.0;
    double m_upperShadow = 0.0;
    QColor m_skinColour;
};
