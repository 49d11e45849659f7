#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "BoardGeometry.h"
#include "Events.h"
#include "GameState.h"
#include "WindowDriver.h"

enum class TEventKind {
  Press,        // a press and its release
  DoubleClick,  // press, release, then the double click's second press and its release
  Move,         // the pointer moves, no button held
  Difficulty,   // «Легко», «Нормально» or «Сложно» from the menu
  About,        // «Об игре», and the about box closed again
};

// How the boxes that an event opens are closed: by the stand-in that only records their text,
// or, the real box being up, as a player closes it. Escape leaves the about box open, so it is
// never chosen for that one.
enum class TBoxClosing { StandIn, Return, Escape, Space, OKButton };

struct TPlayerEvent {
  TEventKind Kind = TEventKind::Press;
  TMouseButton Button = mbLeft;
  TSurfacePoint Position;
  std::string Place;          // what lies at the position
  std::int32_t GridSize = 0;  // of the difficulty chosen
  TBoxClosing Closing = TBoxClosing::StandIn;
};

std::string Describe(const TPlayerEvent& event);

// A seeded stream of what a player can do to the main window. Before the first game that is the
// menu alone; then mostly presses of every button, aimed at the cells of the board in play, at
// the other board, the frame and grid lines, the bands, the gap between the boards and the
// margins, with now and then a double click, a pointer movement, a difficulty command or the
// about box. Every position lies on the surface, where a player's press can land.
class TPlayerEvents {
public:
  explicit TPlayerEvents(unsigned seed) : Engine(seed) {}

  // The next event for a window whose boards are laid out by `geometry` on a surface of
  // width × height, shown or not yet.
  TPlayerEvent Next(const TGameState& state, const TBoardGeometry& geometry, bool boardsShown, std::int32_t width,
                    std::int32_t height);

private:
  std::int32_t Between(std::int64_t low, std::int64_t high);
  bool OneIn(int chances);
  void Aim(TPlayerEvent& event, const TGameState& state, const TBoardGeometry& geometry, std::int32_t width,
           std::int32_t height);
  void AimAtCell(TPlayerEvent& event, const TGameState& state, const TBoardGeometry& geometry, bool leftBoard);
  TBoxClosing Closing(TEventKind kind);

  std::mt19937_64 Engine;
};
