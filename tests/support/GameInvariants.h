#pragma once

#include <string>

#include "GameState.h"

// Checks what must hold of the game record between any two events, and returns a description
// of every breach (empty when all hold), so that callers can print the event that caused it.
std::string GameInvariantBreaches(const TGameState& state);
