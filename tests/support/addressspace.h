// Holding a test's child process to a little more address space than it takes, so that a
// real allocation or a real thread start fails there.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

// Bytes of address space the process takes now.
inline long long addressspace() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0;
    statm >> pages;
    return pages * sysconf(_SC_PAGESIZE);
}

// Holds the process to room bytes beyond what it takes now; false when it cannot.
inline bool holdaddressspace(long long room) {
    const rlim_t limit = rlim_t(addressspace() + room);
    const rlimit held{limit, limit};
    return setrlimit(RLIMIT_AS, &held) == 0;
}
