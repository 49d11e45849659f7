"""Plays a whole game at every level through the game's screen-reader interface alone, as AT-SPI
shows it to a screen reader: chooses the level from the menu, finds the cells of the boards by
their names, places the fleet and fires by each cell's press action, and reads every result back
from the cells' states and the announcement. The first ship goes where the screen reader's focus
is put (grab-focus) and Space is typed. Every message box is read and closed by its «OK» button,
and presses of cells while it is up must change nothing; the about box is read too, and the
hidden menu must not be there at all. Each level's boards take the place of the last level's,
as the events that add and remove children say.
  PlayByScreenReader.py won|lost   how every game must end
"""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

PROGRAM = "quorvale-steered-game"
LEVELS = (("Легко", 4), ("Нормально", 6), ("Сложно", 8))
COLUMNS = "АБВГДЕЖЗ"
PLACE_SHIPS = "Расставьте Ваши корабли на левой доске."
OPEN_FIRE = "Расстреливайте вражеские корабли на правой доске."
ENDINGS = {"won": "Поздравляем! Вы выиграли!", "lost": "К сожалению Вы проиграли!"}
ABOUT_TEXTS = ("Один игрок играет против", "компьютера, ход за ходом.", "Поля 4×4, 6×6 и 8×8.", "Удачной охоты, адмирал!", "OK")
HIDDEN_MENU = ("Временный", "Нарисовать доски", "расставить корабли", "выстрел компа",
               "Ручная расстановка кораблей игрока", "Очистка досок", "Новая игра")
EMPTY, SHIP, HIT, MISS = "пусто", "корабль", "попадание", "промах"
BOARD_NAMES = ("Ваша доска", "Доска компьютера")


class Failure(Exception):
    pass


def expect(condition, what):
    if not condition:
        raise Failure(what)


def wait_for(what, probe, timeout=20.0):
    """Polls until probe gives something other than None or False. An object that goes away
    while the probe reads it, as a closing box does, is read again at the next turn."""
    deadline = time.monotonic() + timeout
    while True:
        try:
            found = probe()
        except GLib.Error as error:
            if "No such object" not in error.message:
                raise
            found = None
        if found is not None and found is not False:
            return found
        if time.monotonic() > deadline:
            raise Failure("waited in vain for " + what)
        time.sleep(0.02)
        # The events the program sent meanwhile.
        while GLib.MainContext.default().iteration(False):
            pass


NAME_CHANGED = "object:property-change:accessible-name"
FOCUSED = "object:state-changed:focused"
SHOWN = "object:state-changed:showing"
CHILDREN_CHANGED = "object:children-changed"
ADDED, REMOVED = CHILDREN_CHANGED + ":add", CHILDREN_CHANGED + ":remove"


class Heard:
    """The events a screen reader hears: a cell's name changed, the focus moved to a cell, the
    announcement shown anew; and apart, the children added to the tree and removed from it."""

    def __init__(self):
        self.events = []
        self.children = []
        self.listener = Atspi.EventListener.new(self.hear)
        for kind in (NAME_CHANGED, FOCUSED, SHOWN, CHILDREN_CHANGED):
            self.listener.register(kind)

    def hear(self, event):
        if event.type.startswith(CHILDREN_CHANGED):
            # Which child, and for one added its index among its parent's children.
            self.children.append((event.type, event.source, event.any_data, event.detail1))
        # A state's events say 1 as it is set; a property's say 0.
        elif event.type == NAME_CHANGED or event.detail1 == 1:
            self.events.append((event.type, event.source))

    def forget(self):
        self.events.clear()

    def expect(self, kind, source, what):
        wait_for("the screen reader to hear " + what, lambda: (kind, source) in self.events)

    def expect_child(self, kind, parent, child, what):
        """The child added to or removed from the parent; one added at the index it has there."""
        heard = lambda: [index for (heard_kind, source, heard_child, index) in self.children
                         if (heard_kind, source, heard_child) == (kind, parent, child)] or None
        indices = wait_for("the screen reader to hear " + what, heard)
        if kind == ADDED:
            expect(indices == [child.get_index_in_parent()],
                   "%s was heard at %s, not at its index %d" % (what, indices, child.get_index_in_parent()))


def children(accessible):
    """Those still there: a closing window's go as they are read."""
    found = (accessible.get_child_at_index(i) for i in range(accessible.get_child_count()))
    return [child for child in found if child is not None]


