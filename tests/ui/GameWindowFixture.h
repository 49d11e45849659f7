#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CellBox.h"
#include "CellsHolding.h"
#include "MessageStandIn.h"
#include "ScriptedDraw.h"
#include "Unit1.h"
#include "Unit2.h"
#include "WindowDriver.h"

// The real main window and about box, shown and active, with the computer's draws seeded and
// steerable and every game message recorded in place of the box.
class GameWindowFixture : public ::testing::Test {
protected:
  explicit GameWindowFixture(unsigned seed = 2026) : Draw(seed), Form(Draw.Draw()) {}

  void SetUp() override {
    Form1 = &Form;
    AboutBox = &About;
    ASSERT_TRUE(Driver::ShowAndActivate(Form));
  }

  void TearDown() override {
    Form1 = nullptr;
    AboutBox = nullptr;
  }

  static void Choose(TMenuItem& item) { Driver::Choose(item); }

  void Press(std::int32_t x, std::int32_t y, TMouseButton button = mbLeft) { Driver::Press(Form.Image1, x, y, button); }
  void Press(TSurfacePoint p, TMouseButton button = mbLeft) { Press(p.X, p.Y, button); }
  void DoubleClick(TSurfacePoint p) { Driver::DoubleClick(Form.Image1, p.X, p.Y); }

  // The middle of a cell, in surface pixels.
  TSurfacePoint CellMiddle(TBoardSide side, std::int32_t column, std::int32_t row) const {
    const TCellBox box = CellBox(Form.Geometry, side, {column, row});
    return {static_cast<std::int32_t>((box.Left + box.Right) / 2), static_cast<std::int32_t>((box.Top + box.Bottom) / 2)};
  }
  TSurfacePoint LeftCell(std::int32_t column, std::int32_t row) const { return CellMiddle(TBoardSide::Left, column, row); }
  TSurfacePoint RightCell(std::int32_t column, std::int32_t row) const { return CellMiddle(TBoardSide::Right, column, row); }

  void PressLeftCell(std::int32_t column, std::int32_t row) { Press(LeftCell(column, row)); }
  void PressRightCell(std::int32_t column, std::int32_t row) { Press(RightCell(column, row)); }

  // Places the player's fleet along the top row, which ends the placement.
  void PlaceFleetOnTopRow() {
    for (std::int32_t column = 1; column <= Form.Game.GridSize; ++column) PressLeftCell(column, 1);
  }

  std::vector<TCell> ComputerCells(std::int32_t code) const {
    return CellsHolding(Form.Game, Form.Game.ComputerBoard, code);
  }

  TScriptedDraw Draw;
  TForm1 Form;
  TAboutBox About;
  std::vector<std::string> Messages;
  // Runs at each message, as it comes.
  std::function<void(const std::string& text)> OnMessage;
  TMessageStandIn StandIn{[this](const std::string& text) {
    Messages.push_back(text);
    if (OnMessage) OnMessage(text);
  }};
};
