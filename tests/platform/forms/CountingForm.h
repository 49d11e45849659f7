#pragma once

#include "Form.h"
#include "Image.h"

// A main window of 300 × 200 whose client area is one picture control that counts the presses
// it gets: what a modal box must keep from the window behind it.
struct TCountingForm {
  TCountingForm() {
    Form.SetClientSize(300, 200);
    Image.SetAlign(alClient);
    Image.OnMouseDown = [this](TObject*, TMouseButton, TShiftState, std::int32_t, std::int32_t) { ++Presses; };
  }

  TForm Form;
  TImage Image{Form};
  int Presses = 0;
};
