#pragma once

#include <QString>
#include <string>

// The caption as Qt must be given it to show it as it stands: every '&' doubled, so that none
// makes a mnemonic.
QString WithoutMnemonic(const std::string& caption);
