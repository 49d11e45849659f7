#pragma once

#include "Form.h"
#include "Image.h"
#include "StdCtrls.h"

// The about box: names the game and says what it is. Created hidden at start-up and hidden
// again, not destroyed, when closed, so that it reopens where it was left.
class TAboutBox : public TForm {
public:
  TAboutBox();

  TLabel Label1{*this};
  TImage Image1{*this};
  // Credit lines beside and below the icon.
  TLabel Label2{*this};
  TLabel Label3{*this};
  TLabel Label4{*this};
  TLabel Label5{*this};
  TLabel Label6{*this};
  TLabel Label7{*this};
  TLabel Label9{*this};
  TLabel Label10{*this};
  TButton OKButton{*this};
};

extern TAboutBox* AboutBox;
