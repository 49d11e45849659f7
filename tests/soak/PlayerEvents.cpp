/*
 * Draws random player events from one seeded engine and puts them into words. Next picks the kind
 * of event, then its grid size or button, then a position through Aim, and last the way its boxes
 * are closed. Aim spreads positions over cells, lines, bands, the gap and the whole surface, and
 * hands cells to AimAtCell. The draws share one engine, so adding, dropping or reordering one
 * changes the events that follow for a given seed.
 */
#include "PlayerEvents.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "CellBox.h"

namespace {

const char* ButtonName(TMouseButton button) {
  switch (button) {
    case mbLeft: return "left";
    case mbRight: return "right";
    case mbMiddle: return "middle";
  }
  return "other";
}

const char* ClosingName(TBoxClosing closing) {
  switch (closing) {
    case TBoxClosing::StandIn: return "";
    case TBoxClosing::Return: return ", the real boxes closed with Return";
    case TBoxClosing::Escape: return ", the real boxes closed with Escape";
    case TBoxClosing::Space: return ", the real boxes closed with Space";
    case TBoxClosing::OKButton: return ", the real boxes closed by clicking OK";
  }
  return "";
}

std::string PointText(TSurfacePoint point) {
  return "(" + std::to_string(point.X) + ", " + std::to_string(point.Y) + ")";
}

const char* BoardName(bool leftBoard) { return leftBoard ? "the left board" : "the right board"; }

// Whether a press on the cell would still place a ship there, or fire a shot at it.
bool Open(const TGameState& state, TCell cell, bool leftBoard) {
  if (leftBoard) return state.PlayerBoard[cell] == CellEmpty;
  // A ship not yet hit counts as open just like water, so the choice of target does not depend on
  // where the ships lie.
  const std::int32_t code = state.ComputerBoard[cell];
  return code != CellHit && code != CellMiss;
}

}  // namespace

std::string Describe(const TPlayerEvent& event) {
  std::string text;
  switch (event.Kind) {
    case TEventKind::Press:
      text = std::string("a ") + ButtonName(event.Button) + " press at " + PointText(event.Position) + ", " + event.Place;
      break;
    case TEventKind::DoubleClick:
      text = std::string("a ") + ButtonName(event.Button) + " double click at " + PointText(event.Position) + ", " +
             event.Place;
      break;
    case TEventKind::Move:
      text = "the pointer moved to " + PointText(event.Position) + ", " + event.Place;
      break;
    case TEventKind::Difficulty:
      text = "the difficulty command of " + std::to_string(event.GridSize) + " × " + std::to_string(event.GridSize);
      break;
    case TEventKind::About:
      text = "«Об игре»";
      break;
  }
  return text + ClosingName(event.Closing);
}

// Both ends are included, and low must not exceed high. The bounds are 64-bit, as frame
// coordinates are, but the result must fit 32 bits.
std::int32_t TPlayerEvents::Between(std::int64_t low, std::int64_t high) {
  return static_cast<std::int32_t>(std::uniform_int_distribution<std::int64_t>(low, high)(Engine));
}

bool TPlayerEvents::OneIn(int chances) { return Between(1, chances) == 1; }

