#include <gtest/gtest.h>

#include <QAccessible>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "CellGrids.h"
#include "Dialogs.h"
#include "Form.h"
#include "Image.h"
#include "QtNative.h"
#include "UserSteps.h"

namespace {

// Two grids of three cells a side, each cell 20 pixels wide from (10, 10); the right grid
// from (100, 10). It records what reaches it, and takes only the keys it is told to.
class TThreeByThree : public TCellGrids {
public:
  std::int32_t GridCount() const override { return 2; }
  std::string GridName(std::int32_t grid) const override { return grid == 0 ? "Левая" : "Правая"; }
  std::int32_t GridSide() const override { return 3; }
  TPixelBox GridBounds(std::int32_t grid) const override { return {Left(grid), 10, Left(grid) + 60, 70}; }
  std::string CellLabel(TGridPlace place) const override {
    const std::string name = std::string(place.Column == 0 ? "А" : place.Column == 1 ? "Б" : "В");
    return name + std::to_string(place.Row + 1) + ", " + (place == Hit ? "попадание" : "пусто");
  }
  TPixelBox CellBounds(TGridPlace place) const override {
    const std::int32_t left = Left(place.Grid) + place.Column * 20, top = 10 + place.Row * 20;
    return {left, top, left + 20, top + 20};
  }
  std::string PressName() const override { return "Нажать"; }
  TGridPlace Cursor() const override { return {}; }
  bool CursorShown() const override { return false; }
  bool HandleKey(TGridKey key) override {
    Keys.push_back(key);
    return TakesKeys;
  }
  void Press(TGridPlace place) override { Presses.push_back(place); }
  void CursorTo(TGridPlace place) override { Moves.push_back(place); }
  void MousePressed() override { ++MousePresses; }
  void MousePressHandled(std::int32_t, std::int32_t) override {}
  void FocusGainedByKeyboard() override {}
  void Refresh() override {}

  TGridPlace Hit{1, 2, 0};
  bool TakesKeys = true;
  std::vector<TGridKey> Keys;
  std::vector<TGridPlace> Presses;
  std::vector<TGridPlace> Moves;
  int MousePresses = 0;

private:
  static std::int32_t Left(std::int32_t grid) { return grid == 0 ? 10 : 100; }
};

class CellGrids : public ::testing::Test {
protected:
  void SetUp() override {
    Form.SetClientSize(200, 100);
    Image.SetAlign(alClient);
    Image.SetCellGrids(Grids);
    Form.Show();
    // Waits for activation, not just exposure, because the key test needs the surface to hold the
    // keyboard focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&TNative::Widget(Form)));
  }

  QWidget& Surface() const { return TNative::Widget(Image); }
  QAccessibleInterface* Accessible() const { return QAccessible::queryAccessibleInterface(&Surface()); }
  QAccessibleActionInterface* CellActions(TGridPlace place) const {
    return Accessible()->child(place.Grid)->tableInterface()->cellAt(place.Row, place.Column)->actionInterface();
  }

