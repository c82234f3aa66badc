#pragma once

// How sure the automatic chart placement may be of one pupil and iris pair, from what the
// photograph shows along the two circles. Widget-free, and kept apart from the detectors so that
// its rules can be checked on their own.
struct PlacementEvidence
{
    // Share of the rays across the pupil's circle (those not hidden by a reflection) whose
    // steepest dark-to-light step lies on the circle.
    double pupilEdgeShare = 0;
    // The same for the iris circle, over the sides of the iris that lids rarely cover.
    double irisEdgeShare = 0;
    // Grey levels the iris next to the pupil is lighter than the inside of the pupil, and the
    // white of the eye (or the lighter surround) just outside the iris edge than the iris just
    // inside it.
    double pupilContrast = 0;
    double irisContrast = 0;
    // Grey levels the iris as a whole (between the two circles) is lighter than the pupil: a
    // circle drawn inside a pupil, around a reflection, has pupil for its iris.
    double irisLift = 0;
    // Pupil radius over iris radius, and the distance of the two centres over the iris radius.
    double ratio = 0;
    double offset = 0;
    // Share of the iris circle that lies inside the photograph.
    double inFrame = 0;
    // Share of the pupil's rays hidden by reflections.
    double pupilHidden = 0;
    // 0 … 1: how far the pair stands out from the best pair found at another place.
    double margin = 1;
    // Whether a second, independent method found the same pair.
    bool agreement = false;
};

namespace PlacementConfidence {

// Placements at or above this confidence are applied; below it the eye keeps its chart. Chosen
// on the measured pairs so that wrong placements applied stay near none: a wrong chart is worse
// than none.
constexpr double applyThreshold = 0.6;
// Below this the photograph holds no plausible iris at all.
constexpr double notAnEyeBelow = 0.2;

// Whether the pair can be an eye at all: the pupil inside the iris, a radius ratio between 0.1
// and 0.8, centres within 0.3 of the iris radius, most of the iris in the picture, a real
// dark-to-light step at both circles, and an iris as a whole about as much lighter than the pupil
// as the ring just round it.
bool plausible(const PlacementEvidence &e);

// 0 … 1; 0 for an implausible pair.
double of(const PlacementEvidence &e);

} // namespace PlacementConfidence
