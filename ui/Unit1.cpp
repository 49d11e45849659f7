#include "Unit1.h"

#include <utility>

#include "BoardDrawing.h"
#include "Dialogs.h"
#include "GameMessages.h"
#include "HitTest.h"
#include "Moves.h"
#include "Unit2.h"

TForm1* Form1 = nullptr;

namespace {

constexpr std::int32_t Margin = 20;
// What a screen reader calls the picture of the two boards: words alone, no sign that a speech
// synthesizer would read out.
constexpr const char* BoardsName = "Слева Ваша доска, справа доска компьютера";

}  // namespace

TForm1::TForm1(TRandomDraw randomDraw) : RandomDraw(std::move(randomDraw)) {
  SetCaption(GameTitle);
  SetClientSize(DesignClientWidth, DesignClientHeight);
  SetPosition(poScreenCenter);
  SetBorderStyle(bsSizeable);
  SetBorderIcons(biSystemMenu | biMinimize);
  SetColor(clBtnFace);
  SetFont("MS Sans Serif", 11);
  BuildMenu();

  Image1.SetAlign(alClient);
  Image1.SetVisible(false);
  Image1.SetAccessibleName(BoardsName);
  Image1.SetCellGrids(BoardCells);
  Image1.OnMouseDown = [this](TObject* sender, TMouseButton button, TShiftState shift, std::int32_t x,
                              std::int32_t y) { Image1MouseDown(sender, button, shift, x, y); };
  Image1.OnMouseMove = [this](TObject* sender, TShiftState shift, std::int32_t x, std::int32_t y) {
    Image1MouseMove(sender, shift, x, y);
  };
  OnActivate = [this](TObject* sender) { FormActivate(sender); };
}

void TForm1::BuildMenu() {
  MainMenu1.Add(N1);
  for (TMenuItem* item : {&N7, &N8, &N9, &N4, &N5}) N1.Add(*item);
  // The levels carry no mark until one is chosen, yet a screen reader reads them as check items
  // from the start.
  for (TMenuItem* level : {&N7, &N8, &N9}) level->SetChecked(false);
  MainMenu1.Add(fgfdg1);
  fgfdg1.Add(N2);
  MainMenu1.Add(N10);
  for (TMenuItem* item : {&N11, &N12, &N13, &N14, &N16, &N3}) N10.Add(*item);
  N10.SetVisible(false);
  SetMenu(MainMenu1);

  const auto bind = [this](TMenuItem& item, void (TForm1::*handler)(TObject*)) {
    item.OnClick = [this, handler](TObject* sender) { (this->*handler)(sender); };
  };
  bind(N7, &TForm1::N7Click);
  bind(N8, &TForm1::N8Click);
  bind(N9, &TForm1::N9Click);
  bind(N5, &TForm1::N5Click);
  bind(N2, &TForm1::N2Click);
  bind(N11, &TForm1::N11Click);
  bind(N12, &TForm1::N12Click);
  bind(N13, &TForm1::N13Click);
  bind(N16, &TForm1::N16Click);
  bind(N3, &TForm1::N3Click);
}

// Fixes the layout from the client width and seeds the generator, once per run: a window
// becomes active again after every message box, and that must not reset the game.
void TForm1::FormActivate(TObject*) {
  if (Activated) return;
  Activated = true;
  Game.PlacingShips = false;
  Geometry.MarginX = Margin;
  Geometry.MarginY = Margin;
  Geometry.BoardSize = BoardSizeFor(ClientWidth(), Geometry.MarginX);
  Randomize();
}

void TForm1::ChooseDifficulty(TMenuItem& item, std::int32_t gridSize) {
  Game.GridSize = gridSize;
  for (TMenuItem* level : {&N7, &N8, &N9}) level->SetChecked(level == &item);
  N3Click(&item);
}

void TForm1::N7Click(TObject*) { ChooseDifficulty(N7, GridSizeEasy); }
void TForm1::N8Click(TObject*) { ChooseDifficulty(N8, GridSizeNormal); }
void TForm1::N9Click(TObject*) { ChooseDifficulty(N9, GridSizeHard); }

void TForm1::N5Click(TObject*) { Close(); }

void TForm1::N2Click(TObject*) { AboutBox->ShowModal(); }

void TForm1::N11Click(TObject*) { DrawBoards(Image1.Canvas(), Geometry, Game); }

void TForm1::N12Click(TObject*) { PlaceComputerFleet(Game, RandomDraw); }

void TForm1::N13Click(TObject* Sender) {
  if (FireComputerShot(Game, RandomDraw).Outcome == TComputerShot::Loss) {
    N11Click(Sender);
    ShowMessage(PlayerLostMessage);
    N3Click(Sender);
  }
  N11Click(Sender);
}

void TForm1::N16Click(TObject*) { ClearBoards(Game); }

void TForm1::N3Click(TObject* Sender) {
  // Some window systems never activate a window that was not clicked: without the layout
  // the first drawing pass would have no board to draw.
  if (!Activated) FormActivate(Sender);
  BoardCells.NewGame();
  Image1.SetVisible(true);
  N16Click(Sender);
  N11Click(Sender);
  ShowMessage(PlaceShipsMessage);
  BeginPlacement(Game);
  Image1.SetCursor(crHandPoint);
  N12Click(Sender);
  N11Click(Sender);
}

void TForm1::Image1MouseDown(TObject* Sender, TMouseButton, TShiftState, std::int32_t X, std::int32_t Y) {
  if (Game.PlacingShips)
    PlacementClick(Sender, X, Y);
  else
    BattleClick(Sender, X, Y);
}

void TForm1::PlacementClick(TObject* Sender, std::int32_t X, std::int32_t Y) {
  if (const auto cell = HitTestLeftBoard(Geometry, Game.GridSize, X, Y)) PlacePlayerShip(Game, *cell);
  N11Click(Sender);
  if (PlacementComplete(Game)) {
    ShowMessage(OpenFireMessage);
    Game.PlacingShips = false;
    Image1.SetCursor(crCross);
  }
  N11Click(Sender);
}

void TForm1::BattleClick(TObject* Sender, std::int32_t X, std::int32_t Y) {
  if (const auto cell = HitTestRightBoard(Geometry, Game.GridSize, X, Y)) {
    const TPlayerShot shot = FirePlayerShot(Game, *cell);
    if (shot == TPlayerShot::Win) {
      N11Click(Sender);
      ShowMessage(PlayerWonMessage);
      N3Click(Sender);
    }
    // After a win the next game is already in placement, so the computer does not reply.
    if (shot != TPlayerShot::Refused && !Game.PlacingShips) N13Click(Sender);
  }
  N11Click(Sender);
}

void TForm1::Image1MouseMove(TObject*, TShiftState, std::int32_t X, std::int32_t Y) {
  // Resets the caption to the title it already bears; it has no visible effect.
  if (InsideRightBoardFrame(Geometry, X, Y)) SetCaption(GameTitle);
}
