#include "analysisiris.h"
#include "ui_analysisiris.h"

#include "irisdetector.h"

namespace {

// Applies one eye's detection to its stored chart. An eye whose detection gives up keeps its chart
// and its parameters-set flag, so a failed Auto never replaces a chart placed by hand.
bool placeEye(cv::Mat &matrix, int photographWidth, ChartParameters &stored)
{
    if (matrix.empty() || matrix.total() == 0 || photographWidth <= 0)
        return false;
    IrisPlacement found;
    if (!IrisDetector::place(matrix, found))
        return false;
    const float o = float(matrix.cols) / float(photographWidth);
    stored.centreX = found.centre.x / o;
    stored.centreY = found.centre.y / o;
    stored.pupil = float(found.pupilRadius) / o;
    stored.wreath = float(found.wreathRadius) / o;
    stored.iris = float(found.irisRadius) / o;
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
    if (placeEye(left, session.leftImageWidth, session.leftParameters)) {
        session.rightEyeShown = false;
        session.loadShownEye();
        calRing(session.chart.wreath);
    }
    placeEye(right, session.rightImageWidth, session.rightParameters);
    session.mapShown = true;
    ui->ShowMap->setText(tr("Hide Map"));
    // Shown like an eye switch, so the pointer maps through the right eye's rectangle from now on.
    on_RightIris_clicked();
}
