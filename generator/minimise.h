// Cutting what does not serve a candidate's idea.
#pragma once

#include "candidate.h"
#include "judge.h"
#include "measure.h"

namespace generator {

// Every piece whose cell, replaced by floor or else by wall, leaves the same par is replaced
// so; a rail cell is only ever replaced by floor, and a rail left with no cannon by wall.
// Cells are tried in cell order, round and round until each one left was tried since the last
// change, so what is left holds no dead wood. False when cancelled.
bool trim(candidate& c, int par, const limits& lim);

// Removes every piece whose removal keeps the puzzle gates, the par within parmin..parmax and
// the theme met; j is the judgement of what is left. For a candidate that passes the gates.
// False when cancelled.
bool minimise(candidate& c, judgement& j, int parmin, int parmax, const limits& lim);

} // namespace generator
