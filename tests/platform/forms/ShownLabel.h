#pragma once

#include <cstdint>
#include <string>

#include "Form.h"
#include "StdCtrls.h"

// A label as its front end shows it, read back from the native control in logical pixels, for
// the label tests that the desktop front ends share (LabelTests.cpp). Each of their forms tests
// implements these.
struct TShownLabel {
  std::string Family;  // of the font the control draws with
  std::int32_t PixelHeight = 0;
  bool Cyrillic = false;  // the font draws Cyrillic letters
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  // The room the caption takes in that font.
  std::int32_t TextWidth = 0;
  std::int32_t TextHeight = 0;
};

namespace ShownLabel {

// Shows the form and waits until the window system has it on the screen.
bool Show(TForm& form);
TShownLabel Read(const TLabel& label);
// Whether the system has a font of the family.
bool Installed(const std::string& family);

}  // namespace ShownLabel
