"""A whole game at «Легко» on the Linux desktop in which Orca's own commands reach and press the
cells, as a blind player often plays: Orca's flat review moves its point of review over the
boards, says the cell and what it shows, and its left click presses the cell it is on, by the
mouse at the cell's place. The game's own keys only choose the level and close the boxes. The
game is the steered one of tests/support/orca/WholeGame.py, with the same fleet and the same
replies, played in a window of its own on the desktop that orca-session makes.

Orca's flat review reads the window as lines: the menu bar, then a row of both boards on each
line, «Ваша доска» first, each cell two words («Б1, » and «пусто»). A click leaves the focus,
and with it the game's cursor, where it was: on А1 of «Ваша доска» through the placement and on
А1 of «Доска компьютера» through the battle, while the cells pressed after А1 are others, so that
a press landing on the game's cursor would be heard as the wrong cell.
  /usr/bin/python3 OrcaOwnCommands.py PROGRAM
"""

import itertools
import os
import re
import subprocess
import sys

# OrcaWholeGame puts the harness of tests/support/orca on the path.
import OrcaWholeGame
from OrcaSpeech import Before, Never, Once, Says, SaysExactly, Step  # noqa: E402
from WholeGame import (ANY_CELL, BOARDS, NO_COMPUTER_REPLY, OPEN_FIRE, PLACE_SHIPS, THROUGHOUT, TITLE,  # noqa: E402
                       WON, cell, only_cell)

# Orca's flat review in its desktop keyboard layout (the keypad with NumLock off; Insert is
# Orca's modifier): the word at the point of review, the next word, the word below and above,
# the next and the previous line, the whole object the word belongs to, the mouse pointer moved
# to it, and a left click on it.
CURRENT_WORD = "KP_Begin"
NEXT_WORD = "KP_Right"
WORD_BELOW = "Insert+KP_Right"
WORD_ABOVE = "Insert+KP_Left"
NEXT_LINE = "KP_Page_Up"
PREVIOUS_LINE = "KP_Home"
WHOLE_OBJECT = "Insert+KP_Begin"
ROUTE_POINTER = "Insert+KP_Divide"
LEFT_CLICK = "KP_Divide"


def word(text):
    """Orca says one word of the review: a cell's name («Б1, ») or what it shows («пусто»)."""
    return SaysExactly(text)


def hear(name, state):
    """Orca says the whole cell the review is on, as its label reads."""
    return Step("Orca says the cell: %s, %s" % (name, state), WHOLE_OBJECT, SaysExactly("%s, %s." % (name, state)))


# Where Orca's debug file says Orca sent the pointer.
ROUTED = re.compile(r"EVENT SYNTHESIZER: Generating abs mouse event at (-?\d+),(-?\d+)")
ROUTES = itertools.count()


class PointerRouted:
    """The pointer stands where the game's nth routing of it by Orca sent it. Orca goes on as
    soon as it has asked the X server to move the pointer, which may take a while under load."""

    needs_speech = True

    def __init__(self, number):
        self.number = number

    def holds(self, said):
        with open(os.environ["QUORVALE_ORCA_LOG"], encoding="utf-8", errors="replace") as log:
            routed = ROUTED.findall(log.read())
        if len(routed) <= self.number:
            return False
        where = subprocess.run(["xdotool", "getmouselocation", "--shell"], capture_output=True, text=True).stdout
        place = dict(line.split("=", 1) for line in where.split())
        return (place.get("X"), place.get("Y")) == routed[self.number]

    def __str__(self):
        return "to have moved the pointer where it routed it"


class OrDoubled:
    """What the press did, or, where the click came to the window as two presses, the second's
    refusal of the same cell. On a busy machine the X server at times gives the game Orca's one
    synthesized click as a press and a double click 2 ms apart; the game refuses the second, as
    it refuses any press on a cell already played, and Orca says only the newer words."""

    needs_speech = True

    def __init__(self, check, name):
        self.check, self.refused = check, Says(r"(^|\s)%s, уже " % name)

    def holds(self, said):
        return self.check.holds(said) or self.refused.holds(said)

    def __str__(self):
        return "%s, or the refusal of a second press there" % self.check


def click(name, step, *checks):
    """Orca's left click on the cell it is on, and what the press did, in the boards' own words.
    The pointer goes to the cell first, by Orca's own command too, and the click waits until it
    is there: Orca checks that its click moved the pointer as soon as it asked for the click,
    and where the pointer was elsewhere and that check comes too early it clicks once more and
    then presses the cell by its action, three presses for one."""
    answered = [OrDoubled(check, name) if isinstance(check, SaysExactly) and check.text.startswith(name + ", ")
                and ", уже " not in check.text else check for check in checks]
    return [Step("Orca moves the pointer to %s" % name, ROUTE_POINTER, PointerRouted(next(ROUTES))),
            Step("Orca clicks %s: %s" % (name, step), LEFT_CLICK, *answered)]


def read_box(text):
    """The box a click opened, its text read by the review, on the line above the box's button.
    As the click opens the box Orca says its text or, where it took the box for the active
    window already as it heard the mouse button, only the button («OK нажимаемая кнопка»)."""
    return Step("Orca reads the box: «%s»" % text, PREVIOUS_LINE, Once(text), Never(ANY_CELL))


