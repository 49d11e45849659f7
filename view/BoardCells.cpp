#include "BoardCells.h"

#include <algorithm>
#include <utility>

#include "CellBox.h"
#include "CellWords.h"

namespace {

constexpr std::int32_t GridsShown = 2;
constexpr const char* Empty = "пусто";
constexpr const char* Ship = "корабль";

TBoardSide SideOf(std::int32_t grid) { return grid == 0 ? TBoardSide::Left : TBoardSide::Right; }

TCell CellOf(TGridPlace place) { return {place.Column + 1, place.Row + 1}; }

// The place of the index'th state when the grids of that side are read grid by grid, row by row.
TGridPlace PlaceAt(std::size_t index, std::int32_t side) {
  const auto i = static_cast<std::int32_t>(index);
  return {i / (side * side), i % (side * side) / side, i % side};
}

// Adds a sentence to what is said, a space between sentences.
void Append(std::string& said, const std::string& sentence) {
  if (!said.empty() && !sentence.empty()) said += ' ';
  said += sentence;
}

}  // namespace

TBoardCells::TBoardCells(const TGameState& game, const TBoardGeometry& geometry,
                         std::function<void(std::int32_t, std::int32_t)> pressAt)
    : Game(game), Geometry(geometry), PressAt(std::move(pressAt)) {}

std::int32_t TBoardCells::GridCount() const { return Game.GridSize > 0 ? GridsShown : 0; }

std::string TBoardCells::GridName(std::int32_t grid) const { return BoardName(SideOf(grid)); }

std::int32_t TBoardCells::GridSide(std::int32_t) const { return Game.GridSize; }

TPixelBox TBoardCells::GridBounds(std::int32_t grid) const { return BoardFrame(Geometry, SideOf(grid)); }

std::string TBoardCells::CellName(TGridPlace place) const { return ::CellName(CellOf(place)); }

std::string TBoardCells::CellState(TGridPlace place) const {
  return ShownWord(CellShown(Game, SideOf(place.Grid), CellOf(place)));
}

std::string TBoardCells::CellLabel(TGridPlace place) const { return CellName(place) + ", " + CellState(place); }

TPixelBox TBoardCells::CellBounds(TGridPlace place) const {
  return CellBox(Geometry, SideOf(place.Grid), CellOf(place));
}

TGridPlace TBoardCells::Cursor() const { return CursorPlace; }

bool TBoardCells::CursorShown() const { return Shown; }

bool TBoardCells::HandleKey(TGridKey key) {
  Refresh();
  if (GridCount() == 0) return false;
  const std::int32_t last = GridSide(CursorPlace.Grid) - 1;
  TGridPlace& at = CursorPlace;
  Shown = true;
  switch (key) {
    case TGridKey::Left:
      at.Column = std::max(at.Column - 1, 0);
      break;
    case TGridKey::Right:
      at.Column = std::min(at.Column + 1, last);
      break;
    case TGridKey::Up:
      at.Row = std::max(at.Row - 1, 0);
      break;
    case TGridKey::Down:
      at.Row = std::min(at.Row + 1, last);
      break;
    case TGridKey::Home:
      at.Column = 0;
      break;
    case TGridKey::End:
      at.Column = last;
      break;
    case TGridKey::NextGrid:
      at.Grid = (at.Grid + 1) % GridCount();
      break;
    case TGridKey::PreviousGrid:
      at.Grid = (at.Grid + GridCount() - 1) % GridCount();
      break;
    case TGridKey::Press:
      PressCursor();
      break;
  }
  Refresh();
  return true;
}

void TBoardCells::Press(TGridPlace place) {
  Refresh();
  CursorPlace = place;
  Shown = true;
  PressCursor();
  Refresh();
}

void TBoardCells::PressCursor() {
  const TPixelBox box = CellBounds(CursorPlace);
  PressAt((box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2);
}

void TBoardCells::MousePressed() {
  Shown = false;
  Refresh();
}

TBoardCells::TTold TBoardCells::Now() const {
  TTold now;
  now.Side = Game.GridSize;
  now.PlacingShips = Game.PlacingShips;
  now.Cursor = CursorPlace;
  now.CursorShown = Shown;
  for (std::int32_t grid = 0; grid < GridCount(); ++grid)
    for (std::int32_t row = 0; row < now.Side; ++row)
      for (std::int32_t column = 0; column < now.Side; ++column) now.States.push_back(CellState({grid, row, column}));
  return now;
}

void TBoardCells::Refresh() {
  // A new game starts on the player's board at «А1», also while its first message is up and
  // the placement has not yet begun; the battle goes on to the computer's board at the row and
  // column the placement ended on.
  if (Game.GridSize != Told.Side || Game.PlacingShips != Told.PlacingShips) {
    const bool newGame = Game.GridSize != Told.Side || Game.PlacingShips;
    CursorPlace = newGame ? TGridPlace{0, 0, 0} : TGridPlace{1, CursorPlace.Row, CursorPlace.Column};
  }
  TTold now = Now();
  TGridChanges changes;
  changes.Layout = now.Side != Told.Side;
  changes.CursorMoved = !(now.Cursor == Told.Cursor) || now.CursorShown != Told.CursorShown;
  if (!changes.Layout) {
    for (std::size_t i = 0; i < now.States.size(); ++i)
      if (now.States[i] != Told.States[i]) changes.Cells.push_back(PlaceAt(i, now.Side));
    changes.Announcement = Announce(Told, now);
  }
  Told = std::move(now);
  if ((changes.Layout || changes.CursorMoved || !changes.Cells.empty()) && OnChanges) OnChanges(changes);
}

// Says what the last press did: the player's shot and the computer's reply, or the ship
// placed. Cells that went back to water are a new game's, which its own message announces.
std::string TBoardCells::Announce(const TTold& before, const TTold& after) const {
  std::string player, computer;
  for (std::size_t i = 0; i < after.States.size(); ++i) {
    const std::string& state = after.States[i];
    if (state == before.States[i] || state == Empty) continue;
    const TGridPlace place = PlaceAt(i, after.Side);
    if (place.Grid == 0 && state != Ship)
      Append(computer, "Компьютер: " + CellName(place) + ", " + state + ".");
    else
      Append(player, CellName(place) + ": " + state + ".");
  }
  Append(player, computer);
  return player;
}
