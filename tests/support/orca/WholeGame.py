"""A whole game at «Легко» played by keys alone, with what Orca must speak after each key: the
same keys and the same checks on the Linux desktop and on the page. The game is the steered
one (tests/support/SteeredGame.cpp, `misses diagonal`): the computer's ships lie on А1, Б2, В3
and Г4, and the computer fires at the first cell of the player's board, row by row, that holds
no ship. The player's fleet lies on Б1, В1, Г1 and А2, off that diagonal, so that any «корабль»
said of a diagonal cell would give away one of the computer's ships.

STEPS holds the game's course: the cell each key lands on and what it shows, each press's
result and the computer's reply, each box, the menus going from «Игра» to «Справка» and back
with nothing of the boards, the about box read as it opens, and nothing of the computer's ships
unhit.

REWORDED holds what the boards say in their own words, by the name of the step it adds to:
each press's result exactly, with no colon or dash read aloud (the ship placed with those still
to place, the shot with the computer's reply), each refusal answered, F2 saying both fleets,
each box spoken once and after the move's words, nothing of a game spoken once the box that ends
it has gone, and only the cell landed on, none other of its row. Both front ends check it.
"""

import re

from OrcaSpeech import Before, Never, Once, Says, SaysExactly, Step


TITLE = "Quorvale Морской Бой"
PLACE_SHIPS = "Расставьте Ваши корабли на левой доске."
OPEN_FIRE = "Расстреливайте вражеские корабли на правой доске."
WON = "Поздравляем! Вы выиграли!"
# The picture of both boards, as a screen reader names it; its words around the dash may change.
BOARDS = r"Слева\W+Ваша доска"
COMPUTER_SHIPS = ("А1", "Б2", "В3", "Г4")


def cell(name, state):
    """The cell as its label reads: «Б1, пусто»."""
    return Says(r"(^|\s)%s, %s\b" % (name, state))


def result(name, state):
    """What a press did to the cell, in today's words («Б1: корабль.») or the new («Б1, корабль.»)."""
    return Says(r"(^|\s)%s\W+%s\b" % (name, state))


def reply(name, state):
    """The computer's shot after the player's: «Компьютер: Б2, промах.» or «Компьютер, Б2, промах.»."""
    return Says(r"Компьютер\W+%s\W+%s\b" % (name, state))


def only_cell(name):
    """Orca speaks the cell landed on, and no other cell."""
    return Never(r"(^|\s)(?!%s,)[А-З]\d, " % name)


def move_then_box(words, box):
    """The move's words whole, before the box it opened, which is said once: on their own or, as
    the page says them, at the head of the box's own utterance."""
    return [Says(r"(^|\s)%s(\s|$)" % re.escape(words)), Before(re.escape(words), re.escape(box)), Once(box)]


NO_COMPUTER_REPLY = Never(r"Компьютер\W+[А-Г]\d")
# Any cell named, as a move's words or a cell's label name it.
ANY_CELL = r"(^|\s)[А-З]\d\b"


def menus(phase):
    """F10, Down, Right and Left in a phase of the game: the menus, and nothing of the boards."""
    return [
        Step("F10 goes to «Игра» " + phase, "F10", Says(r"Игра")),
        Step("Down drops «Игра» at «Легко» " + phase, "Down", Says(r"Легко"), Never(BOARDS)),
        # Orca names the menu («Справка меню» on the page) or its item («Об игре» on the desktop).
        Step("Right goes to «Справка» " + phase, "Right", Says(r"Справка|Об игре"), Never(BOARDS)),
        Step("Left goes back to «Игра» " + phase, "Left", Says(r"Игра|Легко"), Never(BOARDS)),
    ]


def leave_menus(phase, back_on):
    """Esc closes the menu, and Esc again leaves the bar: the focus is back on the board's cell."""
    return [
        Step("Esc closes the menu " + phase, "Escape", Never(BOARDS)),
        Step("Esc again goes back to the board " + phase, "Escape", cell(*back_on)),
    ]


