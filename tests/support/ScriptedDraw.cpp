/*
 * Hands out the queued values first, then draws from the seeded engine if there is one; the
 * returned function changes this object's own queue and count.
 */
#include "ScriptedDraw.h"

#include <gtest/gtest.h>

TRandomDraw TScriptedDraw::Draw() {
  return [this](std::int32_t bound) -> std::int32_t {
    ++UsedCount;
    if (Values.empty() && Engine) return std::uniform_int_distribution<std::int32_t>(0, bound - 1)(*Engine);
    EXPECT_FALSE(Values.empty()) << "the script of draws ran out";
    // EXPECT_FALSE does not end the test, so without this return front() would be called on an
    // empty deque.
    if (Values.empty()) return 0;
    const std::int32_t value = Values.front();
    Values.pop_front();
    EXPECT_GE(value, 0);
    EXPECT_LT(value, bound) << "a scripted value does not fit the bound " << bound;
    return value;
  };
}
