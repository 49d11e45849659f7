"""A whole game at «Легко» by keys alone on the page, with Orca speaking: the table of
tests/support/orca/WholeGame.py played against the steered game's page in Chromium, with a
window of its own on the desktop that orca-session makes.
  /usr/bin/python3 OrcaWholeGame.py PAGE
"""

import json
import os
import pathlib
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "support", "orca"))
import OrcaSpeech  # noqa: E402
import WholeGame  # noqa: E402

# Debian's Chromium, as a player runs it, with the renderer's accessibility on from the start and
# nothing of its own to say: no first run, no network of its own, and a Russian reader's
# languages, so that it offers no translation of the page.
CHROMIUM_FLAGS = [
    "--force-renderer-accessibility",
    "--no-first-run",
    "--no-default-browser-check",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-gpu",
    "--start-maximized",
]


def main():
    page = pathlib.Path(sys.argv[1]).resolve().as_uri() + "?misses&diagonal"
    work = os.path.dirname(os.environ["QUORVALE_ORCA_LOG"])
    profile = os.path.join(work, "chromium-profile")
    shutil.rmtree(profile, ignore_errors=True)
    os.makedirs(os.path.join(profile, "Default"))
    with open(os.path.join(profile, "Default", "Preferences"), "w") as preferences:
        json.dump({"intl": {"accept_languages": "ru-RU,ru"}, "translate": {"enabled": False}}, preferences)
    flags = CHROMIUM_FLAGS + ["--user-data-dir=" + profile]
    # Chromium's sandbox cannot start as root, as in CI's containers.
    if os.getuid() == 0:
        flags.append("--no-sandbox")
    output = open(os.path.join(work, "chromium.log"), "w")
    browsers = []

    def start():
        chromium = os.environ.get("CHROMIUM", "/usr/bin/chromium")
        browsers.append(subprocess.Popen([chromium] + flags + [page], stdout=output, stderr=output))

    def stop():
        for browser in browsers:
            browser.terminate()
            try:
                browser.wait(10)
            except subprocess.TimeoutExpired:
                browser.kill()

    return OrcaSpeech.run(WholeGame.STEPS, WholeGame.THROUGHOUT, WholeGame.REWORDED, start, stop)


if __name__ == "__main__":
    sys.exit(main())
