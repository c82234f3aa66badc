#include "placementconfidence.h"

#include <algorithm>
#include <cmath>

namespace PlacementConfidence {

bool plausible(const PlacementEvidence &e)
{
    return e.ratio >= 0.1 && e.ratio <= 0.8 && e.offset <= 0.3 && e.offset + e.ratio < 1.0 && e.inFrame >= 0.6 &&
           e.pupilContrast > 4 && e.irisContrast > 2 && e.irisLift > 4 && e.irisLift >= 0.75 * e.pupilContrast &&
           e.pupilEdgeShare > 0.2 && e.irisEdgeShare > 0.2;
}

double of(const PlacementEvidence &e)
{
    if (!plausible(e))
        return 0;
    // A logistic model fitted (bench_autoplace's features) on every pair the locator measured on
    // varied real photographs, rendered iridology photographs and rendered colour photographs of
    // the whole eye, each pair marked right or wrong by the hit rule. Contrasts count up to a
    // point: past it, a darker pupil says nothing more about where its edge is. A second method
    // finding the same pair was not part of the fit and only adds a little.
    const double z = -8.543 + 2.458 * e.pupilEdgeShare + 0.247 * e.irisEdgeShare +
                     4.452 * std::min(e.pupilEdgeShare, e.irisEdgeShare) - 0.487 * std::min(e.irisLift / 20.0, 2.0) +
                     1.565 * std::min(e.pupilContrast / 20.0, 2.0) + 1.644 * std::min(e.irisContrast / 20.0, 2.0) +
                     0.369 * e.margin - 3.274 * e.pupilHidden - 1.304 * std::max(0.0, 0.9 - e.inFrame) -
                     12.436 * e.offset + (e.agreement ? 0.5 : 0.0);
    return 1.0 / (1.0 + std::exp(-z));
}

} // namespace PlacementConfidence
