#pragma once

#include <cstdint>
#include <string>

// How many events the soak plays and the seed that chooses them and the computer's draws. The
// environment may set both (QUORVALE_SOAK_EVENTS, QUORVALE_SOAK_SEED) for a longer run or to
// replay a failure; Error says why a value given there cannot be used.
struct TSoakSettings {
  std::uint64_t Events = 20000;
  unsigned Seed = 1;
  std::string Error;
};

TSoakSettings SoakSettingsFromEnvironment();