TPlayerEvent TPlayerEvents::Next(const TGameState& state, const TBoardGeometry& geometry, bool boardsShown,
                                 std::int32_t width, std::int32_t height) {
  TPlayerEvent event;
  if (!boardsShown) {
    // Before the first game the surface is hidden: the menu is all there is.
    event.Kind = OneIn(10) ? TEventKind::About : TEventKind::Difficulty;
  } else {
    // Out of 1000 rolls, on average 6 choose a difficulty, 3 the about box, 51 a move, 90 a double
    // click and the remaining 850 a press. A roll of 60, for instance, is the lowest to give a
    // double click.
    const std::int32_t roll = Between(0, 999);
    event.Kind = roll < 6    ? TEventKind::Difficulty
                 : roll < 9  ? TEventKind::About
                 : roll < 60 ? TEventKind::Move
                 : roll < 150 ? TEventKind::DoubleClick
                              : TEventKind::Press;
  }
  if (event.Kind == TEventKind::Difficulty) {
    constexpr std::array<std::int32_t, 3> levels = {GridSizeEasy, GridSizeNormal, GridSizeHard};
    event.GridSize = levels[Between(0, 2)];
  }
  if (event.Kind == TEventKind::Press || event.Kind == TEventKind::DoubleClick) {
    const std::int32_t roll = Between(0, 99);
    event.Button = roll < 65 ? mbLeft : roll < 82 ? mbRight : mbMiddle;
  }
  if (event.Kind == TEventKind::Press || event.Kind == TEventKind::DoubleClick || event.Kind == TEventKind::Move) {
    Aim(event, state, geometry, width, height);
    // Aimed near the surface's edges, a point may fall just off it.
    event.Position.X = std::clamp(event.Position.X, 0, width - 1);
    event.Position.Y = std::clamp(event.Position.Y, 0, height - 1);
  }
  event.Closing = Closing(event.Kind);
  return event;
}

TBoxClosing TPlayerEvents::Closing(TEventKind kind) {
  if (kind == TEventKind::About) {
    constexpr std::array<TBoxClosing, 3> ways = {TBoxClosing::Return, TBoxClosing::Space, TBoxClosing::OKButton};
    return ways[Between(0, 2)];
  }
  // The real box takes a few event-loop turns to come up and close; the stand-in takes none.
  if (kind == TEventKind::Move || !OneIn(30)) return TBoxClosing::StandIn;
  constexpr std::array<TBoxClosing, 4> ways = {TBoxClosing::Return, TBoxClosing::Escape, TBoxClosing::Space,
                                               TBoxClosing::OKButton};
  return ways[Between(0, 3)];
}

void TPlayerEvents::AimAtCell(TPlayerEvent& event, const TGameState& state, const TBoardGeometry& geometry,
                              bool leftBoard) {
  const std::int32_t gridSize = state.GridSize;
  // This cell is kept when neither branch below replaces it or when no open cell is left. Of 32
  // aims, on average 4 go to the larger grid, 21 look for an open cell and 7 keep this one.
  TCell cell{Between(1, gridSize), Between(1, gridSize)};
  if (OneIn(8)) {
    // Where the cells of a larger grid would lie at this cell size, up to the largest board
    // the record holds: mostly past the frame.
    cell = {Between(1, TBoard::Side), Between(1, TBoard::Side)};
  } else if (!OneIn(4)) {
    // A player aims mostly at cells that still take a ship or a shot, which brings games to an end.
    std::vector<TCell> open;
    for (std::int32_t column = 1; column <= gridSize; ++column)
      for (std::int32_t row = 1; row <= gridSize; ++row)
        if (Open(state, {column, row}, leftBoard)) open.push_back({column, row});
    // The list is checked first, since an empty one would give the range 0 to −1.
    if (!open.empty()) cell = open[Between(0, static_cast<std::int64_t>(open.size()) - 1)];
  }
  const TCellBox box = CellBox(geometry, leftBoard ? TBoardSide::Left : TBoardSide::Right, cell);
  event.Position = {Between(box.Left, box.Right - 1), Between(box.Top, box.Bottom - 1)};
  // A cell drawn for the larger grid can still fall inside the real one, so the wording follows
  // the cell itself and not the branch that chose it.
  const bool inGrid = state.InGrid(cell);
  event.Place = std::string(inGrid ? "in cell [" : "past the grid, in what would be cell [") +
                std::to_string(cell.Column) + ", " + std::to_string(cell.Row) + "] of " + BoardName(leftBoard);
}

