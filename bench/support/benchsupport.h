#pragma once

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

// What every timing program shares: medians, because single runs on a shared machine are noisy.
namespace Bench {

// The median of the samples (the upper one of an even count); 0 for none.
template<typename Container>
double median(Container samples)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

inline double elapsedMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace Bench
