#include <gtest/gtest.h>

#include <vector>

#include "BoardDrawing.h"
#include "DevicePicture.h"
#include "GameWindowFixture.h"
#include "Scale.h"
#include "Win32Driver.h"
#include "Win32Native.h"

namespace {

// The main window moved to a screen of another scale, as the system tells it: the new dpi and
// the frame it suggests there, as large as the old one in the new scale, at the same place.
// False if the window system did not give the window that frame in time.
bool MoveToScreenOfDpi(TForm& form, UINT dpi) {
  const HWND window = TNative::Handle(form);
  const UINT old = Driver::WorkingDpi(window);
  RECT frame;
  GetWindowRect(window, &frame);
  RECT suggested{frame.left, frame.top, frame.left + MulDiv(frame.right - frame.left, static_cast<int>(dpi), static_cast<int>(old)),
                 frame.top + MulDiv(frame.bottom - frame.top, static_cast<int>(dpi), static_cast<int>(old))};
  SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
  return Driver::WaitUntilOnScreen(window, suggested);
}

class ScaleChange : public GameWindowFixture {
protected:
  std::vector<TCell> PlayerShips() const { return CellsHolding(Form.Game, Form.Game.PlayerBoard, CellShip); }
  // The cells of the computer's board that the player has fired at.
  std::vector<TCell> PlayerShots() const {
    std::vector<TCell> shots = ComputerCells(CellHit);
    for (const TCell cell : ComputerCells(CellMiss)) shots.push_back(cell);
    return shots;
  }

  // The boards as the control shows them, device pixel for device pixel, are the drawing pass
  // of the game as it stands on a surface of the window's scale: sharp at it, and where the
  // presses are read.
  void ExpectBoardsDrawnAtTheScaleOf(UINT dpi) {
    const HWND image = TNative::Handle(Form.Image1);
    ASSERT_EQ(Driver::WorkingDpi(image), dpi);
    TCanvas& surface = Form.Image1.Canvas();
    TCanvas expected(surface.Width(), surface.Height(), static_cast<double>(dpi) / LogicalDpi);
    TBoardGeometry geometry = Form.Geometry;
    DrawBoards(expected, geometry, Form.Game);
    RECT client;
    GetClientRect(image, &client);
    ASSERT_GE(client.right, expected.DeviceWidth());
    ASSERT_GE(client.bottom, expected.DeviceHeight());
    const std::vector<std::uint32_t> shown = DevicePicture(client.right, client.bottom, [image](HDC context) {
      SendMessageW(image, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(context), PRF_CLIENT);
    });
    std::int32_t differing = 0;
    for (std::int32_t y = 0; y < expected.DeviceHeight(); ++y)
      for (std::int32_t x = 0; x < expected.DeviceWidth(); ++x)
        if (shown[static_cast<std::size_t>(y * client.right + x)] != expected.DevicePixel(x, y)) ++differing;
    EXPECT_EQ(differing, 0) << "device pixels unlike the boards drawn at " << dpi << " dpi";
  }
};

// Moved before the first game, the window plays at the new scale from the start.
TEST_F(ScaleChange, BeforeTheFirstGameThePressesLandOnTheCellsUnderThePointer) {
  ASSERT_TRUE(MoveToScreenOfDpi(Form, 144));
  Choose(Form.N7);
  PlaceFleetOnTopRow();
  EXPECT_EQ(PlayerShips(), (std::vector<TCell>{{1, 1}, {2, 1}, {3, 1}, {4, 1}}));
  PressRightCell(2, 3);
  EXPECT_EQ(PlayerShots(), (std::vector<TCell>{{2, 3}}));
  ExpectBoardsDrawnAtTheScaleOf(144);
}

// Moved in the middle of a game, to a larger scale and back, the window takes every press on
// the cell under the pointer, and draws the boards at the scale it is at.
TEST_F(ScaleChange, DuringAGameThePressesLandOnTheCellsUnderThePointer) {
  Choose(Form.N7);
  PressLeftCell(1, 2);
  ASSERT_TRUE(MoveToScreenOfDpi(Form, 144));
  PressLeftCell(2, 3);
  ExpectBoardsDrawnAtTheScaleOf(144);
  ASSERT_TRUE(MoveToScreenOfDpi(Form, 120));
  PressLeftCell(3, 4);
  PressLeftCell(4, 1);
  EXPECT_EQ(PlayerShips(), (std::vector<TCell>{{1, 2}, {2, 3}, {3, 4}, {4, 1}}));
  ASSERT_TRUE(MoveToScreenOfDpi(Form, 96));
  PressRightCell(4, 4);
  EXPECT_EQ(PlayerShots(), (std::vector<TCell>{{4, 4}}));
  ExpectBoardsDrawnAtTheScaleOf(96);
}

}  // namespace
