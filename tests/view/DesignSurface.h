#pragma once

#include <cstdint>

#include "BoardDrawing.h"
#include "Canvas.h"

// The drawing surface at the main window's design size, 563 × 292, with the layout that
// activation gives it, and a game state to draw.
struct TDesignSurface {
  static constexpr std::int32_t Width = 563;
  static constexpr std::int32_t Height = 292;

  explicit TDesignSurface(double ratio = 1.0) : Canvas(Width, Height, ratio) {}

  void Draw(std::int32_t gridSize) {
    State.GridSize = gridSize;
    DrawBoards(Canvas, Geometry, State);
  }

  TCanvas Canvas;
  TBoardGeometry Geometry{.BoardSize = BoardSizeFor(Width, 20), .MarginX = 20, .MarginY = 20};
  TGameState State;
};

// The layout at the design size without drawing; CellSize as a drawing pass sets it for the
// grid.
inline TBoardGeometry DesignGeometry(std::int32_t gridSize) {
  const std::int32_t boardSize = BoardSizeFor(TDesignSurface::Width, 20);
  return {.BoardSize = boardSize, .CellSize = boardSize / gridSize, .MarginX = 20, .MarginY = 20};
}

// True for pixels on neither board: neither on a frame nor inside one.
inline bool OutsideTheFrames(std::int32_t x, std::int32_t y) {
  const bool inRows = y >= 20 && y <= 270;
  return !(inRows && x >= 20 && x <= 270) && !(inRows && x >= 291 && x <= 541);
}
