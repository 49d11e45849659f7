#pragma once

#include <cstdint>

#include "BoardCells.h"
#include "BoardGeometry.h"
#include "Events.h"
#include "Form.h"
#include "GameState.h"
#include "Image.h"
#include "Menus.h"
#include "Random.h"
#include "RandomDraw.h"
#include "Version.h"

// The name of the game: the main window's caption and the application title.
inline constexpr const char* GameTitle = VersionInfo::ProductName;

// The main window's client area, which the boards fill.
inline constexpr std::int32_t DesignClientWidth = 563;
inline constexpr std::int32_t DesignClientHeight = 292;

// The main window. It holds the board geometry and the game record for the whole run, and its
// handlers sequence every game: they call the moves, the hit tests and the drawing pass, show
// the game's messages and start the next game after every win or loss.
class TForm1 : public TForm {
public:
  // The random draw behind the computer's choices; the platform's Random unless a test scripts it.
  explicit TForm1(TRandomDraw randomDraw = Random);

  TMainMenu MainMenu1;
  TMenuItem N1{"Игра"};
  TMenuItem N7{"Легко"};
  TMenuItem N8{"Нормально"};
  TMenuItem N9{"Сложно"};
  TMenuItem N4{"-"};
  TMenuItem N5{"Выход"};
  TMenuItem fgfdg1{"Справка"};
  TMenuItem N2{"Об игре"};
  // Internal commands that the other handlers call; their parent is never visible.
  TMenuItem N10{"Временный"};
  TMenuItem N11{"Нарисовать доски"};
  TMenuItem N12{"расставить корабли"};
  TMenuItem N13{"выстрел компа"};
  TMenuItem N14{"Ручная расстановка кораблей игрока"};
  TMenuItem N16{"Очистка досок"};
  TMenuItem N3{"Новая игра"};

  TBoardGeometry Geometry;
  TGameState Game;
  // The boards as grids of cells for the keyboard and screen readers; each of their presses is
  // a left mouse-down on Image1.
  TBoardCells BoardCells{Game, Geometry, [this](std::int32_t x, std::int32_t y) {
                           if (Image1.OnMouseDown) Image1.OnMouseDown(&Image1, mbLeft, ssLeft, x, y);
                         }};
  // Declared after the grids it shows, so that it is destroyed before them.
  TImage Image1{*this};

  void FormActivate(TObject* Sender);
  void N7Click(TObject* Sender);
  void N8Click(TObject* Sender);
  void N9Click(TObject* Sender);
  void N5Click(TObject* Sender);
  void N2Click(TObject* Sender);
  void N11Click(TObject* Sender);
  void N12Click(TObject* Sender);
  void N13Click(TObject* Sender);
  void N16Click(TObject* Sender);
  void N3Click(TObject* Sender);
  void Image1MouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, std::int32_t X, std::int32_t Y);
  void Image1MouseMove(TObject* Sender, TShiftState Shift, std::int32_t X, std::int32_t Y);

private:
  void BuildMenu();
  void ChooseDifficulty(TMenuItem& item, std::int32_t gridSize);
  void PlacementClick(TObject* Sender, std::int32_t X, std::int32_t Y);
  void BattleClick(TObject* Sender, std::int32_t X, std::int32_t Y);

  TRandomDraw RandomDraw;
  bool Activated = false;
};

extern TForm1* Form1;
