#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AccessibleTree.h"
#include "GameMessages.h"
#include "GameProcess.h"

// Whole games played on the real program through MSAA alone, as a screen reader's user plays
// them: the cells found by their names, every press their default action, every result read
// back from the names, and the message boxes closed with Enter.

// The program played, which main starts for all the tests.
extern TGameProcess* Game;

namespace {

const char* const Letters[] = {"А", "Б", "В", "Г", "Д", "Е", "Ж", "З"};

std::string CellName(LONG row, LONG column) { return Letters[column] + std::to_string(row + 1); }

struct TEvent {
  DWORD Event;
  HWND Window;
  LONG Object;
  LONG Child;
};

std::vector<TEvent>& Events() {
  static std::vector<TEvent> events;
  return events;
}

void CALLBACK Heard(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
  Events().push_back({event, window, object, child});
}

bool Heard(DWORD event, LONG object, LONG child) {
  return std::any_of(Events().begin(), Events().end(), [&](const TEvent& heard) {
    return heard.Event == event && heard.Window == Game->Boards() && heard.Object == object && heard.Child == child;
  });
}

// The program has handled what was sent before: its thread answers only between messages.
void Settle() {
  DWORD_PTR result = 0;
  SendMessageTimeoutW(Game->MainWindow(), WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result);
  PumpUntil([] { return false; }, 50);
}

std::string StateOf(const std::string& name) { return name.substr(name.find(", ") + 2); }

// The two boards as the client object's tables, and the alert after them; and what a screen
// reader knows of their cells: every name read once, then each again as its change is heard.
struct TBoards {
  TAccessible Client;
  std::vector<TAccessible> Tables;
  TAccessible Alert;
  std::vector<std::vector<TAccessible>> Cells;
  std::vector<std::vector<std::string>> Names;

  static TBoards Read() {
    TBoards boards;
    boards.Client = TAccessible::OfWindow(Game->Boards(), OBJID_CLIENT);
    std::vector<TAccessible> children = boards.Client.Children();
    if (children.size() != 3) return boards;
    boards.Tables = {children[0], children[1]};
    boards.Alert = children[2];
    for (const TAccessible& table : boards.Tables) boards.Cells.push_back(table.Children());
    boards.Names = boards.ReadNames();
    return boards;
  }

  // Every cell's name as the tree gives it now, grid by grid and row by row.
  std::vector<std::vector<std::string>> ReadNames() const {
    std::vector<std::vector<std::string>> names(Cells.size());
    for (std::size_t grid = 0; grid < Cells.size(); ++grid)
      for (const TAccessible& cell : Cells[grid]) names[grid].push_back(cell.Name());
    return names;
  }

  // The names of the cells whose change was heard, read again.
  void Follow(const std::vector<TEvent>& events) {
    for (const TEvent& event : events) {
      const std::size_t grid = static_cast<std::size_t>(event.Object - 1);
      const std::size_t cell = static_cast<std::size_t>(event.Child - 1);
      if (event.Event == EVENT_OBJECT_NAMECHANGE && event.Window == Game->Boards() && grid < Cells.size() &&
          cell < Cells[grid].size())
        Names[grid][cell] = Cells[grid][cell].Name();
    }
  }

  // The cell of that name, «В2», found by its name.
  std::size_t Find(std::size_t grid, const std::string& name) const {
    for (std::size_t cell = 0; cell < Names[grid].size(); ++cell)
      if (Names[grid][cell].rfind(name + ", ", 0) == 0) return cell;
    ADD_FAILURE() << "no cell " << name;
    return 0;
  }

