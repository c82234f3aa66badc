#include "analysisiris.h"
#include "ui_analysisiris.h"

#include "irisdetector.h"

namespace {

// What Auto did with one eye.
struct EyeResult
{
    bool tried = false;   // the eye has a photograph
    bool applied = false; // its chart was replaced
    double confidence = -1;
};

// Applies one eye's detection to its stored chart when the detector is sure enough. An eye it is
// not sure of keeps its chart and its parameters-set flag: a wrong chart is worse than none, and a
// failed Auto never replaces a chart placed by hand.
EyeResult placeEye(cv::Mat &matrix, int photographWidth, ChartParameters &stored)
{
    EyeResult result;
    if (matrix.empty() || matrix.total() == 0 || photographWidth <= 0)
        return result;
    result.tried = true;
    const IrisDetector::Outcome found = IrisDetector::place(matrix);
    result.confidence = found.confidence;
    if (!found.applies())
        return result;
    result.applied = true;
    const float o = float(matrix.cols) / float(photographWidth);
    stored.centreX = found.placement.centre.x / o;
    stored.centreY = found.placement.centre.y / o;
    stored.pupil = float(found.placement.pupilRadius) / o;
    stored.wreath = float(found.placement.wreathRadius) / o;
    stored.iris = float(found.placement.irisRadius) / o;
    stored.set = true;
    return result;
}

} // namespace

void AnalysisIris::findCenter(cv::Mat &image, cv::Point_<float> &centre, int &pupilRadius, int &irisRadius,
                              int &wreathRadius)
{
    IrisDetector::findCenter(image, centre, pupilRadius, irisRadius, wreathRadius);
}

QString AnalysisIris::autoStatus(bool rightTried, bool rightApplied, double rightConfidence, bool leftTried,
                                 bool leftApplied, double leftConfidence)
{
    const QString right = QString::number(rightConfidence, 'f', 2), left = QString::number(leftConfidence, 'f', 2);
    if (rightApplied && leftApplied)
        return tr("Auto: right %1, left %2").arg(right, left);
    // Applied eyes first with their confidence, then a sentence for each eye left as it was.
    QStringList parts;
    if (rightApplied)
        parts << tr("Auto: right %1").arg(right);
    if (leftApplied)
        parts << tr("Auto: left %1").arg(left);
    if (rightTried && !rightApplied)
        parts << tr("Auto could not place the chart on the right eye: place it with Set.");
    if (leftTried && !leftApplied)
        parts << tr("Auto could not place the chart on the left eye: place it with Set.");
    return parts.join(QLatin1Char('\n'));
}

void AnalysisIris::autoAnalysis(cv::Mat &left, cv::Mat &right)
{
    const EyeResult l = placeEye(left, session.leftImageWidth, session.leftParameters);
    if (l.applied) {
        session.rightEyeShown = false;
        session.loadShownEye();
        calRing(session.chart.wreath);
    }
    const EyeResult r = placeEye(right, session.rightImageWidth, session.rightParameters);
    session.leftAutoConfidence = l.confidence;
    session.rightAutoConfidence = r.confidence;
    session.mapShown = true;
    ui->ShowMap->setText(tr("Hide Map"));
    // Shown like an eye switch, so the pointer maps through the right eye's rectangle from now on.
    on_RightIris_clicked();
    // The status line, where the file name stood, says what Auto did with each eye.
    if (l.tried || r.tried)
        ui->IrisFilename->setText(autoStatus(r.tried, r.applied, r.confidence, l.tried, l.applied, l.confidence));
}
