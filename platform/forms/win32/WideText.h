#pragma once

#include <string>

// Text is UTF-8 inside the program and UTF-16 at the Windows API.
std::wstring Wide(const std::string& text);
std::string Narrow(const std::wstring& text);
