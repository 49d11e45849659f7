#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CellsAccessibility.h"
#include "OleAccess.h"

// What the MSAA objects of a control's grids read, shared with them: a client may hold an
// object after the control has gone, when Grids is null and every call says it is cut off.
struct TCellsAccessibility::TSource : std::enable_shared_from_this<TCellsAccessibility::TSource> {
  HWND Window = nullptr;
  const TFormWindow* Form = nullptr;
  TImageGrids* Input = nullptr;
  // The input's grids.
  TCellGrids* Grids = nullptr;
  std::string Announcement;
  // The control's client object, then one per grid, made when first asked for; each holds one
  // reference of the source's.
  IAccessible* Client = nullptr;
  std::vector<IAccessible*> Tables;

  // The table of the grid, or the client object for NoGrid.
  IAccessible* Object(std::int32_t grid);
};

// The grid of the control's client object.
constexpr std::int32_t NoGrid = -1;

// The child id of a cell in its table, and the id of the client object's alert child.
LONG CellChild(const TCellGrids& grids, TGridPlace place);
LONG AlertChild(const TCellGrids& grids);
