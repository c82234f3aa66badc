#include "analysisiris.h"
#include "ui_analysisiris.h"

#include "irisdetector.h"

namespace {

// Applies one eye's detection to its stored chart. An eye whose detection gives up keeps its chart
// and its parameters-set flag, so a failed Auto never replaces a chart placed by hand.
bool placeEye(cv::Mat &matrix, int photographWidth, ChartParameters &stored, cv::Point2f &centre, int &pupil,
              int &iris, int &wreath)
{
    if (matrix.empty() || matrix.total() == 0 || photographWidth <= 0)
        return false;
    IrisPlacement found;
    if (!IrisDetector::place(matrix, found))
        return false;
    centre = found.centre;
    pupil = found.pupilRadius;
    iris = found.irisRadius;
    wreath = found.wreathRadius;
    const float o = float(matrix.cols) / float(photographWidth);
    stored.centreX = centre.x / o;
    stored.centreY = centre.y / o;
    stored.pupil = float(pupil) / o;
    stored.wreath = float(wreath) / o;
    stored.iris = float(iris) / o;
    stored.set = true;
    return true;
}

} // namespace

void AnalysisIris::findCenter(cv::Mat &image, cv::Point_<float> &centre, int &pupilRadius, int &irisRadius,
                              int &wreathRadius)
{
    IrisDetector::findCenter(image, centre, pupilRadius, irisRadius, wreathRadius);
}

void AnalysisIris::autoAnalysis(cv::Mat &left, cv::Mat &right)
{
    if (placeEye(left, leftImageWidth, leftParameters, leftDetectedCentre, leftDetectedPupil, leftDetectedIris,
                 leftDetectedWreath)) {
        rightEyeShown = false;
        loadShownEye();
        calRing(chart.wreath);
    }
    placeEye(right, rightImageWidth, rightParameters, rightDetectedCentre, rightDetectedPupil, rightDetectedIris,
             rightDetectedWreath);
    mapShown = true;
    ui->ShowMap->setText(tr("Hide Map"));
    // Shown like an eye switch, so the pointer maps through the right eye's rectangle from now on.
    on_RightIris_clicked();
}
