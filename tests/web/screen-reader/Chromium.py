"""Debian's Chromium with the steered game's page, on the desktop that orca-session makes, as a
blind player runs it: started once Orca listens and stopped at the end, whatever happened."""

import json
import os
import pathlib
import shutil
import subprocess

# The renderer's accessibility on from the start and nothing of its own to say: no first run, no
# network of its own, and a Russian reader's languages, so that it offers no translation of the
# page.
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


def steered_game(page):
    """start() and stop() for OrcaSpeech.run: the steered game's page (misses, ships on the
    diagonal) in a window of its own, with a fresh profile beside Orca's debug file."""
    address = pathlib.Path(page).resolve().as_uri() + "?misses&diagonal"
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
        browsers.append(subprocess.Popen([chromium] + flags + [address], stdout=output, stderr=output))

    def stop():
        for browser in browsers:
            browser.terminate()
            try:
                browser.wait(10)
            except subprocess.TimeoutExpired:
                browser.kill()

    return start, stop
