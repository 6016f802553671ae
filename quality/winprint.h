// The figures of a level's room and of what its win does, written out beside the others:
// lines of the block zarposolve --stats prints, and keys of its JSON line.
#pragma once

#include "analysis.h"

#include <iosfwd>
#include <string>

namespace quality {

// turnshare, turnrun, opening, density, emptyrect, centred, walledboards: a line each.
void printwinfigures(std::ostream& out, const figures& f);

// The same as JSON keys, each with a comma before it: turnshare, turnrun, opening (null with
// no win), density, emptyrect, centred, walledboards and walledpar (null when not known).
std::string winfiguresjson(const figures& f);

} // namespace quality
