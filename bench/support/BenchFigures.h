#pragma once
// Figures every benchmark prints: medians of runs, elapsed milliseconds and
// the heap in use, so each program measures the same way.
#include <QElapsedTimer>

#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace bench {

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

inline double msSince(const QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

inline std::size_t heapInUse()
{
    return mallinfo2().uordblks;
}

} // namespace bench
