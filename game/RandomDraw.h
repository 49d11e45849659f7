#pragma once

#include <cstdint>
#include <functional>

// A source of random choices: given a bound n > 0, an integer in 0..n-1. The moves take one
// as a parameter so that tests can script the draws; the program passes the platform's Random.
using TRandomDraw = std::function<std::int32_t(std::int32_t)>;
