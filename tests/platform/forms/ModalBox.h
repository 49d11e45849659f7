#pragma once

#include "Form.h"
#include "StdCtrls.h"

// A box laid out as the about box is, with a default OK button closing it with mrOk, and a
// second button that closes nothing; that one comes first in the focus chain. Each front end's
// tests show it modally and close it every way a player can.
class ModalBox : public TForm {
public:
  ModalBox() {
    SetCaption("Об игре");
    SetClientSize(311, 224);
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);
    OK.SetBounds(232, 188, 66, 25);
    OK.SetCaption("OK");
    OK.SetDefault(true);
    OK.SetModalResult(mrOk);
    OK.OnClick = [this](TObject*) { OpenDuringOKClick = Visible(); };
    More.SetBounds(14, 188, 66, 25);
    More.SetCaption("Ещё");
  }

  TButton More{*this};
  TButton OK{*this};
  bool OpenDuringOKClick = false;
};