def descendants(accessible):
    stack = [accessible]
    while stack:
        node = stack.pop()
        yield node
        stack.extend(children(node))


def application():
    desktop = Atspi.get_desktop(0)
    for index in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(index)
        if app is not None and app.get_name() == PROGRAM:
            return app
    return None


def has_menu_bar(window):
    return any(child.get_role() == Atspi.Role.MENU_BAR for child in children(window))


def is_board(accessible):
    return accessible.get_role() == Atspi.Role.PANEL and "Table" in accessible.get_interfaces()


def showing(accessible):
    return accessible.get_state_set().contains(Atspi.StateType.SHOWING)


def ships_left(left):
    """What the placement says of the ships still to place."""
    if left == 0:
        return "Все корабли расставлены."
    if left == 1:
        return "Остался 1 корабль."
    return "Осталось %d %s." % (left, "корабля" if left <= 4 else "кораблей")


def type_space():
    """Space on the keyboard, into the window that has the keyboard's focus."""
    Atspi.generate_keyboard_event(0x20, None, Atspi.KeySynthType.SYM)


def press(accessible):
    """The accessible's first action, as a screen reader activates it."""
    expect(accessible.do_action(0), "the press of «%s» was refused" % accessible.get_name())


# libatspi's own limits on a call, in milliseconds: to a program that has run for a while, and
# to one just started.
CALL_TIMEOUT, STARTUP_TIMEOUT = 800, 15000
# How long a press of a menu item is waited for: not long.
MENU_PRESS_TIMEOUT = 200


def press_menu_item(item):
    """Qt runs a menu item before its press returns, and the box the item opens holds the
    reply until the box closes; so the reply is not waited for, and the box is answered
    meanwhile."""
    Atspi.set_timeout(MENU_PRESS_TIMEOUT, MENU_PRESS_TIMEOUT)
    try:
        item.do_action(0)
    except GLib.Error as error:
        expect("reply" in error.message, "the press of «%s» failed: %s" % (item.get_name(), error.message))
    finally:
        Atspi.set_timeout(CALL_TIMEOUT, STARTUP_TIMEOUT)


class Game:
    def __init__(self, app, heard):
        self.app = app
        self.heard = heard

    def window(self):
        """The main window: the one with the menu bar."""
        return next((child for child in children(self.app) if has_menu_bar(child)), None)

    # --- the boxes -------------------------------------------------------------------------
    def open_box(self):
        """The box up in front of the main window, with the texts of its labels and buttons."""
        for child in children(self.app):
            if not showing(child) or has_menu_bar(child):
                continue
            texts = [node.get_name() for node in descendants(child)
                     if node.get_role() in (Atspi.Role.LABEL, Atspi.Role.PUSH_BUTTON) and node.get_name()]
            if texts:
                return child, texts
        return None

    def close_box(self, text):
        box, texts = wait_for("a box saying «%s»" % text, self.open_box)
        expect(text in texts, "the box says %s, not «%s»" % (texts, text))
        ok = next((node for node in descendants(box)
                   if node.get_role() == Atspi.Role.PUSH_BUTTON and node.get_name() == "OK"), None)
        expect(ok is not None, "the box «%s» has no OK button" % text)
        press(ok)
        # Another box may come up at once.
        wait_for("the box «%s» to close" % text, lambda: text not in (self.open_box() or (None, []))[1])

    def wait_until_active(self):
        """The main window again in front once a box has gone: the boards then hold the
        keyboard's focus, which the screen reader's follows."""
        wait_for("the main window to be active",
                 lambda: self.window().get_state_set().contains(Atspi.StateType.ACTIVE))

    # --- the menu --------------------------------------------------------------------------
    def menu_items(self):
        return [node for node in descendants(self.window()) if node.get_role() == Atspi.Role.MENU_ITEM]

    def choose(self, caption):
        item = next((node for node in self.menu_items() if node.get_name() == caption), None)
        expect(item is not None, "no menu item «%s»" % caption)
        press_menu_item(item)

    def check_menu(self):
        captions = [node.get_name() for node in self.menu_items()]
        for caption in ("Игра", "Легко", "Нормально", "Сложно", "Выход", "Справка", "Об игре"):
            expect(caption in captions, "the menu lacks «%s»: %s" % (caption, captions))
        hidden = [caption for caption in captions if caption in HIDDEN_MENU]
        expect(not hidden, "the hidden menu is in the tree: %s" % hidden)

    def read_about_box(self):
        self.choose("Об игре")
        box, texts = wait_for("the about box", self.open_box)
        expect(box.get_name().startswith("Об игре"), "the about box is called «%s»" % box.get_name())
        # A screen reader reads a dialog's texts as it opens.
        expect(box.get_role() == Atspi.Role.DIALOG, "the about box is a %s, not a dialog" % box.get_role_name())
        for text in ABOUT_TEXTS:
            expect(text in texts, "the about box does not say «%s»: %s" % (text, texts))
        self.close_box("OK")

    # --- the boards ------------------------------------------------------------------------
    def boards(self):
        """The picture of the boards: a board for each side, then the announcement. A board is a
        panel with a table's rows and columns (the Table interface): as a table, Orca would read
        its whole row at every row the cursor goes to."""
        picture = next((node for node in descendants(self.window()) if any(map(is_board, children(node)))), None)
        if picture is None:
            return None
        tables = {child.get_name(): child for child in children(picture) if is_board(child)}
        said = [child for child in children(picture) if child.get_role() == Atspi.Role.NOTIFICATION]
        if set(tables) != set(BOARD_NAMES) or len(said) != 1:
            return None
        return tables[BOARD_NAMES[0]], tables[BOARD_NAMES[1]], said[0]