  LONG Count(std::size_t grid, const std::string& state) const {
    return static_cast<LONG>(std::count_if(Names[grid].begin(), Names[grid].end(),
                                           [&](const std::string& name) { return StateOf(name) == state; }));
  }
};

class BoardsThroughMsaa : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(Game->Boards(), nullptr) << "the game's window did not come up";
    Hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_NAMECHANGE, nullptr, Heard, Game->Id(), 0,
                           WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(Hook, nullptr);
    Events().clear();
  }

  void TearDown() override { UnhookWinEvent(Hook); }

  // The box that comes up says the message, and Enter closes it.
  void CloseBox(const char* message) {
    HWND box = nullptr;
    ASSERT_TRUE(PumpUntil([&box] { return (box = Game->OpenBox()) != nullptr; })) << "no box saying " << message;
    EXPECT_EQ(TGameProcess::BoxText(box), message);
    ASSERT_TRUE(TGameProcess::CloseWithEnter(box)) << "Enter did not close the box saying " << message;
  }

  // While the level's first message is up, the boards are there already but take nothing.
  void StartLevel(int index, LONG side) {
    Game->ChooseLevel(index);
    ASSERT_TRUE(PumpUntil([] { return Game->OpenBox() != nullptr; })) << "no box saying " << PlaceShipsMessage;
    PressBehindTheBox();
    CloseBox(PlaceShipsMessage);
    Settle();
    Boards = TBoards::Read();
    ASSERT_EQ(Boards.Tables.size(), 2u);
    ASSERT_EQ(Boards.Cells[0].size(), static_cast<std::size_t>(side * side));
    EXPECT_EQ(Boards.Count(0, "пусто") + Boards.Count(1, "пусто"), 2 * side * side)
        << "a new game's boards are empty";
  }

  // A press and a focus put on a cell of each board while a box is up are refused, and change
  // nothing once it has closed.
  void PressBehindTheBox() {
    const TAccessible client = TAccessible::OfWindow(Game->Boards(), OBJID_CLIENT);
    std::vector<TAccessible> children = client.Children();
    ASSERT_EQ(children.size(), 3u);
    for (std::size_t grid = 0; grid < 2; ++grid) {
      const std::vector<TAccessible> cells = children[grid].Children();
      ASSERT_GT(cells.size(), 5u);
      EXPECT_EQ(cells[5].DoDefaultAction(), E_FAIL) << "a press behind the box";
      EXPECT_EQ(cells[5].Select(SELFLAG_TAKEFOCUS), E_FAIL) << "a focus behind the box";
    }
  }

  // Presses the cell by its action, waits for the program to tell of its new name, and follows
  // every change heard; gives the cell's new name.
  std::string Press(std::size_t grid, const std::string& name) {
    const TAccessible cell = Boards.Cells[grid][Boards.Find(grid, name)];
    Events().clear();
    EXPECT_EQ(cell.DoDefaultAction(), S_OK) << name;
    const LONG table = static_cast<LONG>(grid) + 1;
    EXPECT_TRUE(PumpUntil([&] { return Heard(EVENT_OBJECT_NAMECHANGE, table, cell.ChildId()); }))
        << "no name change heard for " << name;
    Settle();
    Boards.Follow(Events());
    const std::string now = Boards.Names[grid][static_cast<std::size_t>(cell.ChildId() - 1)];
    EXPECT_EQ(TAccessible::OfEvent(Game->Boards(), table, cell.ChildId()).Name(), now)
        << "the event names another object than the tree's cell";
    return now;
  }

  // What was heard is what the tree says: no change went untold.
  void ExpectAllHeard() { EXPECT_EQ(Boards.ReadNames(), Boards.Names) << "a cell changed without its event"; }

  void PlaceFleet(LONG side) {
    for (LONG column = 0; column < side; ++column) {
      const std::string name = CellName(1, column);
      EXPECT_EQ(Press(0, name), name + ", корабль");
      if (column == 0) {
        const TAccessible& cell = Boards.Cells[0][Boards.Find(0, name)];
        EXPECT_TRUE(Heard(EVENT_OBJECT_FOCUS, 1, cell.ChildId())) << "the focus did not follow the press";
        EXPECT_NE(cell.State() & STATE_SYSTEM_FOCUSED, 0) << "the pressed cell does not say it has the focus";
      }
    }
    CloseBox(OpenFireMessage);
    ExpectAllHeard();
  }

  // Fires at the computer's board cell by cell, reading each result and the computer's reply
  // from the names, until one side has lost every ship.
  void FireUntilTheGameEnds(LONG side) {
    for (LONG row = 0; row < side; ++row)
      for (LONG column = 0; column < side; ++column) {
        const std::string name = CellName(row, column);
        const std::string state = StateOf(Press(1, name));
        EXPECT_TRUE(state == "попадание" || state == "промах") << name << ": " << state;
        EXPECT_EQ(Boards.Count(1, "корабль"), 0) << "the computer's hidden fleet shows";
        EXPECT_EQ(Boards.Count(0, "корабль") + Boards.Count(0, "попадание"), side)
            << "the player's fleet, afloat and hit";
        const std::string said = Boards.Alert.Name();
        EXPECT_EQ(said.rfind(name + ", " + state + ".", 0), 0u) << said;
        EXPECT_EQ(said.find("корабль"), std::string::npos) << said;
        const bool won = Boards.Count(1, "попадание") == side;
        if (won || Boards.Count(0, "попадание") == side) {
          ExpectAllHeard();
          CloseBox(won ? PlayerWonMessage : PlayerLostMessage);
          return;
        }
        EXPECT_EQ(Game->OpenBox(), nullptr) << "a box came up with both fleets afloat";
      }
    ADD_FAILURE() << "every cell was fired at and the game did not end";
  }

  HWINEVENTHOOK Hook = nullptr;
  TBoards Boards;
};