STEPS = (
    [Step("the window", None, Says(TITLE))]
    + menus("before a game")
    + [
        Step("Enter chooses «Легко»", "Return", Says(PLACE_SHIPS)),
        Step("Enter closes the box: «Ваша доска», А1", "Return", Says(r"Ваша доска"), cell("А1", "пусто")),
    ]
    + menus("while placing")
    + leave_menus("while placing", ("А1", "пусто"))
    + [
        Step("Right to Б1", "Right", cell("Б1", "пусто")),
        Step("Space puts a ship on Б1", "space", result("Б1", "корабль")),
        Step("Space again on Б1", "space", NO_COMPUTER_REPLY),
        Step("Right to В1", "Right", cell("В1", "пусто")),
        Step("Space puts a ship on В1", "space", result("В1", "корабль")),
        Step("Right to Г1", "Right", cell("Г1", "пусто")),
        Step("Space puts a ship on Г1", "space", result("Г1", "корабль")),
        Step("F2 while placing", "F2"),
        Step("Tab to «Доска компьютера» while placing", "Tab", Says(r"Доска компьютера"), cell("Г1", "пусто")),
        Step("Space on «Доска компьютера» while placing", "space", NO_COMPUTER_REPLY,
             Never(r"Г1\W+(попадание|промах)")),
        Step("Shift+Tab back to «Ваша доска»", "shift+Tab", Says(r"Ваша доска"), cell("Г1", "корабль")),
        Step("Down to Г2", "Down", cell("Г2", "пусто")),
        Step("Home to А2", "Home", cell("А2", "пусто")),
        Step("Space puts the last ship on А2", "space", Says(OPEN_FIRE)),
        # The cursor goes to the other board where it was, at А2.
        Step("Enter closes the box: «Доска компьютера», А2", "Return", Says(r"Доска компьютера"), cell("А2", "пусто")),
    ]
    + menus("in battle")
    + leave_menus("in battle", ("А2", "пусто"))
    + [
        Step("F2 in battle", "F2"),
        Step("Up to А1, a ship unhit", "Up", cell("А1", "пусто")),
        Step("Space fires at А1: a hit", "space", result("А1", "попадание"), reply("А1", "промах")),
        Step("Space again on А1", "space", NO_COMPUTER_REPLY),
        Step("Shift+Tab to «Ваша доска» in battle", "shift+Tab", Says(r"Ваша доска"), cell("А1", "промах")),
        Step("Space on «Ваша доска» in battle", "space", NO_COMPUTER_REPLY),
        Step("Tab back to «Доска компьютера»", "Tab", Says(r"Доска компьютера"), cell("А1", "попадание")),
        Step("Right to Б1", "Right", cell("Б1", "пусто")),
        Step("Space fires at Б1: a miss", "space", result("Б1", "промах"), reply("Б2", "промах")),
        Step("Down to Б2, a ship unhit", "Down", cell("Б2", "пусто")),
        Step("Space fires at Б2: a hit", "space", result("Б2", "попадание"), reply("В2", "промах")),
        Step("Down to Б3", "Down", cell("Б3", "пусто")),
        Step("Right to В3, a ship unhit", "Right", cell("В3", "пусто")),
        Step("Space fires at В3: a hit", "space", result("В3", "попадание"), reply("Г2", "промах")),
        Step("F2 before the last shot", "F2"),
        Step("Down to В4", "Down", cell("В4", "пусто")),
        Step("Right to Г4, the last ship", "Right", cell("Г4", "пусто")),
        Step("Space fires at Г4 and wins", "space", Says(WON), NO_COMPUTER_REPLY),
        Step("Enter closes the box: the next game", "Return", Says(PLACE_SHIPS)),
        Step("Enter closes the box: «Ваша доска», А1 of the next game", "Return", Says(r"Ваша доска"), cell("А1", "пусто")),
        Step("F10 again", "F10", Says(r"Игра")),
        Step("Down drops «Игра» again", "Down", Says(r"Легко")),
        Step("Right to «Справка» again", "Right", Says(r"Справка|Об игре"), Never(BOARDS)),
        Step("Enter opens the about box, read as it opens", "Return",
             *[Says(text) for text in (r"Об игре", r"Версия игры \d", r"Один игрок играет против",
                                       r"компьютера, ход за ходом", r"Удачной охоты, адмирал!")],
             # From top to bottom, as the box shows its lines.
             Before(r"Версия игры", r"в морской бой\."), Before(r"в морской бой\.", r"Удачной охоты")),
        Step("Enter closes the about box: back on А1", "Return", cell("А1", "пусто")),
    ]
)

