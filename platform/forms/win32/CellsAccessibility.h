#pragma once

#include <memory>

#include "ImageGrids.h"
#include "WinApi.h"

class TFormWindow;

// A picture control's grids of cells as MSAA objects. The control's client object holds one
// table per grid, whose simple children are its cells row by row, and after the tables one
// simple child, an alert, named by the last announcement. A table is also an object of its own
// under the custom object id grid + 1, by which the events of its cells name it, and asked for as
// the client object's child it answers as that object. MSAA knows no rows or columns: a cell's
// name carries its coordinate with its state, «В2, промах». A cell's selection with the focus
// puts the cursor there.
class TCellsAccessibility {
public:
  // The message that a client's press is posted as: the client's call returns before the press
  // runs, since a box that the press opens would hold up that call until it closed.
  static constexpr UINT PressMessage = WM_USER + 1;

  TCellsAccessibility(HWND window, const TFormWindow& form, TImageGrids& input);
  // Cuts every object that a client still holds off from the grids.
  ~TCellsAccessibility();
  TCellsAccessibility(const TCellsAccessibility&) = delete;
  TCellsAccessibility& operator=(const TCellsAccessibility&) = delete;

  // The answer to WM_GETOBJECT; 0 for an object that the grids do not serve.
  LRESULT Answer(WPARAM flags, LPARAM objectId);
  // Tells the clients what changed: the events of the changed cells, of the cursor's cell and
  // of the announcement.
  void Publish(const TGridChanges& changes);
  // The control has gained the keyboard focus, which its cursor's cell holds.
  void FocusGained() const;
  // The press that PressMessage carries.
  void PressPosted(WPARAM wParam, LPARAM lParam) const;

  struct TSource;

private:
  std::shared_ptr<TSource> Source;
  TGridPlace Focused;
};
