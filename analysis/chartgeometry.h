#pragma once

#include <QList>
#include <QPair>
#include <QPoint>
#include <QString>

#include <array>

// Chart parameters of one eye in pixels of its full-size photograph, as kept while the other eye
// is on display. `set` tells that they were placed (four clicks or automatic placement); only
// then do drags write back into them.
struct ChartParameters
{
    float centreX = 0.0f;
    float centreY = 0.0f;
    float pupil = 0.0f;
    float wreath = 0.0f;
    float iris = 0.0f;
    float rotation = 0.0f;
    bool set = false;
};

// Chart parameters of the eye on display, in pixels of the scaled photograph as shown.
struct ChartWorking
{
    QPoint centre;
    int pupil = 0;
    int wreath = 0;
    int iris = 0;
    float rotation = 0.0f;
};

// The iridology zone chart without any widget: the ring model between pupil edge and iris edge,
// both eyes' sector tables, the band fractions that turn a distance into a ring, the zone and
// knowledge-base table look-ups, the polar-to-screen rule and the scaling between the stored and
// the working parameters. The analysis page, its drawing and the organ-chart generator all use
// this one description of the chart.
class ChartGeometry
{
public:
    static constexpr int RingCount = 8;

    // One ring of an eye's chart: ascending boundary angles (whole degrees, counter-clockwise
    // from 3 o'clock) and one zone more than there are boundaries.
    struct Sectors
    {
        QList<int> bounds;
        QList<int> zones;
    };

    // Radii of the drawn ring boundaries for pupil p, wreath m and iris I (whole pixels).
    struct Radii
    {
        int pupil = 0;
        int ring1 = 0;  // outer edge of the stomach ring
        int wreath = 0;
        int wreathRing = 0; // outer edge of the wreath ring
        int ring5 = 0;
        int ring6 = 0;
        int ring7 = 0;
        int ring8 = 0;
        int iris = 0;
    };

    ChartGeometry();

    // Ring boundaries in chart units along the band from the pupil edge (0) to the iris edge (55).
    static const QList<double> &ringUnits();
    // The sectors of ring 1..8 of the right or the left eye.
    static const Sectors &sectors(bool rightEye, int ring);

    static Radii radii(int pupil, int wreath, int iris);
    // Inner and outer drawn radius of ring 1..8.
    static QPair<int, int> ringSpan(const Radii &r, int ring);

    // Band fractions F1..F8 used to find the ring of a distance.
    const std::array<float, RingCount> &fractions() const { return m_fractions; }
    void initialRing();
    void calRing(int pupil, int wreath, int iris);
    // 0 inside the pupil, 1..8 for the rings, -1 beyond the iris or when no ring matches.
    int checkRing(int radius, int pupil, int iris) const;

    // Zone of an angle in ring 1..8 of an eye: 0 for ring 0, -1 for any other ring or a negative angle.
    static int checkLocation(bool rightEye, int ring, double angle);
    // The zone of one ring's sectors for an angle in [0, 360).
    static int zoneOf(const Sectors &sectors, double angle);
    // Knowledge-base table of a zone (1..84) for a male or a female client; empty for no zone.
    static QString tableForZone(int zone, bool male);

    // Normalises once into [0, 360): below 0 adds 360, at or above 360 subtracts 360.
    static double normalised(double angle);
    // The angle to look a zone up at when the chart is drawn turned by `rotation`: the sectors
    // turn with the drawing, so the pointer is turned back by the same amount.
    static double lookupAngle(double pointerAngle, float rotation);

    // Distance (truncated) and angle (degrees in [0, 360), counter-clockwise from 3 o'clock) of a
    // display point from the centre; screen y grows downward.
    static int distance(QPoint centre, QPoint point);
    static double angle(QPoint centre, QPoint point);
    static QPoint ToPoint(QPoint centre, float angle, int radius);

    // Stored (full-size pixels) <-> working (display pixels) with the eye's scale factor
    // s = display width / photograph width; the rotation is not scaled.
    static double scaleFactor(int displayWidth, int photographWidth);
    static ChartWorking toWorking(const ChartParameters &stored, double scale);
    // Writes centre and radii of `working` into `stored`, keeping its rotation and flag.
    static void storeWorking(const ChartWorking &working, double scale, ChartParameters &stored);

private:
    std::array<float, RingCount> m_fractions;
};
