#pragma once

#include <functional>
#include <string>

// Shows the text in a modal box with no icon, captioned with the application title and holding
// one "OK" button; returns when the box is closed by that button, Enter, Esc or its close box.
void ShowMessage(const std::string& text);

// Replaces the box for tests: while set, ShowMessage hands the text to the handler instead.
// An empty handler brings the real box back.
using TMessageHandler = std::function<void(const std::string& text)>;
void SetMessageHandler(TMessageHandler handler);
