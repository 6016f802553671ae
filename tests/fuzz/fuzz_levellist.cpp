// The level list's order on any names: it must be a strict total order, or sorting the list
// is undefined and may read outside it. Three names, each cut from the input.
#include "levelfile.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void require(bool ok, const char* what, const std::string& a, const std::string& b) {
    if (!ok) {
        std::fprintf(stderr, "level list fuzzer: %s: \"%s\" and \"%s\"\n", what, a.c_str(),
                     b.c_str());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string a = input.ConsumeRandomLengthString(256);
    const std::string b = input.ConsumeRandomLengthString(256);
    const std::string c = input.ConsumeRemainingBytesAsString();
    using levelfile::listedbefore;
    for (const auto& [x, y] : {std::pair{&a, &b}, std::pair{&b, &c}, std::pair{&a, &c}}) {
        require(!listedbefore(*x, *x), "a name listed before itself", *x, *x);
        require(!(listedbefore(*x, *y) && listedbefore(*y, *x)), "each listed before the other", *x,
                *y);
        // Names the order cannot tell apart would stand in any order: only the same name may.
        require(listedbefore(*x, *y) || listedbefore(*y, *x) || *x == *y, "no order between", *x,
                *y);
    }
    const std::string* names[] = {&a, &b, &c};
    for (const std::string* x : names) {
        for (const std::string* y : names) {
            for (const std::string* z : names) {
                if (listedbefore(*x, *y) && listedbefore(*y, *z)) {
                    require(listedbefore(*x, *z), "not transitive", *x, *z);
                }
            }
        }
    }
    return 0;
}
