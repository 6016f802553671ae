#include "processors.h"

#include <sched.h>

#include <algorithm>

namespace commandline {

unsigned processors() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        return unsigned(std::max(1, CPU_COUNT(&set)));
    }
    return 1;
}

} // namespace commandline
