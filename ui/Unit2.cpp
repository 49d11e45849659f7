/*
 * Lays out the about box in its constructor at fixed pixel positions, with the product's name and
 * version taken from VersionInfo.
 */
#include "Unit2.h"

#include <cstdint>
#include <string>

#include "Application.h"
#include "Version.h"

// The constructor does not set this pointer; it must point at a box before TForm1::N2Click calls
// ShowModal through it.
TAboutBox* AboutBox = nullptr;

namespace {

// Lines within a paragraph start 16 pixels apart, which leaves a gap of 2.
constexpr std::int32_t LabelHeight = 14;

void PlaceLabel(TLabel& label, std::int32_t left, std::int32_t top, std::int32_t width, const std::string& text) {
  label.SetBounds(left, top, width, LabelHeight);
  label.SetFont("Courier New", 11, TFontCharset::Russian);
  label.SetCaption(text);
}

}  // namespace

TAboutBox::TAboutBox() {
  SetCaption(std::string("Об игре '") + VersionInfo::ProductName + "'");
  SetClientSize(311, 224);
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetColor(clBtnFace);
  SetFont("MS Sans Serif", 11);

  PlaceLabel(Label1, 14, 8, 140, VersionInfo::ProductName);
  // Ends at 16 + 65 = 81 across and 40 + 64 = 104 down: the labels beside it start at 86, and
  // Label6 directly below.
  Image1.SetBounds(16, 40, 65, 64);
  // Without an application object the box is still built, but no picture is loaded.
  if (Application != nullptr) Image1.LoadPicture(Application->IconResource());
  // Three words at least on each line: a screen reader reading the box takes a shorter line
  // for a control's label and leaves it unsaid.
  PlaceLabel(Label2, 86, 40, 217, std::string("Версия игры ") + VersionInfo::ProductVersion);
  PlaceLabel(Label3, 86, 56, 217, "Один игрок играет против");
  PlaceLabel(Label4, 86, 72, 217, "компьютера, ход за ходом.");
  PlaceLabel(Label5, 86, 88, 217, "Поля 4×4, 6×6 и 8×8.");
  PlaceLabel(Label6, 14, 104, 287, "© 2026 Quorvale");
  PlaceLabel(Label9, 14, 128, 287, std::string(VersionInfo::ProductName) + " - игра с компьютером");
  PlaceLabel(Label10, 14, 144, 98, "в морской бой.");
  PlaceLabel(Label7, 14, 168, 287, "Удачной охоты, адмирал!");

  OKButton.SetBounds(232, 188, 66, 25);
  OKButton.SetCaption("OK");
  OKButton.SetDefault(true);
  // The modal result ends ShowModal, so the button needs no click handler.
  OKButton.SetModalResult(mrOk);
}