STEPS = [
    Step("the window", None, Says(TITLE)),
    Step("F10 goes to «Игра»", "F10", Says(r"Игра")),
    Step("Down drops «Игра» at «Легко»", "Down", Says(r"Легко")),
    Step("Enter chooses «Легко»", "Return", Once(PLACE_SHIPS)),
    Step("Enter closes the box: «Ваша доска», А1", "Return", Says(r"Ваша доска"), cell("А1", "пусто"), only_cell("А1")),

    # The review starts where the focus is: А1 of «Ваша доска», which has the game's cursor.
    Step("the review starts on А1", CURRENT_WORD, word("А1, ")),
    Step("the next word: what А1 shows", NEXT_WORD, word("пусто")),
    Step("the next word: Б1", NEXT_WORD, word("Б1, ")),
    hear("Б1", "пусто"),
    *click("Б1", "a ship, with the game's cursor on А1", SaysExactly("Б1, корабль. Осталось 3 корабля."),
          Never(r"А1\W+корабль")),
    *click("Б1", "again, refused", SaysExactly("Б1, уже корабль."), NO_COMPUTER_REPLY),
    hear("Б1", "корабль"),
    # The word as the review read it before the press: Orca reads the words again only once the
    # focus moves, and a mouse press leaves the focus where it was.
    Step("the next word: what Б1 shows", NEXT_WORD, Never(ANY_CELL)),
    Step("the next word: В1", NEXT_WORD, word("В1, ")),
    hear("В1", "пусто"),
    *click("В1", "a ship", SaysExactly("В1, корабль. Осталось 2 корабля.")),
    Step("the word below В1: В2", WORD_BELOW, word("В2, ")),
    Step("the word above В2: В1 again", WORD_ABOVE, word("В1, ")),
    Step("the next word: what В1 shows", NEXT_WORD, Never(ANY_CELL)),
    Step("the next word: Г1", NEXT_WORD, word("Г1, ")),
    hear("Г1", "пусто"),
    *click("Г1", "a ship", SaysExactly("Г1, корабль. Остался 1 корабль.")),
    Step("the next word: what Г1 shows", NEXT_WORD, Never(ANY_CELL)),
    # The line goes on into the same row of «Доска компьютера».
    Step("the next word: А1 of «Доска компьютера»", NEXT_WORD, word("А1, ")),
    hear("А1", "пусто"),
    *click("А1 of «Доска компьютера»", "refused while placing", SaysExactly("Сначала расставьте корабли."),
          NO_COMPUTER_REPLY, Never(r"А1\W+(попадание|промах)")),
    Step("the next line: the second row, from А2 of «Ваша доска»", NEXT_LINE, Says(r"^А2, пусто Б2, пусто")),
    hear("А2", "пусто"),
    *click("А2", "the last ship", SaysExactly("А2, корабль. Все корабли расставлены."),
           Before(r"Все корабли расставлены", r"Расстреливайте|OK")),
    read_box(OPEN_FIRE),
    # The mouse left the game's cursor on А1, and the battle goes on at its row and column.
    Step("Enter closes the box: «Доска компьютера», А1", "Return", Says(r"Доска компьютера"), cell("А1", "пусто"),
         only_cell("А1")),

    # The review starts again where the focus is: А1 of «Доска компьютера», where the game's
    # cursor stays for the rest of the game.
    Step("the review starts on А1 of «Доска компьютера»", CURRENT_WORD, word("А1, ")),
    hear("А1", "пусто"),
    *click("А1", "a hit", SaysExactly("А1, попадание. Компьютер, А1, промах.")),
    *click("А1", "again, refused", SaysExactly("А1, уже попадание."), NO_COMPUTER_REPLY),
    hear("А1", "попадание"),
    Step("the next word: what А1 shows", NEXT_WORD, Never(ANY_CELL)),
    Step("the next word: Б1", NEXT_WORD, word("Б1, ")),
    hear("Б1", "пусто"),
    *click("Б1", "a miss, with the game's cursor on А1", SaysExactly("Б1, промах. Компьютер, Б2, промах.")),
    Step("the word below Б1: Б2", WORD_BELOW, word("Б2, ")),
    hear("Б2", "пусто"),
    *click("Б2", "a hit", SaysExactly("Б2, попадание. Компьютер, В2, промах.")),
    Step("the word below Б2: Б3", WORD_BELOW, word("Б3, ")),
    Step("the next word: what Б3 shows", NEXT_WORD, word("пусто")),
    Step("the next word: В3", NEXT_WORD, word("В3, ")),
    hear("В3", "пусто"),
    *click("В3", "a hit", SaysExactly("В3, попадание. Компьютер, Г2, промах.")),
    Step("the word below В3: В4", WORD_BELOW, word("В4, ")),
    Step("the next word: what В4 shows", NEXT_WORD, word("пусто")),
    Step("the next word: Г4", NEXT_WORD, word("Г4, ")),
    hear("Г4", "пусто"),
    *click("Г4", "the last ship, won", NO_COMPUTER_REPLY, SaysExactly("Г4, попадание."),
           Before(r"Г4, попадание", r"Поздравляем|OK")),
    read_box(WON),
    # Nothing of the game that ended, and of no cell, while the next game's first box comes up.
    Step("Enter closes the box: the next game", "Return", Once(PLACE_SHIPS), Never(ANY_CELL)),
    Step("Enter closes the box: «Ваша доска», А1 of the next game", "Return", Says(r"Ваша доска"),
         cell("А1", "пусто"), only_cell("А1"), Never(r"попадание"), Never(BOARDS)),
]


def main():
    return OrcaWholeGame.play(sys.argv[1], STEPS, THROUGHOUT, {})


if __name__ == "__main__":
    sys.exit(main())
