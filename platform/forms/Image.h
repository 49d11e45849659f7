#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Canvas.h"
#include "CellGrids.h"
#include "Events.h"
#include "Native.h"

class TForm;

enum TAlign { alNone, alClient };

// A picture control: shows its canvas, or a picture loaded into it, unscaled from its top-left
// corner, and reports the mouse in the canvas's pixels.
class TImage : public TObject {
public:
  explicit TImage(TForm& owner);
  ~TImage() override;

  void SetAlign(TAlign align);
  void SetBounds(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height);
  void SetVisible(bool visible);
  bool Visible() const;
  void SetCursor(TCursor cursor);
  TCursor Cursor() const;
  // What a screen reader calls the control.
  void SetAccessibleName(const std::string& name);
  // The grids of cells over the picture, which the keyboard and screen readers reach; they
  // must outlive the control.
  void SetCellGrids(TCellGrids& grids);

  // The drawing surface. Created white at the control's size (and the screen's pixel ratio)
  // the first time it is asked for, and never resized afterwards. Every drawing call on it
  // schedules a repaint of the control.
  TCanvas& Canvas();

  // Shows a picture, named as the front end's resources name it, at its own size in place of
  // the canvas.
  void LoadPicture(const std::string& resourcePath);

  // Every press of any mouse button, the second press of a double click included.
  TMouseEvent OnMouseDown;
  // Every movement over the control, with or without a button held.
  TMouseMoveEvent OnMouseMove;

private:
  friend struct TNative;
  struct TImpl;
  std::unique_ptr<TImpl> Impl;
};
