"""A whole game at «Легко» on the page played by Orca's own commands, with what Orca must speak
after each: the game of tests/support/orca/WholeGame.py, the steered one with the computer's
ships on А1, Б2, В3 and Г4, but with the cells reached and pressed as a blind player often does
in Chromium, by the screen reader rather than by the game's keys.

The menu keys choose «Легко» and Enter closes each box, as in the keys-alone game. On the boards
Orca is in its browse mode (Orca+A, Insert being the desktop layout's Orca key): its caret
navigation goes from cell to cell, Right and Left to the next and the previous cell in reading
order (past a row's end to the next row), Down and Up to the first cell of the next and the
previous row, reading the whole row. Orca puts the browser's focus on each cell it reaches, and
the game's cursor follows the focus, so that its presses land on the cell just heard: the
browser's Space or Enter, which Orca lets through to the focused cell, and Orca's left click
(KP_Divide), which clicks with the mouse at the middle of the cell Orca is on, as the cell
reports its place on the screen.
"""

from OrcaSpeech import Never, Once, Says, SaysExactly, Step
from WholeGame import ANY_CELL, NO_COMPUTER_REPLY, OPEN_FIRE, PLACE_SHIPS, STEPS, WON, cell, move_then_box, \
    only_cell

BROWSE_MODE = "Режим чтения"
FOCUS_MODE = "Режим фокуса"
# Orca's left click on the item it is on.
CLICK = "KP_Divide"


def row(first, number, state="пусто"):
    """Down or Up to the first cell of a row, which Orca reads whole: that cell first."""
    return [cell(first, state), Says(r"(^|\s)Г%d, " % number)]


OWN_STEPS = STEPS[:1] + [
    Step("F10 goes to «Игра»", "F10", Says(r"Игра")),
    Step("Down drops «Игра» at «Легко»", "Down", Says(r"Легко")),
    Step("Enter chooses «Легко»", "Return", Once(PLACE_SHIPS)),
    Step("Enter closes the box: «Ваша доска», А1", "Return", Says(r"Ваша доска"), cell("А1", "пусто")),
    # The game's cursor is on А1, where the box left it; from here on Orca's caret leads it.
    Step("Orca+A: browse mode while placing", "Insert+a", Says(BROWSE_MODE)),
    Step("Orca's Right to Б1", "Right", cell("Б1", "пусто"), only_cell("Б1")),
    # Space on the cell Orca went to, not on А1 where the cursor had been.
    Step("Space in browse mode puts a ship on Б1", "space", SaysExactly("Б1, корабль. Осталось 3 корабля.")),
    Step("Enter in browse mode again on Б1", "Return", SaysExactly("Б1, уже корабль."), NO_COMPUTER_REPLY),
    Step("Orca's Right to В1", "Right", cell("В1", "пусто"), only_cell("В1")),
    Step("Orca's click puts a ship on В1", CLICK, SaysExactly("В1, корабль. Осталось 2 корабля.")),
    Step("Orca's Right to Г1", "Right", cell("Г1", "пусто"), only_cell("Г1")),
    Step("Enter in browse mode puts a ship on Г1", "Return", SaysExactly("Г1, корабль. Остался 1 корабль.")),
    Step("Orca's Right past the row's end to А2", "Right", cell("А2", "пусто"), only_cell("А2")),
    Step("Orca's click puts the last ship on А2", CLICK,
         *move_then_box("А2, корабль. Все корабли расставлены.", OPEN_FIRE)),
    # Orca, in browse mode as the box closes, reads the row that the focus comes back to, and goes
    # to its focus mode on the cell.
    Step("Enter closes the box: «Доска компьютера», А2", "Return", Says(r"Доска компьютера"), cell("А2", "пусто"),
         Never(r"А2\W+корабль"), Says(FOCUS_MODE)),
    Step("Orca+A: browse mode in battle", "Insert+a", Says(BROWSE_MODE)),
    Step("Orca's Up to the row of А1, a ship unhit", "Up", *row("А1", 1)),
    # The cursor had stayed on А2, where the box left it.
    Step("Space in browse mode fires at А1: a hit", "space", SaysExactly("А1, попадание. Компьютер, А1, промах.")),
    Step("Enter in browse mode again on А1", "Return", SaysExactly("А1, уже попадание."), NO_COMPUTER_REPLY),
    # The same refusal twice in a row is said twice: every press is answered.
    Step("Space in browse mode a third time on А1", "space", SaysExactly("А1, уже попадание."), NO_COMPUTER_REPLY),
    Step("Orca's Right to Б1", "Right", cell("Б1", "пусто"), only_cell("Б1")),
    Step("Orca's click fires at Б1: a miss", CLICK, SaysExactly("Б1, промах. Компьютер, Б2, промах.")),
    Step("Orca's click again on Б1", CLICK, SaysExactly("Б1, уже промах."), NO_COMPUTER_REPLY),
    Step("Orca's Down to the row of Б2", "Down", *row("А2", 2)),
    Step("Orca's Right to Б2, a ship unhit", "Right", cell("Б2", "пусто"), only_cell("Б2")),
    Step("Orca's click fires at Б2: a hit", CLICK, SaysExactly("Б2, попадание. Компьютер, В2, промах.")),
    Step("Orca's Down to the row of В3", "Down", *row("А3", 3)),
    Step("Orca's Right to Б3", "Right", cell("Б3", "пусто"), only_cell("Б3")),
    Step("Orca's Right to В3, a ship unhit", "Right", cell("В3", "пусто"), only_cell("В3")),
    Step("Enter in browse mode fires at В3: a hit", "Return", SaysExactly("В3, попадание. Компьютер, Г2, промах.")),
    Step("Orca's Down to the row of Г4", "Down", *row("А4", 4)),
    Step("Orca's Right to Б4", "Right", cell("Б4", "пусто"), only_cell("Б4")),
    Step("Orca's Right to В4", "Right", cell("В4", "пусто"), only_cell("В4")),
    Step("Orca's Right to Г4, the last ship", "Right", cell("Г4", "пусто"), only_cell("Г4")),
    Step("Orca's click fires at Г4 and wins", CLICK, *move_then_box("Г4, попадание.", WON), NO_COMPUTER_REPLY),
    # Nothing of the game that ended, and of no cell, while the next game's first box comes up.
    Step("Enter closes the box: the next game", "Return", Once(PLACE_SHIPS), Never(ANY_CELL)),
    Step("Enter closes the box: «Ваша доска», А1 of the next game", "Return", Says(r"Ваша доска"),
         cell("А1", "пусто"), Never(r"корабль|попадание|промах")),
]
