#pragma once

#include <opencv2/core.hpp>

#include <vector>

#include "placementconfidence.h"

// A pupil circle and an iris circle in pixels of the photograph. The two centres differ a little
// on real eyes; the chart is centred on the pupil.
struct EyeCircles
{
    cv::Point2d pupilCentre;
    double pupilRadius = 0;
    cv::Point2d irisCentre;
    double irisRadius = 0;
};

// Finds the iris on colour (and grey) eye photographs the way visible-light photographs demand:
// the iris edge against the white of the eye first, since in visible light it is the strongest and
// most reliable edge, then the pupil inside that iris as the darkest round region relative to the
// iris around it, both on reduced copies, refined from their edge points at full resolution and
// measured for how sure the pair is.
//
// The iris edge is searched on a copy about 160 pixels wide: every clear brightness step whose
// direction is near the horizontal votes for the centres it could belong to, and the best few
// centres get their radius from the rise of the mean brightness on arcs left and right of them,
// where lids rarely reach. The pupil is searched on a copy of the iris about 80 pixels wide in the
// brightest colour channel (a flash-greyed pupil is grey, a brown iris is still red), reflections
// masked, by the strongest dark-to-light step around circles near the iris centre.
//
// Works on 8-bit matrices of one, three (BGR) or four (BGRA) channels; the matrix is only read.
class IrisLocator
{
public:
    struct Candidate
    {
        EyeCircles circles;
        PlacementEvidence evidence;
        double confidence = 0;
    };

    explicit IrisLocator(const cv::Mat &image);

    bool usable() const { return m_usable; }

    // The pairs found, most confident first; empty when nothing round and dark enough was found.
    // Pairs are measured best guess first, at most `measured` of them, and the search stops
    // early once one is at least `enough` sure.
    std::vector<Candidate> locate(int measured = 10, double enough = 2.0) const;

    // A pair from elsewhere (another detector's pupil), refined and measured on this photograph:
    // the iris edge is searched around the given pupil. False when no iris edge is found.
    bool measurePupil(cv::Point2d pupilCentre, double pupilRadius, Candidate &out) const;

    // The evidence for a pair as it stands.
    PlacementEvidence measure(const EyeCircles &c) const;

    // The smallest and largest iris radius looked for, in pixels of the photograph.
    double minIrisRadius() const { return m_rMin / m_k; }
    double maxIrisRadius() const { return m_rMax / m_k; }

private:
    struct Limbus
    {
        cv::Point2d centre; // work pixels
        double radius = 0;
        double strength = 0;
    };

    std::vector<cv::Point2d> coarseCentres() const;
    std::vector<Limbus> limbusAround(cv::Point2d centre, int keep) const;
    bool pupilInside(const Limbus &l, std::vector<std::pair<EyeCircles, double>> &out) const;
    bool pupilLevels(cv::Point2d centre, double radius, double &dark, double &light) const;
    bool fitPupilEdge(cv::Point2d centre, double radius, double from, double to, bool inner, cv::Point2d &fitCentre,
                      double &fitRadius) const;
    bool refinePupil(EyeCircles &c) const;
    bool refineIris(EyeCircles &c) const;
    void finish(std::vector<Candidate> &candidates) const;

    // Full-resolution samples of the two channels the detector reads (bilinear; NaN outside).
    float pupilSample(double x, double y) const;
    float limbusSample(double x, double y) const;
    float sampleChannel(double x, double y, bool brightest) const;

    cv::Mat m_full;    // the photograph, not copied
    cv::Mat m_lum;     // work copy: brightness, for the iris edge
    cv::Mat m_bright;  // work copy: the brightest channel, for the pupil
    cv::Mat m_coarse;  // coarse copy of the brightness, smoothed
    double m_k = 1;    // work pixels per photograph pixel
    double m_kc = 1;   // coarse pixels per work pixel
    double m_rMin = 0; // iris radius range, work pixels
    double m_rMax = 0;
    bool m_usable = false;
};
