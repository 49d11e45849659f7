/*
 * Fills the soak's settings from two environment variables, keeping the default where one is unset
 * and gathering a line of error text for each value that does not parse.
 */
#include "SoakSettings.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

namespace {

// Leaves `value` alone when the variable is not set.
template <typename TNumber>
void Read(const char* variable, TNumber& value, std::string& error) {
  const char* text = std::getenv(variable);
  if (text == nullptr) return;
  const char* end = text + std::strlen(text);
  const auto [stop, problem] = std::from_chars(text, end, value);
  // from_chars stops at the first character it cannot use: "12x" parses as 12 but is refused here,
  // because stop falls short of end.
  if (problem != std::errc() || stop != end || stop == text)
    error += std::string(variable) + "=" + text + " is not a whole number in range\n";
}

}  // namespace

TSoakSettings SoakSettingsFromEnvironment() {
  TSoakSettings settings;
  Read("QUORVALE_SOAK_EVENTS", settings.Events, settings.Error);
  Read("QUORVALE_SOAK_SEED", settings.Seed, settings.Error);
  return settings;
}
