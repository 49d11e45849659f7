#include "BoardCells.h"

#include <algorithm>
#include <utility>

#include "CellBox.h"
#include "CellWords.h"
#include "HitTest.h"

namespace {

constexpr std::int32_t GridsShown = 2;

TBoardSide SideOf(std::int32_t grid) { return grid == 0 ? TBoardSide::Left : TBoardSide::Right; }

// Places count from 0 and cells from 1, so row 0, column 0 is cell {1, 1}.
TCell CellOf(TGridPlace place) { return {place.Column + 1, place.Row + 1}; }

// The place of the index'th cell when the grids of that side are read grid by grid, row by row.
TGridPlace PlaceAt(std::size_t index, std::int32_t side) {
  const auto i = static_cast<std::int32_t>(index);
  // With side 4, index 22 gives grid 22 / 16 = 1, row 6 / 4 = 1 and column 22 % 4 = 2. This must
  // stay the inverse of the loop order in Now.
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

// Until a grid size is set there are no grids, so keys are refused and snapshots hold no states.
std::int32_t TBoardCells::GridCount() const { return Game.GridSize > 0 ? GridsShown : 0; }

std::string TBoardCells::GridName(std::int32_t grid) const { return BoardName(SideOf(grid)); }

std::int32_t TBoardCells::GridSide() const { return Game.GridSize; }

TPixelBox TBoardCells::GridBounds(std::int32_t grid) const { return BoardFrame(Geometry, SideOf(grid)); }

std::string TBoardCells::CellLabel(TGridPlace place) const {
  return CellName(CellOf(place)) + ", " + ShownWord(ShownAt(place));
}

TPixelBox TBoardCells::CellBounds(TGridPlace place) const {
  return CellBox(Geometry, SideOf(place.Grid), CellOf(place));
}

std::string TBoardCells::PressName() const { return PressWord(); }

TGridPlace TBoardCells::Cursor() const { return CursorPlace; }

bool TBoardCells::CursorShown() const { return Shown; }

TCellShown TBoardCells::ShownAt(TGridPlace place) const { return CellShown(Game, SideOf(place.Grid), CellOf(place)); }

bool TBoardCells::HandleKey(TGridKey key) {
  Refresh();
  if (GridCount() == 0) return false;
  if (key == TGridKey::Summary) {
    Say(Summary());
    return true;
  }
  const std::int32_t last = GridSide() - 1;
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
    case TGridKey::Summary:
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
}

void TBoardCells::CursorTo(TGridPlace place) {
  Refresh();
  CursorPlace = place;
  Refresh();
}

void TBoardCells::PressCursor() {
  const TGridPlace place = CursorPlace;
  Unanswered = true;
  const TPixelBox box = CellBounds(place);
  PressAt(static_cast<std::int32_t>((box.Left + box.Right) / 2), static_cast<std::int32_t>((box.Top + box.Bottom) / 2));
  Answer(place);
}

void TBoardCells::MousePressed() {
  Shown = false;
  Refresh();
  Unanswered = true;
}

void TBoardCells::MousePressHandled(std::int32_t x, std::int32_t y) { Answer(PlaceUnder(x, y)); }

// A press is answered by the first change told after it, also one told while a box it opened
// was up; one on a cell that changed nothing says why.
void TBoardCells::Answer(std::optional<TGridPlace> pressed) {
  Refresh();
  if (std::exchange(Unanswered, false) && pressed) Say(WhyNothing(*pressed));
}

// The cell at a point of the surface, as the game's own hit tests find it.
std::optional<TGridPlace> TBoardCells::PlaceUnder(std::int32_t x, std::int32_t y) const {
  const auto placeOf = [](std::int32_t grid, TCell cell) { return TGridPlace{grid, cell.Row - 1, cell.Column - 1}; };
  if (const auto cell = HitTestLeftBoard(Geometry, Game.GridSize, x, y)) return placeOf(0, *cell);
  if (const auto cell = HitTestRightBoard(Geometry, Game.GridSize, x, y)) return placeOf(1, *cell);
  return std::nullopt;
}

void TBoardCells::FocusGainedByKeyboard() {
  if (GridCount() == 0) return;
  Shown = true;
  Refresh();
}

void TBoardCells::NewGame() { CursorPlace = {}; }

void TBoardCells::Say(std::string words) {
  ToSay = std::move(words);
  Refresh();
}

TBoardCells::TTold TBoardCells::Now() const {
  TTold now;
  now.Side = Game.GridSize;
  now.PlacingShips = Game.PlacingShips;
  now.Cursor = CursorPlace;
  now.CursorShown = Shown;
  now.Shown.reserve(static_cast<std::size_t>(GridCount() * now.Side * now.Side));
  for (std::int32_t grid = 0; grid < GridCount(); ++grid)
    for (std::int32_t row = 0; row < now.Side; ++row)
      for (std::int32_t column = 0; column < now.Side; ++column) now.Shown.push_back(ShownAt({grid, row, column}));
  return now;
}

void TBoardCells::Refresh() {
  // The battle goes on to the computer's board at the row and column the placement ended on.
  if (Told.PlacingShips && !Game.PlacingShips) CursorPlace.Grid = 1;
  // A cursor that a smaller grid no longer holds starts again at the first cell.
  if (CursorPlace.Grid >= GridCount() || CursorPlace.Row >= GridSide() || CursorPlace.Column >= GridSide())
    CursorPlace = {};
  TTold now = Now();
  TGridChanges changes;
  changes.Layout = now.Side != Told.Side;
  changes.CursorMoved = !(now.Cursor == Told.Cursor) || now.CursorShown != Told.CursorShown;
  if (!changes.Layout) {
    for (std::size_t i = 0; i < now.Shown.size(); ++i)
      if (now.Shown[i] != Told.Shown[i]) changes.Cells.push_back(PlaceAt(i, now.Side));
    changes.Announcement = Announce(Told, now);
  }
  if (!changes.Announcement.empty()) Unanswered = false;
  Append(changes.Announcement, std::exchange(ToSay, {}));
  Told = std::move(now);
  if ((changes.Layout || changes.CursorMoved || !changes.Cells.empty() || !changes.Announcement.empty()) && OnChanges)
    OnChanges(changes);
}

// Says what the last press did: the ships placed with those still to place, or the player's
// shot with the computer's reply, or its lost turn. Cells that went back to water are a new
// game's, which its own message announces.
std::string TBoardCells::Announce(const TTold& before, const TTold& after) const {
  std::string player, computer;
  bool placed = false, fired = false;
  for (std::size_t i = 0; i < after.Shown.size(); ++i) {
    const TCellShown shown = after.Shown[i];
    if (shown == before.Shown[i] || shown == TCellShown::Water) continue;
    const TGridPlace place = PlaceAt(i, after.Side);
    // Only the computer marks the player's board with shots.
    if (place.Grid == 0 && shown != TCellShown::Ship) {
      Append(computer, ComputerMoveWords(CellOf(place), shown));
      continue;
    }
    Append(player, MoveWords(CellOf(place), shown));
    (place.Grid == 0 ? placed : fired) = true;
  }
  if (placed) Append(player, ShipsLeftWords(Game.GridSize - Game.PlayerShipsPlaced));
  // A shot that did not win is answered by the computer's, unless every draw of its fell on a
  // cell it had fired at.
  if (fired && computer.empty() && !after.PlacingShips && Game.PlayerHits < Game.GridSize)
    computer = ComputerSkipsWords();
  Append(player, computer);
  return player;
}

std::string TBoardCells::WhyNothing(TGridPlace place) const {
  const TCellShown shown = ShownAt(place);
  const bool own = place.Grid == 0;
  if (Game.PlacingShips) return own ? AlreadyWords(CellOf(place), shown) : PlaceFirstWords();
  return own ? FireAtComputerWords() : AlreadyWords(CellOf(place), shown);
}

std::string TBoardCells::Summary() const {
  if (Game.PlacingShips) return PlacedSumWords(Game.PlayerShipsPlaced, Game.GridSize);
  return HitsSumWords(Game.PlayerHits, Game.ComputerHits, Game.GridSize);
}
