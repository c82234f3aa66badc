#include "placementconfidence.h"

#include <algorithm>
#include <cmath>

namespace PlacementConfidence {

bool plausible(const PlacementEvidence &e)
{
    return e.ratio >= 0.1 && e.ratio <= 0.8 && e.offset <= 0.3 && e.offset + e.ratio < 1.0 && e.inFrame >= 0.6 &&
           e.pupilContrast > 4 && e.irisContrast > 2 && e.irisLift > 4 && e.irisLift >= 0.5 * e.pupilContrast &&
           e.pupilEdgeShare > 0.2 && e.irisEdgeShare > 0.2;
}

double of(const PlacementEvidence &e)
{
    if (!plausible(e))
        return 0;
    // A logistic model over evidence that each can only raise or only lower the odds. Contrasts
    // count up to a point: past it, a darker pupil says nothing more about where its edge is.
    const double z = -10.0 + 5.0 * e.pupilEdgeShare + 6.0 * e.irisEdgeShare + 1.5 * std::min(e.irisLift / 20.0, 2.0) +
                     1.0 * std::min(e.pupilContrast / 20.0, 2.0) + 1.0 * std::min(e.irisContrast / 20.0, 2.0) +
                     2.0 * e.margin + (e.agreement ? 1.0 : 0.0) - 2.0 * e.pupilHidden -
                     4.0 * std::max(0.0, 0.9 - e.inFrame);
    return 1.0 / (1.0 + std::exp(-z));
}

} // namespace PlacementConfidence