void TPlayerEvents::Aim(TPlayerEvent& event, const TGameState& state, const TBoardGeometry& geometry,
                        std::int32_t width, std::int32_t height) {
  const bool leftBoard = OneIn(2);
  const TBoardFrame frame = leftBoard ? LeftBoardFrame(geometry) : RightBoardFrame(geometry);
  const std::int32_t gridSize = state.GridSize;
  // GridSize must be positive here. The division drops the remainder: a 251-pixel board with 4
  // cells a side gets 62-pixel cells, and its last grid line lies 248 pixels from the frame's left
  // edge.
  const std::int32_t cellSize = geometry.BoardSize / gridSize;
  const std::int32_t gridEnd = static_cast<std::int32_t>(frame.Left) + gridSize * cellSize;
  // Of 100 rolls, 65 aim at cells, 6 at frame lines, 6 at grid lines, 4 at the band, 4 between the
  // boards and 15 anywhere.
  const std::int32_t roll = Between(0, 99);
  const std::string board = BoardName(leftBoard);
  if (roll < 65) {
    // The board of the phase, mostly; the other one now and then.
    AimAtCell(event, state, geometry, roll < 55 ? state.PlacingShips : !state.PlacingShips);
  } else if (roll < 71) {
    // A frame line, or the pixel just outside it.
    const std::int32_t outside = OneIn(4) ? 1 : 0;
    // All four candidates are drawn before one is picked, so each pick makes the same number of
    // draws. Their order must match names below, as one index serves both.
    const std::array<TSurfacePoint, 4> lines = {
        TSurfacePoint(static_cast<std::int32_t>(frame.Left) - outside, Between(frame.Top, frame.Bottom - 1)),
        TSurfacePoint(static_cast<std::int32_t>(frame.Right) - 1 + outside, Between(frame.Top, frame.Bottom - 1)),
        TSurfacePoint(Between(frame.Left, frame.Right - 1), static_cast<std::int32_t>(frame.Top) - outside),
        TSurfacePoint(Between(frame.Left, frame.Right - 1), static_cast<std::int32_t>(frame.Bottom) - 1 + outside)};
    constexpr std::array<const char*, 4> names = {"left", "right", "top", "bottom"};
    const std::int32_t side = Between(0, 3);
    event.Position = lines[side];
    event.Place = std::string(outside ? "just outside " : "on ") + board + "'s " + names[side] + " frame line";
  } else if (roll < 77) {
    const std::int32_t line = Between(1, gridSize);
    const std::int32_t offset = line * cellSize;
    event.Position = OneIn(2) ? TSurfacePoint(static_cast<std::int32_t>(frame.Left) + offset, Between(frame.Top, frame.Bottom - 1))
                              : TSurfacePoint(Between(frame.Left, frame.Right - 1), static_cast<std::int32_t>(frame.Top) + offset);
    event.Place = "on grid line " + std::to_string(line) + " of " + board;
  } else if (roll < 81) {
    // Between the last grid line and the frame, at the right or at the bottom; just past the
    // line when there is no band.
    const std::int64_t first = gridEnd + 1 - frame.Left;
    // Depth is measured from the frame's left or top edge. In a frame 251 pixels wide with 4 cells
    // of 62, first is 249 and the inner limit 251 − 2 is also 249, so the band is one pixel deep.
    // When first passes that limit, std::max keeps the range from turning backwards.
    const std::int32_t depth = Between(first, std::max(first, frame.Right - 2 - frame.Left));
    event.Position = OneIn(2) ? TSurfacePoint(static_cast<std::int32_t>(frame.Left) + depth, Between(frame.Top + 1, frame.Bottom - 2))
                              : TSurfacePoint(Between(frame.Left + 1, frame.Right - 2), static_cast<std::int32_t>(frame.Top) + depth);
    event.Place = "in the band of " + board;
  } else if (roll < 85) {
    // Right is one past the left frame, hence the first pixel of the gap. The height is
    // unrestricted, so the point may also lie above or below the frames.
    event.Position = TSurfacePoint(Between(LeftBoardFrame(geometry).Right, RightBoardFrame(geometry).Left - 1),
                            Between(0, height - 1));
    event.Place = "between the boards";
  } else {
    event.Position = TSurfacePoint(Between(0, width - 1), Between(0, height - 1));
    event.Place = "anywhere on the surface";
  }
}
