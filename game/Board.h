#pragma once

#include <array>
#include <cstdint>

// A board position: column counted left to right, row top to bottom, both from 1.
struct TCell {
  std::int32_t Column = 0;
  std::int32_t Row = 0;

  friend bool operator==(const TCell&, const TCell&) = default;
};

// A fixed 10 x 10 board indexed [column, row], both 1..Side. A game uses only the
// first GridSize columns and rows; the rest stay CellEmpty.
class TBoard {
public:
  static constexpr std::int32_t Side = 10;

  // True when the position lies on the board at all (1..Side in both directions).
  static constexpr bool Holds(TCell cell) {
    return cell.Column >= 1 && cell.Column <= Side && cell.Row >= 1 && cell.Row <= Side;
  }

  // @pre Holds(cell)
  std::int32_t& operator[](TCell cell) { return Cells[Index(cell)]; }
  std::int32_t operator[](TCell cell) const { return Cells[Index(cell)]; }

  void Fill(std::int32_t code) { Cells.fill(code); }

  // How many cells hold the code, over the whole 10 x 10 board.
  std::int32_t Count(std::int32_t code) const;

  friend bool operator==(const TBoard&, const TBoard&) = default;

private:
  static constexpr std::size_t Index(TCell cell) {
    return static_cast<std::size_t>((cell.Column - 1) * Side + (cell.Row - 1));
  }

  std::array<std::int32_t, Side * Side> Cells{};
};
