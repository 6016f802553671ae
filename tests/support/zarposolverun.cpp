#include "zarposolverun.h"

#include "solvecommand.h"

#include <sstream>

zarposolverun runzarposolve(const std::vector<std::string>& args, bool terminal) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = search::solvecommand(args, out, err, terminal);
    return {status, out.str(), err.str()};
}