class Board:
    """A board as its table shows it. A cell's row and column are known only through the
    table, as Qt exports no cell interface of its own."""

    def __init__(self, table, side):
        self.side = side
        expect(table.get_n_rows() == side and table.get_n_columns() == side,
               "«%s» has %d × %d cells, not %d × %d" % (table.get_name(), table.get_n_rows(),
                                                       table.get_n_columns(), side, side))
        self.cells = {(row, column): table.get_accessible_at(row, column)
                      for row in range(side) for column in range(side)}

    @staticmethod
    def name(place):
        row, column = place
        return "%s%d" % (COLUMNS[column], row + 1)

    def place(self, name):
        return next(place for place in self.cells if self.name(place) == name)

    def state(self, place):
        """The cell's state, as its name gives it after the cell's own name: «В2, пусто»."""
        read = self.cells[place].get_name()
        name, _, state = read.partition(", ")
        expect(name == self.name(place) and state in (EMPTY, SHIP, HIT, MISS),
               "the cell %s is called «%s»" % (self.name(place), read))
        return state

    def states(self):
        return {place: self.state(place) for place in self.cells}

    def press(self, place):
        press(self.cells[place])

    def holds_focus(self):
        return any(cell.get_state_set().contains(Atspi.StateType.FOCUSED) for cell in self.cells.values())


def wait_until_boards_focused(left, right):
    """The boards take the keyboard's focus back a moment after their window is in front
    again; a press before that moves no focus that a screen reader could hear."""
    wait_for("the boards to hold the keyboard's focus", lambda: left.holds_focus() or right.holds_focus())


