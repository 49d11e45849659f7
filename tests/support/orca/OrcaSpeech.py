"""What Orca speaks, read from its debug file as it writes it (orca-session), and a table of steps
played against it: each step a key a player presses and what Orca must speak after it.

A step's key is pressed as a real key of the X server (xdotool). Its checks run on what Orca
speaks from the key's press until the next key: the step waits until Orca has logged the press,
then until every check can hold, then until Orca has been still for a moment, so that nothing of
it runs into the next step. Every wait has a limit that fails by name. The whole transcript, step
by step, is printed at the end and kept beside Orca's debug file, whether the game passed or not.
"""

import os
import re
import subprocess
import sys
import time

# Orca logs what it says as SPEECH OUTPUT: 'text', with the voice after it, in a list where it
# reads from its flat review; a key it echoes ends in a space.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)?\s*(?:\[?\{'.*\}\]?)?$")
# Orca logs each key it is given before it acts on it.
KEY_PRESSED = re.compile(r"PROCESS ATSPI_KEY_PRESSED_EVENT: '(.+)' \(\d+\)")

# How long a step waits for Orca to hear its key, and then for what it must speak; the moment
# Orca must be still for a step to be over, and how long a step waits for that in all.
KEY_HEARD_SECONDS = 20
SPEECH_SECONDS = 30
STILL_SECONDS = 1.0
SETTLE_SECONDS = 30


class Failure(Exception):
    pass


