#include "CellMarks.h"

#include <sstream>

#include "BoardColors.h"
#include "CellBox.h"

namespace {

enum class TMark { None, Ship, Hit, Miss, Unreadable };

const char* Name(TMark mark) {
  switch (mark) {
    case TMark::None: return "no mark";
    case TMark::Ship: return "a ship";
    case TMark::Hit: return "a hit";
    case TMark::Miss: return "a miss";
    case TMark::Unreadable: return "no mark that the game draws";
  }
  return "";
}

TMark Expected(std::int32_t code, bool shipsHidden) {
  switch (code) {
    case CellShip: return shipsHidden ? TMark::None : TMark::Ship;
    case CellHit: return TMark::Hit;
    case CellMiss: return TMark::Miss;
    default: return TMark::None;
  }
}

bool InkBetween(const TCanvas& surface, std::int32_t y, std::int32_t from, std::int32_t to) {
  for (std::int32_t x = from; x <= to; ++x)
    if (surface.Pixel(x, y) == clBoardInk) return true;
  return false;
}

TMark Seen(const TCanvas& surface, std::int32_t right, std::int32_t bottom, std::int32_t cellSize) {
  const std::int32_t y = bottom - cellSize / 2;
  const TColor centre = surface.Pixel(right - cellSize / 2, y);
  const bool missRing = InkBetween(surface, y, right - cellSize / 2 + 1, right - cellSize / 4 - 1);
  const bool shipRing = InkBetween(surface, y, right - cellSize / 4, right - 1);
  if (missRing == shipRing) {
    if (!missRing && centre == clFrameFill) return TMark::None;
    return TMark::Unreadable;
  }
  if (missRing) return centre == clFrameFill ? TMark::Miss : TMark::Unreadable;
  if (centre == clHitCross) return TMark::Hit;
  return centre == clFrameFill ? TMark::Ship : TMark::Unreadable;
}

// A frame at surface coordinates, once they are known to fit the surface.
struct TFrame {
  std::int32_t Left = 0;
  std::int32_t Top = 0;
  std::int32_t Right = 0;
  std::int32_t Bottom = 0;
  TBoardSide Side = TBoardSide::Left;
  const char* Name = "";
};

TFrame OnSurface(const TBoardGeometry& geometry, TBoardSide side, const char* name) {
  const TBoardFrame frame = BoardFrame(geometry, side);
  return {static_cast<std::int32_t>(frame.Left), static_cast<std::int32_t>(frame.Top),
          static_cast<std::int32_t>(frame.Right), static_cast<std::int32_t>(frame.Bottom), side, name};
}

// Every line is read at the middle of each cell's side, where no mark touches it in another
// colour: a circle meets the lines there with its outline in the ink and a cross meets them only at
// the corners.
// `geometry` has the CellSize the board size gives, whatever the pass set.
void CheckLines(const TCanvas& surface, const TBoardGeometry& geometry, const TFrame& frame, std::int32_t gridSize,
                std::ostringstream& out) {
  const std::int32_t cellSize = geometry.CellSize;
  const std::int32_t band = frame.Right - frame.Left - gridSize * cellSize;
  for (std::int32_t cell = 1; cell <= gridSize; ++cell) {
    // The middle of the cell's side, on the diagonal: its row for the vertical lines, its
    // column for the horizontal ones.
    const TCellBox box = CellBox(geometry, frame.Side, {cell, cell});
    const auto across = static_cast<std::int32_t>(box.Top) + cellSize / 2;
    const auto down = static_cast<std::int32_t>(box.Left) + cellSize / 2;
    for (std::int32_t line = 0; line <= gridSize; ++line) {
      if (surface.Pixel(frame.Left + line * cellSize, across) != clBoardInk)
        out << frame.Name << ": the vertical line " << line << " is not in the ink in row " << cell << "\n";
      if (surface.Pixel(down, frame.Top + line * cellSize) != clBoardInk)
        out << frame.Name << ": the horizontal line " << line << " is not in the ink in column " << cell << "\n";
    }
    if (surface.Pixel(frame.Right - 1, across) != clBoardInk || surface.Pixel(down, frame.Bottom - 1) != clBoardInk)
      out << frame.Name << ": the frame's right or bottom edge is not in the ink beside cell " << cell << "\n";
    // The band between the last grid line and the frame, where it is wide enough to have a
    // pixel on neither.
    if (band > 2 && (surface.Pixel(frame.Right - 2, across) != clFrameFill || surface.Pixel(down, frame.Bottom - 2) != clFrameFill))
      out << frame.Name << ": the band beyond the last grid line is not the frame's fill beside cell " << cell << "\n";
  }
}

// `geometry` as for CheckLines.
void CheckMarks(const TCanvas& surface, const TBoardGeometry& geometry, const TFrame& frame, const TBoard& board,
                bool shipsHidden, std::int32_t gridSize, std::ostringstream& out) {
  for (std::int32_t column = 1; column <= gridSize; ++column)
    for (std::int32_t row = 1; row <= gridSize; ++row) {
      const TMark expected = Expected(board[{column, row}], shipsHidden);
      const TCellBox box = CellBox(geometry, frame.Side, {column, row});
      const TMark seen = Seen(surface, static_cast<std::int32_t>(box.Right), static_cast<std::int32_t>(box.Bottom),
                              geometry.CellSize);
      if (seen != expected)
        out << frame.Name << " [" << column << ", " << row << "] shows " << Name(seen) << " where the record has "
            << Name(expected) << "\n";
    }
}

}  // namespace

std::string CellMarkBreaches(const TCanvas& surface, const TBoardGeometry& geometry, const TGameState& state) {
  std::ostringstream out;
  const std::int32_t gridSize = state.GridSize;
  if (gridSize <= 0 || gridSize > TBoard::Side) return "no grid to read at GridSize " + std::to_string(gridSize) + "\n";
  const std::int32_t cellSize = geometry.BoardSize / gridSize;
  if (geometry.CellSize != cellSize)
    out << "CellSize is " << geometry.CellSize << ", the board size gives " << cellSize << "\n";
  const TFrame left = OnSurface(geometry, TBoardSide::Left, "the left board");
  const TFrame right = OnSurface(geometry, TBoardSide::Right, "the right board");
  if (left.Left < 0 || left.Top < 0 || right.Right > surface.Width() || right.Bottom > surface.Height())
    return out.str() + "the boards do not fit the surface\n";
  TBoardGeometry given = geometry;
  given.CellSize = cellSize;
  CheckLines(surface, given, left, gridSize, out);
  CheckLines(surface, given, right, gridSize, out);
  CheckMarks(surface, given, left, state.PlayerBoard, false, gridSize, out);
  CheckMarks(surface, given, right, state.ComputerBoard, true, gridSize, out);
  return out.str();
}
