#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "DesignSurface.h"

namespace {

// FNV-1a over the device pixels, row by row, each word's bytes lowest first: blue, green, red
// and alpha, the order in which the pinned values were taken.
std::uint64_t Checksum(const TCanvas& canvas) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  const std::uint32_t* bits = canvas.Bits();
  const auto words = static_cast<std::size_t>(canvas.DeviceWidth()) * static_cast<std::size_t>(canvas.DeviceHeight());
  for (std::size_t i = 0; i < words; ++i)
    for (int shift = 0; shift < 32; shift += 8) {
      hash ^= (bits[i] >> shift) & 0xFFu;
      hash *= 0x100000001b3u;
    }
  return hash;
}

struct TPinnedPass {
  double Ratio;
  std::int32_t GridSize;
  std::uint64_t Checksum;
};

void PrintTo(const TPinnedPass& pass, std::ostream* out) {
  *out << "N " << pass.GridSize << " at " << pass.Ratio;
}

class PassPixels : public testing::TestWithParam<TPinnedPass> {};

// Every mark on both boards, at each grid and at three device pixel ratios. The checksums were
// taken from the canvas as first written, before it was made faster: any change to a pixel of
// a pass shows here. Changing them needs a reason other than speed.
TEST_P(PassPixels, AreThoseOfTheFirstCanvas) {
  const TPinnedPass& pinned = GetParam();
  TDesignSurface surface(pinned.Ratio);
  const std::int32_t gridSize = pinned.GridSize;
  for (std::int32_t column = 1; column <= gridSize; ++column)
    for (std::int32_t row = 1; row <= gridSize; ++row) {
      const std::int32_t playerCodes[] = {CellHit, CellShip, CellMiss};
      surface.State.PlayerBoard[{column, row}] = playerCodes[(column + row) % 3];
      surface.State.ComputerBoard[{column, row}] = (column * row) % 2 ? CellMiss : CellHit;
    }
  surface.Draw(gridSize);
  EXPECT_EQ(Checksum(surface.Canvas), pinned.Checksum);
}

INSTANTIATE_TEST_SUITE_P(DrawBoards, PassPixels, testing::Values(
  TPinnedPass{1.0, 4, 0x03bc57af4dbc8948}, TPinnedPass{1.0, 6, 0xbd857a36f10849dd},
  TPinnedPass{1.0, 8, 0x4e1f82b6521c148a}, TPinnedPass{1.5, 4, 0xa5f75760d55065ef},
  TPinnedPass{1.5, 6, 0xe54a8ba3eb66ed38}, TPinnedPass{1.5, 8, 0xf5938b1c9b017ebd},
  TPinnedPass{2.0, 4, 0xb3d94badda6ee8c5}, TPinnedPass{2.0, 6, 0xaf8415748951220d},
  TPinnedPass{2.0, 8, 0x5798cfa6a1f7c715}));

}  // namespace
