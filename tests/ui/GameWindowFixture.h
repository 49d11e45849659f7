#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "Dialogs.h"
#include "SteeredDraw.h"
#include "Unit1.h"
#include "Unit2.h"

// The real main window and about box, shown on the offscreen platform, with the computer's
// draws seeded and steerable and every game message recorded in place of the box.
class GameWindowFixture : public ::testing::Test {
protected:
  explicit GameWindowFixture(unsigned seed = 2026) : Draw(seed), Form(Draw.Draw()) {}

  void SetUp() override {
    Form1 = &Form;
    AboutBox = &About;
    SetMessageHandler([this](const std::string& text) { Messages.push_back(text); });
    Form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.Handle()));
  }

  void TearDown() override {
    SetMessageHandler({});
    Form1 = nullptr;
    AboutBox = nullptr;
  }

  // Chooses a difficulty item as the user does, through its menu action.
  static void Choose(TMenuItem& item) { item.Action()->trigger(); }

  QWidget* Surface() const { return Form.Image1.Handle(); }

  void Press(std::int32_t x, std::int32_t y, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(Surface(), button, {}, QPoint(x, y));
    QTest::mouseRelease(Surface(), button, {}, QPoint(x, y));
  }

  void DoubleClick(std::int32_t x, std::int32_t y) { QTest::mouseDClick(Surface(), Qt::LeftButton, {}, QPoint(x, y)); }

  // The middle of a cell, in surface pixels.
  QPoint LeftCell(std::int32_t column, std::int32_t row) const {
    const TBoardGeometry& g = Form.Geometry;
    return {g.MarginX + (column - 1) * g.CellSize + g.CellSize / 2, g.MarginY + (row - 1) * g.CellSize + g.CellSize / 2};
  }
  QPoint RightCell(std::int32_t column, std::int32_t row) const {
    return LeftCell(column, row) + QPoint(Form.Geometry.MarginX + Form.Geometry.BoardSize, 0);
  }

  void PressLeftCell(std::int32_t column, std::int32_t row) {
    const QPoint p = LeftCell(column, row);
    Press(p.x(), p.y());
  }
  void PressRightCell(std::int32_t column, std::int32_t row) {
    const QPoint p = RightCell(column, row);
    Press(p.x(), p.y());
  }

  // Places the player's fleet along the top row, which ends the placement.
  void PlaceFleetOnTopRow() {
    for (std::int32_t column = 1; column <= Form.Game.GridSize; ++column) PressLeftCell(column, 1);
  }

  std::vector<TCell> ComputerCells(std::int32_t code) const {
    std::vector<TCell> cells;
    for (std::int32_t column = 1; column <= Form.Game.GridSize; ++column)
      for (std::int32_t row = 1; row <= Form.Game.GridSize; ++row)
        if (Form.Game.ComputerBoard[{column, row}] == code) cells.push_back({column, row});
    return cells;
  }

  TSteeredDraw Draw;
  TForm1 Form;
  TAboutBox About;
  std::vector<std::string> Messages;
};