TEST_F(BoardsThroughMsaa, TheBoardsAreTablesOfCellsNamedByCoordinateAndState) {
  StartLevel(0, 4);
  EXPECT_EQ(Boards.Client.Role(), ROLE_SYSTEM_CLIENT);
  EXPECT_EQ(Boards.Tables[0].Name(), "Ваша доска");
  EXPECT_EQ(Boards.Tables[1].Name(), "Доска компьютера");
  EXPECT_EQ(Boards.Alert.Role(), ROLE_SYSTEM_ALERT);
  for (std::size_t grid = 0; grid < 2; ++grid) {
    const TAccessible& table = Boards.Tables[grid];
    EXPECT_EQ(table.Role(), ROLE_SYSTEM_TABLE);
    const RECT bounds = table.Location();
    const std::vector<TAccessible>& cells = Boards.Cells[grid];
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const TAccessible& cell = cells[i];
      const LONG row = static_cast<LONG>(i) / 4;
      const LONG column = static_cast<LONG>(i) % 4;
      EXPECT_EQ(cell.Name(), CellName(row, column) + ", пусто");
      EXPECT_EQ(cell.Role(), ROLE_SYSTEM_CELL);
      EXPECT_EQ(cell.DefaultAction(), "Нажать");
      EXPECT_NE(cell.State() & STATE_SYSTEM_FOCUSABLE, 0);
      const RECT place = cell.Location();
      EXPECT_TRUE(place.left >= bounds.left && place.right <= bounds.right && place.top >= bounds.top &&
                  place.bottom <= bounds.bottom && place.right > place.left)
          << cell.Name() << " lies outside its board";
      const POINT centre{(place.left + place.right) / 2, (place.top + place.bottom) / 2};
      EXPECT_EQ(Boards.Client.HitTest(centre).Name(), table.Name());
      EXPECT_EQ(table.HitTest(centre).ChildId(), cell.ChildId());
    }
  }
  const TAccessible& first = Boards.Cells[0].front();
  EXPECT_EQ(first.Navigate(NAVDIR_RIGHT).Name(), "Б1, пусто");
  EXPECT_EQ(first.Navigate(NAVDIR_DOWN).Name(), "А2, пусто");
  EXPECT_FALSE(first.Navigate(NAVDIR_LEFT)) << "the arrows stop at the edge";
  EXPECT_EQ(Boards.Tables[0].Navigate(NAVDIR_NEXT).Name(), "Доска компьютера");

  // Placement starts on the player's board at «А1», which holds the focus.
  ASSERT_TRUE(PumpUntil([&] { return Boards.Client.Focus().Name() == "Ваша доска"; }));
  const TAccessible focused = Boards.Tables[0].Focus();
  EXPECT_EQ(focused.Name(), "А1, пусто");
  EXPECT_NE(focused.State() & STATE_SYSTEM_FOCUSED, 0);
}