def play(game, side, outcome):
    left_table, right_table, said = wait_for("the two boards", game.boards)
    left, right = Board(left_table, side), Board(right_table, side)
    expect(set(left.states().values()) == {EMPTY} and set(right.states().values()) == {EMPTY},
           "a new game starts on empty boards")

    # The fleet on the second row, ship by ship; the last one opens fire. The first goes where
    # the screen reader puts its focus, by Space; the others by their press actions.
    fleet = [(1, column) for column in range(side)]
    heard = game.heard
    game.wait_until_active()
    wait_until_boards_focused(left, right)
    for index, place in enumerate(fleet):
        heard.forget()
        if index == 0:
            expect(left.cells[place].grab_focus(), "the focus was not put on " + left.name(place))
            heard.expect(FOCUSED, left.cells[place], "the focus put on " + left.name(place))
            expect(left.state(place) == EMPTY, "putting the focus on %s pressed it" % left.name(place))
            type_space()
        else:
            left.press(place)
        wait_for("a ship on " + left.name(place), lambda: left.state(place) == SHIP)
        heard.expect(FOCUSED, left.cells[place], "the focus on " + left.name(place))
        heard.expect(NAME_CHANGED, left.cells[place], "the new name of " + left.name(place))
        heard.expect(SHOWN, said, "the announcement of " + left.name(place))
        expect(said.get_name() == "%s, %s. %s" % (left.name(place), SHIP, ships_left(side - index - 1)),
               "placing is announced, not «%s»" % said.get_name())
    game.close_box(OPEN_FIRE)
    game.wait_until_active()
    wait_until_boards_focused(left, right)

    # Fire at every cell of the computer's board in turn until the game ends. Each shot's
    # result, and the computer's reply, are read from the cells.
    fired_at, hits = {}, 0
    for target in right.cells:
        expect(right.state(target) == EMPTY, "a cell not fired at yet reads «пусто»")
        heard.forget()
        right.press(target)
        result = wait_for("the shot at " + right.name(target), lambda: right.state(target) in (HIT, MISS) and right.state(target))
        heard.expect(NAME_CHANGED, right.cells[target], "the new name of " + right.name(target))
        heard.expect(SHOWN, said, "the announcement of the shot at " + right.name(target))
        hits += result == HIT
        if hits == side:
            break
        reply = said.get_name()
        prefix = "%s, %s. Компьютер, " % (right.name(target), result)
        expect(reply.startswith(prefix) and reply.endswith("."), "the shot is announced, not «%s»" % reply)
        name, state = reply[len(prefix):-1].split(", ")
        shot = left.place(name)
        expect(shot not in fired_at, "the computer fires at %s again" % name)
        expect(left.state(shot) == state == (HIT if shot in fleet else MISS), "the computer's shot reads as it fell")
        heard.expect(NAME_CHANGED, left.cells[shot], "the new name of " + name)
        fired_at[shot] = state
        if state == HIT and list(fired_at.values()).count(HIT) == side:
            break
        heard.expect(FOCUSED, right.cells[target], "the focus on " + right.name(target))
    wait_for("the end of the game", game.open_box)

    # What the boards show at the end: every shot of the computer's, and no ship of its own
    # but those hit, on cells that all read «пусто» before they were hit.
    expect(left.states() == {place: fired_at.get(place, SHIP if place in fleet else EMPTY) for place in left.cells},
           "the player's board shows the fleet and the computer's shots")
    shown = right.states()
    expect(SHIP not in shown.values(), "the computer's board shows no ship")
    expect(list(shown.values()).count(HIT) == hits, "the computer's board shows every hit")
    game.close_box(ENDINGS[outcome])
    expect((hits == side) == (outcome == "won"), "the player %s" % outcome)


def press_behind_the_box(game):
    """Presses a cell of each board while the new game's first message is up: the board behind a
    box takes no press, whatever the path."""
    wait_for("a box saying «%s»" % PLACE_SHIPS, lambda: PLACE_SHIPS in (game.open_box() or (None, []))[1])
    left_table, right_table, _ = wait_for("the two boards", game.boards)
    for table in (left_table, right_table):
        press(table.get_accessible_at(1, 1))
        expect(table.get_accessible_at(2, 2).grab_focus() is not None, "grab-focus gave no answer")
    # What a press would have done is done by now.
    time.sleep(0.3)
    for table in (left_table, right_table):
        expect(table.get_accessible_at(1, 1).get_name().endswith(", " + EMPTY),
               "a press behind the box reached «%s»" % table.get_name())


def expect_boards_replaced(game, last):
    """A new level's boards take the place of the last level's: the screen reader hears each
    board of the last level removed and each new one added, at its index."""
    left, right, _ = wait_for("the two boards", game.boards)
    picture = left.get_parent()
    for board in (left, right):
        game.heard.expect_child(ADDED, picture, board, "«%s» added" % board.get_name())
    for board, name in zip(last, BOARD_NAMES):
        game.heard.expect_child(REMOVED, picture, board, "the last level's «%s» removed" % name)
    return left, right


def main():
    outcome = sys.argv[1]
    heard = Heard()
    app = wait_for("the game's window", application, timeout=30)
    game = Game(app, heard)
    window = wait_for("the main window", game.window)
    expect(window.get_role() == Atspi.Role.FRAME, "the main window is a %s, not a frame" % window.get_role_name())
    game.check_menu()
    game.read_about_box()
    boards = ()
    for level, side in LEVELS:
        game.choose(level)
        press_behind_the_box(game)
        boards = expect_boards_replaced(game, boards)
        game.close_box(PLACE_SHIPS)
        play(game, side, outcome)
        # The next game starts at once, with its own message.
        game.close_box(PLACE_SHIPS)
        print("%s: %s" % (level, outcome))
    game.choose("Выход")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("screen reader: " + str(failure), file=sys.stderr)
        sys.exit(1)
