"""A whole game at «Легко» by keys alone on the page, with Orca speaking: the table of
tests/support/orca/WholeGame.py played against the steered game's page in Chromium, with a
window of its own on the desktop that orca-session makes.
  /usr/bin/python3 OrcaWholeGame.py PAGE
"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support", "orca"))
import Chromium  # noqa: E402
import OrcaSpeech  # noqa: E402
import WholeGame  # noqa: E402


def main():
    start, stop = Chromium.steered_game(sys.argv[1])
    return OrcaSpeech.run(WholeGame.STEPS, WholeGame.THROUGHOUT, WholeGame.REWORDED, start, stop)


if __name__ == "__main__":
    sys.exit(main())
