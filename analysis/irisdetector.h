#pragma once

#include <opencv2/core.hpp>

#include "placementconfidence.h"

class QImage;

// Turns a photograph into an OpenCV matrix by its format: Indexed8 as one 8-bit channel, RGB32 as
// three channels (BGR, always a new matrix), ARGB32 and its premultiplied form as four channels
// (BGRA), RGB888 as three channels with red and blue swapped; any other format gives an empty
// matrix. Without `clone` the one- and four-channel matrices share the image's pixels and are
// only valid while the image lives.
cv::Mat QImageToCvMat(const QImage &image, bool clone);

// Where the chart goes on one photograph, in pixels of that photograph.
struct IrisPlacement
{
    cv::Point2f centre;   // the pupil's centre, which is the chart's centre
    int pupilRadius = 0;
    int irisRadius = 0;
    int wreathRadius = 0; // one third of the way from the pupil edge to the iris edge
};

// Finds the pupil and the iris edge on a photograph for the automatic chart placement, and says
// how sure it is.
//
// `findCenter` is the classic detector: a fixed grey range for the pupil on a 320-pixel-wide copy
// and a Hough circle search for the iris edge. It assumes a pupil grey of 30 to 80, at least two
// dark regions in the picture and an iris 62.5 to 81 % of the photograph's width.
//
// `place` first asks `IrisLocator`, which finds the iris edge against the white of the eye and
// then the pupil inside it, as colour photographs need. When that answer is not sure enough, the
// pupils the classic detector's grey range and the fallback detector find (the darkest compact
// round blob; grey near-infrared photographs suit both) are measured the same way, and the most
// confident pair wins. The classic detector's Hough search is not part of it: it is slow on small
// photographs and its answer lost to the others anyway.
class IrisDetector
{
public:
    enum Method { None, Classic, Fallback, LimbusFirst };

    // One eye's automatic placement with how sure it is. `confidence` runs from 0 to 1; a placement
    // is applied only at or above `PlacementConfidence::applyThreshold`. `notAnEye` is set when the
    // photograph holds no plausible iris at all (a face, a wall, a blank picture, a texture).
    struct Outcome
    {
        IrisPlacement placement;
        double confidence = 0;
        bool notAnEye = true;
        Method method = None;
        PlacementEvidence evidence; // what the confidence was judged from
        bool applies() const { return confidence >= PlacementConfidence::applyThreshold; }
    };

    static constexpr double wreathRatio = 1.0 / 3.0;

    // The classic detector. When it gives up early (no usable picture, fewer than two dark regions)
    // the four outputs are left as they were; when no single iris circle is found the iris radius
    // becomes 0 and the wreath falls inside the pupil (callers treat that as giving up).
    static void findCenter(cv::Mat &image, cv::Point_<float> &centre, int &pupilRadius, int &irisRadius,
                           int &wreathRadius);

    // The whole placement and its confidence.
    static Outcome place(const cv::Mat &image);
    // The same, for callers that only want a placement good enough to apply: returns false, and
    // leaves `result` alone, when the confidence is below the threshold.
    static bool place(const cv::Mat &image, IrisPlacement &result, Method *used = nullptr);

    // The two detectors on their own, for measuring them; `classic` also gives the centre of the
    // iris circle it found. Both return false when they give up.
    static bool classic(const cv::Mat &image, IrisPlacement &result, cv::Point2f *irisCentre = nullptr);
    static bool fallback(const cv::Mat &image, IrisPlacement &result);

    // A matrix of the photograph that owns its pixels and that the detectors can read: palette,
    // greyscale and other formats are converted to 32-bit RGB first. Empty for a null image.
    static cv::Mat matrixFor(const QImage &photo);

    // The longest side the detectors are given. Larger photographs are enlarged captures or
    // scans: a copy reduced to this side holds every edge the detectors look for (the classic one
    // works on a copy 320 pixels wide, the fallback on one of 512), at a fraction of the memory.
    static constexpr int largestWorkingSide = 4096;
    // `photo` itself when it fits largestWorkingSide, otherwise a copy reduced to it.
    static QImage workingCopy(const QImage &photo);

    // The classic detector's arithmetic, kept apart so that it can be checked on its own.
    static int pupilRadiusFromArea(double area, float scale);
    static int wreathRadiusFor(int pupilRadius, int irisRadius);
    // Index of the point nearest to `centre` (first of equal ones), -1 when none is nearer than 5000.
    static int nearestToCentre(const std::vector<cv::Point2d> &points, cv::Point centre);
};
