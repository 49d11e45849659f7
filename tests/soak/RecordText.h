#pragma once

#include <string>

#include "GameState.h"

// The phase of a game in a few words, for naming the moment an event came in.
std::string PhaseText(const TGameState& state);

// The whole record: the phase, then the three boards side by side, all ten rows and columns,
// so that a mark outside the grid shows too. '.' empty, '#' ship, 'X' hit, 'o' miss, '*' fired,
// '?' any other code.
std::string RecordText(const TGameState& state);
