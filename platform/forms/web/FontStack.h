#pragma once

#include <string>

// The CSS font-family list for a family the forms name: the family, its metric twin where it
// has one, then a generic family of its kind; a family with no twin falls back to the page's own
// sans-serif list.
std::string FontStack(const std::string& family);