class Heard:
    """Orca's debug file, read as it grows: what Orca said and the keys it was given, in order."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.partial = ""
        self.events = []  # ("key", name) or ("said", text)
        self.grown = time.monotonic()

    def read(self):
        with open(self.path, encoding="utf-8", errors="replace") as log:
            log.seek(self.offset)
            new = log.read()
            self.offset = log.tell()
        if not new:
            return
        self.grown = time.monotonic()
        lines = (self.partial + new).split("\n")
        self.partial = lines.pop()
        for line in lines:
            said = SPEECH.search(line)
            if said:
                self.events.append(("said", said.group(1)))
                continue
            key = KEY_PRESSED.search(line)
            if key:
                self.events.append(("key", key.group(1)))

    def said(self, since=0):
        return [text for kind, text in self.events[since:] if kind == "said"]

    def wait(self, what, done, seconds):
        deadline = time.monotonic() + seconds
        while True:
            self.read()
            if done():
                return
            if time.monotonic() > deadline:
                raise Failure("waited %d s in vain for %s" % (seconds, what))
            time.sleep(0.05)

    def settle(self):
        """Until Orca has written nothing for a moment: done with what it was given."""
        self.wait("Orca to be still for %.1f s" % STILL_SECONDS,
                  lambda: time.monotonic() - self.grown >= STILL_SECONDS, SETTLE_SECONDS)


# --- the checks on what a step speaks --------------------------------------------------------
# Each takes the utterances of its step (key echoes too) and says whether it holds; the speech of
# a step is waited for until all of its checks that need speech hold.

class Says:
    """An utterance that matches the pattern (a regular expression, searched)."""

    needs_speech = True

    def __init__(self, pattern):
        self.pattern = re.compile(pattern)

    def holds(self, said):
        return any(self.pattern.search(text) for text in said)

    def __str__(self):
        return "to say /%s/" % self.pattern.pattern


class SaysExactly:
    """An utterance that is the text, or the text after the role Orca names first («тревога»)."""

    needs_speech = True

    def __init__(self, text):
        self.text = text

    def holds(self, said):
        return any(text == self.text or text.endswith(" " + self.text) for text in said)

    def __str__(self):
        return "to say exactly «%s»" % self.text


class Never(Says):
    """No utterance matches the pattern."""

    needs_speech = False

    def holds(self, said):
        return not super().holds(said)

    def __str__(self):
        return "never to say /%s/" % self.pattern.pattern


class Once:
    """Exactly one utterance holds the text."""

    needs_speech = True

    def __init__(self, text):
        self.text = text

    def holds(self, said):
        return sum(self.text in text for text in said) == 1

    def __str__(self):
        return "to say «%s» once" % self.text


class Before:
    """What matches the first pattern is said before anything that matches the second, in an
    utterance before it or earlier in the same one."""

    needs_speech = True

    def __init__(self, first, second):
        self.first, self.second = re.compile(first), re.compile(second)

    def holds(self, said):
        def places(pattern):
            return [(i, found.start()) for i, text in enumerate(said) for found in pattern.finditer(text)]

        firsts, seconds = places(self.first), places(self.second)
        return bool(firsts) and (not seconds or firsts[0] < seconds[0])

    def __str__(self):
        return "to say /%s/ before /%s/" % (self.first.pattern, self.second.pattern)


class Step:
    """A key (None: only what Orca speaks unasked) and the checks on what Orca speaks after it."""

    def __init__(self, name, key, *checks):
        self.name, self.key, self.checks = name, key, list(checks)


# The names Orca logs a key by, where they differ from xdotool's: the toolkit names Shift+Tab,
# and Orca names the keypad's slash by the text it types on the desktop, by its own name in
# Chromium.
HEARD_AS = {"shift+Tab": ("Backtab", "ISO_Left_Tab"), "KP_Divide": ("/", "KP_Divide")}


def press(key):
    subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True)


def heard_as(key):
    last = key.split("+")[-1]
    return HEARD_AS.get(key, HEARD_AS.get(last, (last,)))


def transcript(played):
    lines = []
    for number, (step, said) in enumerate(played, 1):
        lines.append("%3d  %-8s %s" % (number, step.key or "", step.name))
        lines.extend("               «%s»" % text for text in said)
    return "\n".join(lines)


def play(heard, steps, throughout=(), extra=None, keep_going=False):
    """Plays the steps in order. throughout holds checks on every step's speech; extra, checks
    by step name on top of each step's own.
    Returns the transcript; raises Failure at the first check that does not hold, or with
    keep_going once every step is played, naming every check that did not hold."""
    played, failed = [], []
    extra = extra or {}
    # A check by a name no step has would never be made.
    unknown = set(extra) - {step.name for step in steps}
    if unknown:
        raise Failure("checks for no step: %s" % ", ".join(sorted(unknown)))

    def fail(what):
        if not keep_going:
            raise Failure(what)
        failed.append(what)

    try:
        for step in steps:
            start = len(heard.events)
            if step.key is not None:
                press(step.key)
                heard.wait("Orca to hear %s (%s)" % (step.key, step.name),
                           lambda: any(("key", name) in heard.events[start:] for name in heard_as(step.key)),
                           KEY_HEARD_SECONDS)
            checks = step.checks + list(extra.get(step.name, ())) + list(throughout)
            said = lambda: heard.said(start)
            awaited = [check for check in checks if check.needs_speech]
            timed_out = False
            try:
                heard.wait("Orca", lambda: all(check.holds(said()) for check in awaited), SPEECH_SECONDS)
            except Failure:
                timed_out = True
                missing = "; ".join(str(check) for check in awaited if not check.holds(said()))
                fail("«%s»: waited %d s in vain for Orca %s" % (step.name, SPEECH_SECONDS, missing))
            finally:
                heard.settle()
                played.append((step, said()))
            # What came once Orca was still may undo a check that held before (a box said twice).
            for check in checks:
                if not (timed_out and check.needs_speech) and not check.holds(said()):
                    fail("«%s»: Orca was %s" % (step.name, check))
        if failed:
            raise Failure("\n".join(failed))
    except Failure as failure:
        failure.transcript = transcript(played)
        raise
    return transcript(played)


def run(steps, throughout=(), extra=None, start=None, stop=None):
    """The test's main: Orca's debug file from orca-session, start() to start the program once
    Orca listens, stop() at the end whatever happened. Prints the transcript and keeps it beside
    the debug file; a failure names its step and check, and returns 1. QUORVALE_ORCA_KEEP_GOING=1
    plays every step whatever fails and names every failure at the end: the whole game as Orca
    speaks it, for a transcript."""
    log = os.environ["QUORVALE_ORCA_LOG"]
    heard = Heard(log)
    heard.read()
    heard.events.clear()
    kept = os.path.join(os.path.dirname(log), "transcript.txt")
    status = 0
    try:
        if start:
            start()
        keep_going = os.environ.get("QUORVALE_ORCA_KEEP_GOING") == "1"
        said = play(heard, steps, throughout, extra, keep_going)
    except Failure as failure:
        said = getattr(failure, "transcript", "")
        print("Orca: " + str(failure), file=sys.stderr)
        print("Orca's debug file, all that Orca did: " + log, file=sys.stderr)
        status = 1
    finally:
        if stop:
            stop()
    with open(kept, "w", encoding="utf-8") as out:
        out.write(said + "\n")
    print("What Orca spoke, key by key:\n" + said)
    return status
