#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include "GameMessages.h"
#include "GameWindowFixture.h"
#include "UserSteps.h"

namespace {

class Dialogs : public GameWindowFixture {};

TEST_F(Dialogs, TheAboutBoxLeavesTheGameInPlacementAndReopensWhereItWasLeft) {
  Choose(Form.N8);
  PressLeftCell(2, 2);
  const TGameState before = Form.Game;

  QPoint firstPlace;
  const auto closer = WhenModalIsShown([&](QWidget* box) {
    EXPECT_EQ(box, About.Handle());
    EXPECT_EQ(box->windowTitle().toStdString(), "Об игре 'Quorvale Морской Бой'");
    firstPlace = box->pos();
    box->move(firstPlace + QPoint(40, 30));
    PressKey(box, Qt::Key_Return);
  });
  Choose(Form.N2);

  EXPECT_FALSE(About.Visible());
  EXPECT_TRUE(Form.Game.PlacingShips);
  EXPECT_EQ(Form.Game.PlayerShipsPlaced, before.PlayerShipsPlaced);
  EXPECT_EQ(Form.Game.PlayerBoard, before.PlayerBoard);
  EXPECT_EQ(Form.Game.ComputerBoard, before.ComputerBoard);
  EXPECT_EQ(Messages, std::vector<std::string>{PlaceShipsMessage});

  QPoint secondPlace;
  const auto secondCloser = WhenModalIsShown([&](QWidget* box) {
    secondPlace = box->pos();
    box->findChild<QPushButton*>()->click();
  });
  Choose(Form.N2);
  EXPECT_EQ(secondPlace, firstPlace + QPoint(40, 30));
}

TEST_F(Dialogs, EscapeLeavesTheAboutBoxOpen) {
  bool stillOpen = false;
  const auto closer = WhenModalIsShown([&](QWidget* box) {
    PressKey(box, Qt::Key_Escape);
    QTest::qWait(30);
    stillOpen = box->isVisible();
    box->findChild<QPushButton*>()->click();
  });
  Form.N2Click(&Form.N2);
  EXPECT_TRUE(stillOpen);
  EXPECT_FALSE(About.Visible());
}

TEST_F(Dialogs, TheAboutBoxNamesTheGame) {
  std::vector<std::string> texts;
  const auto closer = WhenModalIsShown([&](QWidget* box) {
    EXPECT_EQ(box->size(), QSize(311, 224));
    for (const QLabel* label : box->findChildren<QLabel*>()) texts.push_back(label->text().toStdString());
    const QPushButton* ok = box->findChild<QPushButton*>();
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(ok->geometry(), QRect(232, 188, 66, 25));
    // Only the active window's widget has the focus, and activation takes its own time.
    EXPECT_TRUE(QTest::qWaitForWindowActive(box));
    EXPECT_TRUE(ok->hasFocus());
    PressKey(box, Qt::Key_Space);
  });
  Form.N2Click(&Form.N2);
  for (const char* text : {"Quorvale Морской Бой", "Quorvale Морской Бой - игра с компьютером", "в морской бой."})
    EXPECT_NE(std::find(texts.begin(), texts.end(), text), texts.end()) << text;
}

// The real box, closed with Enter as a player closes it, starts the placement it announced.
TEST_F(Dialogs, TheRealMessageBoxClosesWithEnter) {
  SetMessageHandler({});
  std::string text;
  std::string caption;
  const auto closer = WhenModalIsShown([&](QWidget* box) {
    const auto* message = qobject_cast<QMessageBox*>(box);
    ASSERT_NE(message, nullptr);
    text = message->text().toStdString();
    caption = message->windowTitle().toStdString();
    EXPECT_EQ(message->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(message->buttons().size(), 1);
    // The window system activates the box in its own time, which a slow build shows.
    EXPECT_TRUE(QTest::qWaitForWindowActive(box));
    EXPECT_FALSE(Form.Handle()->isActiveWindow()) << "the main window takes no input meanwhile";
    PressKey(box, Qt::Key_Return);
  });
  Choose(Form.N7);
  EXPECT_EQ(text, PlaceShipsMessage);
  EXPECT_EQ(caption, "Quorvale Морской Бой");
  EXPECT_TRUE(Form.Game.PlacingShips);
  EXPECT_EQ(Form.Game.ComputerBoard.Count(CellShip), 4);
}

}  // namespace
