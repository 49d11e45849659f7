"""A whole game at «Легко» by keys alone on the Linux desktop, with Orca speaking: the table of
tests/support/orca/WholeGame.py played against the steered game in a window of its own, on the
desktop that orca-session makes.
  /usr/bin/python3 OrcaWholeGame.py PROGRAM
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support", "orca"))
import OrcaSpeech  # noqa: E402
import WholeGame  # noqa: E402


def play(program, steps, throughout, extra):
    """Plays a table of steps against the steered game, started once Orca listens; returns
    OrcaSpeech.run's status."""
    work = os.path.dirname(os.environ["QUORVALE_ORCA_LOG"])
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    output = open(os.path.join(work, "game.log"), "w")
    games = []

    def start():
        games.append(subprocess.Popen([program, "misses", "diagonal"], env=environment, stdout=output, stderr=output))

    def stop():
        for game in games:
            game.terminate()
            game.wait(10)

    return OrcaSpeech.run(steps, throughout, extra, start, stop)


def main():
    return play(sys.argv[1], WholeGame.STEPS, WholeGame.THROUGHOUT, WholeGame.REWORDED)


if __name__ == "__main__":
    sys.exit(main())
