// How many processors this process may run on: fewer than the machine has when taskset or a
// container limits it, and what a program that shares out its work should size itself by.
#pragma once

namespace commandline {

unsigned processors();

} // namespace commandline
