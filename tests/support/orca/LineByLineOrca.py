"""Runs Orca with its arguments, for a test on a desktop of its own (orca-session):
- its debug file written line by line: Orca opens that file with Python's default buffering,
  which holds back what it has said until some kilobytes have gathered, and a test reads it as
  Orca speaks;
- beside any other Orca of the same user: Orca refuses to start while one runs, counting those
  on other desktops and buses too, such as a test's running at the same time.
  /usr/bin/python3 LineByLineOrca.py [ORCA'S ARGUMENTS...]
"""

import builtins
import runpy
import sys

ORCA = "/usr/bin/orca"


def open_line_by_line(file, mode="r", *args, **kwargs):
    if "w" in mode and not args and "buffering" not in kwargs:
        return builtins.open(file, mode, 1, **kwargs)
    return builtins.open(file, mode, *args, **kwargs)


sys.argv = [ORCA] + sys.argv[1:]
orca = runpy.run_path(ORCA, init_globals={"open": open_line_by_line}, run_name="orca_program")
orca["main"].__globals__["otherOrcas"] = lambda: []
sys.exit(orca["main"]())