# Throughout the game: nothing names a ship of the computer's that has not been hit.
THROUGHOUT = [Never(r"(^|\s)(%s)\W+корабль" % "|".join(COMPUTER_SHIPS))]

REWORDED = {
    "Enter chooses «Легко»": [Once(PLACE_SHIPS)],
    "Enter closes the box: «Ваша доска», А1": [only_cell("А1")],
    "Esc again goes back to the board while placing": [only_cell("А1")],
    # Both steps of that name, while placing and in battle.
    "Right to Б1": [only_cell("Б1")],
    "Space puts a ship on Б1": [SaysExactly("Б1, корабль. Осталось 3 корабля.")],
    "Space again on Б1": [SaysExactly("Б1, уже корабль.")],
    "Space puts a ship on В1": [SaysExactly("В1, корабль. Осталось 2 корабля.")],
    "Space puts a ship on Г1": [SaysExactly("Г1, корабль. Остался 1 корабль.")],
    "F2 while placing": [SaysExactly("Кораблей расставлено 3 из 4.")],
    "Tab to «Доска компьютера» while placing": [only_cell("Г1")],
    "Space on «Доска компьютера» while placing": [SaysExactly("Сначала расставьте корабли.")],
    "Shift+Tab back to «Ваша доска»": [only_cell("Г1")],
    "Down to Г2": [only_cell("Г2")],
    "Home to А2": [only_cell("А2")],
    "Space puts the last ship on А2": move_then_box("А2, корабль. Все корабли расставлены.", OPEN_FIRE),
    "Enter closes the box: «Доска компьютера», А2": [Never(r"А2\W+корабль"), only_cell("А2")],
    "Esc again goes back to the board in battle": [only_cell("А2")],
    "F2 in battle": [SaysExactly("Ваших попаданий 0 из 4. Попаданий компьютера 0 из 4.")],
    "Up to А1, a ship unhit": [only_cell("А1")],
    "Space fires at А1: a hit": [SaysExactly("А1, попадание. Компьютер, А1, промах.")],
    "Space again on А1": [SaysExactly("А1, уже попадание.")],
    "Shift+Tab to «Ваша доска» in battle": [only_cell("А1")],
    "Space on «Ваша доска» in battle": [SaysExactly("Стреляйте по доске компьютера.")],
    "Tab back to «Доска компьютера»": [only_cell("А1")],
    "Space fires at Б1: a miss": [SaysExactly("Б1, промах. Компьютер, Б2, промах.")],
    "Down to Б2, a ship unhit": [only_cell("Б2")],
    "Space fires at Б2: a hit": [SaysExactly("Б2, попадание. Компьютер, В2, промах.")],
    "Down to Б3": [only_cell("Б3")],
    "Right to В3, a ship unhit": [only_cell("В3")],
    "Space fires at В3: a hit": [SaysExactly("В3, попадание. Компьютер, Г2, промах.")],
    "F2 before the last shot": [SaysExactly("Ваших попаданий 3 из 4. Попаданий компьютера 0 из 4.")],
    "Down to В4": [only_cell("В4")],
    "Right to Г4, the last ship": [only_cell("Г4")],
    "Space fires at Г4 and wins": move_then_box("Г4, попадание.", WON),
    # Nothing of the game that ended, and of no cell, while the next game's first box comes up.
    "Enter closes the box: the next game": [Never(ANY_CELL), Once(PLACE_SHIPS)],
    "Enter closes the box: «Ваша доска», А1 of the next game": [Never(r"попадание"), only_cell("А1")],
    "Enter opens the about box, read as it opens": [Once("Удачной охоты, адмирал!"), Never(ANY_CELL)],
    "Enter closes the about box: back on А1": [Never(r"попадание"), only_cell("А1")],
}
