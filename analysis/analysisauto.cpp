#include "analysisiris.h"

// The automatic placement lands separately; until then the photographs are not converted and the
// Auto button leaves the chart as it is.
cv::Mat QImageToCvMat(const QImage &image, bool clone)
{
    Q_UNUSED(image)
    Q_UNUSED(clone)
    return cv::Mat();
}

void AnalysisIris::autoAnalysis(cv::Mat &left, cv::Mat &right)
{
    Q_UNUSED(left)
    Q_UNUSED(right)
}
