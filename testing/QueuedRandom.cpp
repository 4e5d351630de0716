#include "testing/QueuedRandom.h"

namespace velunor::test {

double QueuedRandom::next()
{
    if (queue.empty())
        return fallback;
    const double r = queue.front();
    queue.pop_front();
    return r;
}

} // namespace velunor::test