  TForm Form;
  TImage Image{Form};
  TThreeByThree Grids;
};

TEST_F(CellGrids, EachGridIsATableOfItsCellsByRowAndColumnAndThenComesTheAnnouncement) {
  QAccessibleInterface* surface = Accessible();
  ASSERT_EQ(surface->childCount(), 3);
  EXPECT_EQ(surface->child(2)->role(), QAccessible::Notification);
  for (int grid = 0; grid < 2; ++grid) {
    QAccessibleInterface* table = surface->child(grid);
    // A grouping with a table's rows and columns: Orca reads a whole row of a table's.
    ASSERT_EQ(table->role(), QAccessible::Grouping);
    EXPECT_EQ(table->text(QAccessible::Name).toStdString(), Grids.GridName(grid));
    EXPECT_EQ(table->parent(), surface);
    EXPECT_EQ(surface->indexOfChild(table), grid);
    EXPECT_EQ(table->rect(), QRect(Surface().mapToGlobal(QPoint(grid == 0 ? 10 : 100, 10)), QSize(60, 60)));
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(cells->rowCount(), 3);
    ASSERT_EQ(cells->columnCount(), 3);
    ASSERT_EQ(table->childCount(), 9);
    for (int row = 0; row < 3; ++row)
      for (int column = 0; column < 3; ++column) {
        const TGridPlace place{grid, row, column};
        QAccessibleInterface* cell = cells->cellAt(row, column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell, table->child(row * 3 + column)) << "a cell keeps one interface";
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->parent(), table);
        EXPECT_EQ(cell->text(QAccessible::Name).toStdString(), Grids.CellLabel(place));
        EXPECT_EQ(cell->text(QAccessible::Description), QString()) << "a screen reader would say the state twice";
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), row);
        EXPECT_EQ(cell->tableCellInterface()->columnIndex(), column);
        EXPECT_EQ(cell->tableCellInterface()->table(), table);
        const TPixelBox box = Grids.CellBounds(place);
        EXPECT_EQ(cell->rect(), QRect(Surface().mapToGlobal(QPoint(box.Left, box.Top)), QSize(20, 20)));
        EXPECT_EQ(table->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
      }
  }
  EXPECT_EQ(surface->child(1)->tableInterface()->cellAt(2, 0)->text(QAccessible::Name).toStdString(), "А3, попадание");
}

// A press that opens a box must not hold up the screen reader's call: it comes once the call
// has returned. Its name is the grids' word for it.
TEST_F(CellGrids, ACellsPressActionPressesItAfterTheCallReturns) {
  QAccessibleActionInterface* action = CellActions({1, 1, 2});
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->actionNames(),
            (QStringList{QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::setFocusAction()}));
  EXPECT_EQ(action->localizedActionName(QAccessibleActionInterface::pressAction()).toStdString(), "Нажать");
  action->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(Grids.Presses.empty());
  QCoreApplication::processEvents();
  EXPECT_EQ(Grids.Presses, (std::vector<TGridPlace>{{1, 1, 2}}));
  EXPECT_TRUE(Grids.Moves.empty());
}

// AT-SPI's grab-focus on a cell is its focus action: the cursor goes to the cell, and the
// surface takes the keyboard's focus, so that Space presses the cell the screen reader is on.
TEST_F(CellGrids, ACellsFocusActionPutsTheCursorThereAndTheKeyboardsFocusOnTheSurface) {
  QPushButton elsewhere(&TNative::Widget(Form));
  elsewhere.show();
  elsewhere.setFocus();
  ASSERT_FALSE(Surface().hasFocus());
  CellActions({0, 2, 1})->doAction(QAccessibleActionInterface::setFocusAction());
  EXPECT_EQ(Grids.Moves, (std::vector<TGridPlace>{{0, 2, 1}}));
  EXPECT_TRUE(Grids.Presses.empty());
  EXPECT_TRUE(Surface().hasFocus());
}

// The grids hear of each press that the control reports, just before its handler runs, so that
// their cursor is hidden before the press changes the boards; and of no other: the back and
// forward buttons are no presses.
TEST_F(CellGrids, TheGridsHearOfEachPressOfTheControlJustBeforeItsHandler) {
  std::vector<int> heardBefore;
  Image.OnMouseDown = [this, &heardBefore](TObject*, TMouseButton, TShiftState, std::int32_t, std::int32_t) {
    heardBefore.push_back(Grids.MousePresses);
  };
  QWindow* window = WindowOf(&Surface());
  const QPoint at = InWindow(&Surface(), {30, 30});
  for (const Qt::MouseButton button : {Qt::BackButton, Qt::ForwardButton}) {
    QTest::mousePress(window, button, {}, at);
    QTest::mouseRelease(window, button, {}, at);
  }
  EXPECT_EQ(Grids.MousePresses, 0) << "the back and forward buttons";
  QTest::mousePress(window, Qt::RightButton, {}, at);
  QTest::mouseRelease(window, Qt::RightButton, {}, at);
  QTest::mouseDClick(window, Qt::LeftButton, {}, at);
  EXPECT_EQ(heardBefore, (std::vector<int>{1, 2, 3})) << "a right press, then both of a double click";
}