// The client object's children 1 and 2 are the tables: asked for by their ids, they answer as
// the tables themselves, not as the announcement after them.
TEST_F(BoardsThroughMsaa, TheClientObjectsChildIdsOfTheTablesAnswerAsTheTables) {
  StartLevel(0, 4);
  for (std::size_t grid = 0; grid < 2; ++grid) {
    const TAccessible byId = Boards.Client.ChildById(static_cast<LONG>(grid) + 1);
    const TAccessible& table = Boards.Tables[grid];
    EXPECT_EQ(byId.Name(), table.Name());
    EXPECT_EQ(byId.Role(), ROLE_SYSTEM_TABLE);
    EXPECT_EQ(byId.State(), table.State());
    const RECT shown = byId.Location();
    const RECT own = table.Location();
    EXPECT_TRUE(EqualRect(&shown, &own)) << table.Name();
    EXPECT_EQ(byId.DefaultAction(), "");
  }
  const TAccessible alert = Boards.Client.ChildById(3);
  EXPECT_EQ(alert.Role(), ROLE_SYSTEM_ALERT);
}

// A screen reader's focus put on a cell (accSelect with SELFLAG_TAKEFOCUS) takes the cursor
// there, presses nothing, and Space then presses that cell.
TEST_F(BoardsThroughMsaa, TheFocusPutOnACellTakesTheCursorAndSpacePressesThatCell) {
  StartLevel(0, 4);
  const TAccessible cell = Boards.Cells[0][Boards.Find(0, "В3")];
  Events().clear();
  EXPECT_EQ(cell.Select(SELFLAG_TAKEFOCUS), S_OK);
  EXPECT_TRUE(PumpUntil([&] { return Heard(EVENT_OBJECT_FOCUS, 1, cell.ChildId()); })) << "no focus heard on В3";
  EXPECT_EQ(Boards.Tables[0].Focus().Name(), "В3, пусто");
  EXPECT_EQ(cell.Select(SELFLAG_TAKESELECTION), E_INVALIDARG) << "the cells have no selection";
  TypeKeys({VK_SPACE});
  EXPECT_TRUE(PumpUntil([&] { return cell.Name() == "В3, корабль"; })) << cell.Name();
  Settle();
  EXPECT_EQ(Boards.Alert.Name(), "В3, корабль. Осталось 3 корабля.");
}

struct LevelCase {
  const char* Name;
  int Index;
  LONG Side;
};

class WholeGameThroughMsaa : public BoardsThroughMsaa, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(WholeGameThroughMsaa, PlacesTheFleetAndFiresUntilOneSideHasLost) {
  StartLevel(GetParam().Index, GetParam().Side);
  PlaceFleet(GetParam().Side);
  FireUntilTheGameEnds(GetParam().Side);
  CloseBox(PlaceShipsMessage);
  Settle();
  Boards.Names = Boards.ReadNames();
  EXPECT_EQ(Boards.Count(0, "пусто") + Boards.Count(1, "пусто"), 2 * GetParam().Side * GetParam().Side)
      << "the next game starts on empty boards";
}

const LevelCase Levels[] = {{"Easy", 0, 4}, {"Normal", 1, 6}, {"Hard", 2, 8}};

INSTANTIATE_TEST_SUITE_P(Levels, WholeGameThroughMsaa, ::testing::ValuesIn(Levels),
                         [](const ::testing::TestParamInfo<LevelCase>& info) { return info.param.Name; });

}  // namespace
