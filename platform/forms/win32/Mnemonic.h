#pragma once

#include <string>

// The text for a menu or a button, in which Windows takes a '&' as the mark of a mnemonic:
// every '&' doubled, so that it is shown as it stands.
std::wstring WithoutMnemonic(const std::string& caption);
