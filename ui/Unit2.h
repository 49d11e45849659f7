#pragma once

#include "Form.h"
#include "Image.h"
#include "StdCtrls.h"

// The about box: names the game and says what it is. Created hidden at start-up and hidden
// again, not destroyed, when closed, so that it reopens where it was left.
class TAboutBox : public TForm {
public:
  TAboutBox();

  // In the order the box reads from top to bottom, which is the order a screen reader and the
  // page are given them in.
  TLabel Label1{*this};
  TImage Image1{*this};
  TLabel Label2{*this};
  TLabel Label3{*this};
  TLabel Label4{*this};
  TLabel Label5{*this};
  TLabel Label6{*this};
  TLabel Label9{*this};
  TLabel Label10{*this};
  TLabel Label7{*this};
  TButton OKButton{*this};
};

extern TAboutBox* AboutBox;
