#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "GameMessages.h"
#include "GameWindowFixture.h"

namespace {

// Runs the action on the modal window once it is up; a modal box runs its own event loop, so
// a timer is how a test gets a turn while the handler that opened it waits.
void WhenModalIsShown(std::function<void(QWidget*)> action) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, action = std::move(action)] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    action(modal);
  });
  timer->start();
}

void PressKey(QWidget* window, Qt::Key key) {
  QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
  QTest::keyClick(target, key);
}

class Dialogs : public GameWindowFixture {};

TEST_F(Dialogs, TheAboutBoxLeavesTheGameInPlacementAndReopensWhereItWasLeft) {
  Choose(Form.N8);
  PressLeftCell(2, 2);
  const TGameState before = Form.Game;

  QPoint firstPlace;
  WhenModalIsShown([&](QWidget* box) {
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
  WhenModalIsShown([&](QWidget* box) {
    secondPlace = box->pos();
    box->findChild<QPushButton*>()->click();
  });
  Choose(Form.N2);
  EXPECT_EQ(secondPlace, firstPlace + QPoint(40, 30));
}

TEST_F(Dialogs, EscapeLeavesTheAboutBoxOpen) {
  bool stillOpen = false;
  WhenModalIsShown([&](QWidget* box) {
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
  WhenModalIsShown([&](QWidget* box) {
    EXPECT_EQ(box->size(), QSize(311, 224));
    for (const QLabel* label : box->findChildren<QLabel*>()) texts.push_back(label->text().toStdString());
    const QPushButton* ok = box->findChild<QPushButton*>();
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_EQ(ok->geometry(), QRect(232, 188, 66, 25));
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
  WhenModalIsShown([&](QWidget* box) {
    const auto* message = qobject_cast<QMessageBox*>(box);
    ASSERT_NE(message, nullptr);
    text = message->text().toStdString();
    caption = message->windowTitle().toStdString();
    EXPECT_EQ(message->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(message->buttons().size(), 1);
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
