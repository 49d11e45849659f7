#pragma once

#include <cstdint>

// A uniform integer in 0..bound-1, without bias; 0 when bound is not positive.
// Until Randomize is called the sequence is the same on every run.
std::int32_t Random(std::int32_t bound);

// Seeds the generator behind Random from the clock.
void Randomize();