// While a message box is up nothing reaches the grids behind it, by any path: a screen reader's
// press, its focus put on a cell, a key sent to the surface, or a press posted before the box
// came up and run while it is.
TEST_F(CellGrids, NothingReachesTheGridsWhileAMessageIsUp) {
  CellActions({0, 0, 0})->doAction(QAccessibleActionInterface::pressAction());
  bool shown = false;
  const auto steps = WhenModalIsShown([&](QWidget* box) {
    shown = true;
    CellActions({1, 1, 1})->doAction(QAccessibleActionInterface::pressAction());
    CellActions({0, 2, 2})->doAction(QAccessibleActionInterface::setFocusAction());
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QCoreApplication::sendEvent(&Surface(), &space);
    QCoreApplication::processEvents();
    box->close();
  });
  ShowMessage("Расставьте Ваши корабли на левой доске.");
  ASSERT_TRUE(shown);
  QCoreApplication::processEvents();
  EXPECT_TRUE(Grids.Presses.empty());
  EXPECT_TRUE(Grids.Moves.empty());
  EXPECT_TRUE(Grids.Keys.empty());

  CellActions({1, 1, 1})->doAction(QAccessibleActionInterface::pressAction());
  QCoreApplication::processEvents();
  EXPECT_EQ(Grids.Presses, (std::vector<TGridPlace>{{1, 1, 1}})) << "after the box, presses reach the grids again";
}

// What Qt names each key, and its repeat, as the grids know them: the keypad's keys are the
// keys, and Qt's own key for Shift+Tab is Tab with Shift.
TEST_F(CellGrids, TheSurfaceTakesTheBoardsKeysAndLeavesOthersAndThoseTheGridsRefuseToTheWindow) {
  ASSERT_TRUE(Surface().hasFocus());
  struct KeyCase {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    bool Repeated;
    std::vector<TGridKey> Taken;
  };
  const KeyCase cases[] = {
      {Qt::Key_Left, Qt::NoModifier, false, {TGridKey::Left}},
      {Qt::Key_Right, Qt::KeypadModifier, false, {TGridKey::Right}},
      {Qt::Key_Up, Qt::NoModifier, true, {TGridKey::Up}},
      {Qt::Key_Down, Qt::ShiftModifier, false, {TGridKey::Down}},
      {Qt::Key_Home, Qt::NoModifier, false, {TGridKey::Home}},
      {Qt::Key_End, Qt::NoModifier, false, {TGridKey::End}},
      {Qt::Key_Tab, Qt::NoModifier, false, {TGridKey::NextGrid}},
      {Qt::Key_Backtab, Qt::ShiftModifier, false, {TGridKey::PreviousGrid}},
      {Qt::Key_Space, Qt::NoModifier, false, {TGridKey::Press}},
      {Qt::Key_Return, Qt::NoModifier, false, {TGridKey::Press}},
      {Qt::Key_Enter, Qt::KeypadModifier, false, {TGridKey::Press}},
      {Qt::Key_F2, Qt::NoModifier, false, {TGridKey::Summary}},
      {Qt::Key_Space, Qt::NoModifier, true, {}},
      {Qt::Key_Left, Qt::AltModifier, false, {}},
      {Qt::Key_Home, Qt::ControlModifier, false, {}},
      {Qt::Key_Right, Qt::MetaModifier, false, {}},
      {Qt::Key_F10, Qt::NoModifier, false, {}},
      {Qt::Key_Escape, Qt::NoModifier, false, {}},
  };
  for (const bool takes : {true, false}) {
    Grids.TakesKeys = takes;
    for (const KeyCase& key : cases) {
      Grids.Keys.clear();
      QKeyEvent press(QEvent::KeyPress, key.Key, key.Modifiers, QString(), key.Repeated);
      QCoreApplication::sendEvent(&Surface(), &press);
      EXPECT_EQ(Grids.Keys, key.Taken) << "key " << key.Key;
      // A key left unused goes on to the window.
      EXPECT_EQ(press.isAccepted(), takes && !key.Taken.empty()) << "key " << key.Key;
    }
  }
}

}  // namespace
