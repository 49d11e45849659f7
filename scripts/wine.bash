# Wine's 64-bit loader and its server, which run every Windows program of the build, its tests,
# its installer and its benchmark. Sourced, not run:
#   . scripts/wine.bash
#   "$wine_loader" PROGRAM [ARGS...]   runs a program, or one of Wine's own: wineboot, reg, cmd…
#   "$wine_server" -k | -w             stops the server of $WINEPREFIX, or waits until it ends
#   wine_step COMMAND...               runs a step of setting Wine up with its output kept aside;
#                                      if it fails, prints that output and names the step
# Every program here is 64-bit, so every call goes straight to the 64-bit loader, never through
# Debian's wrapper scripts, which choose a loader of their own. Needs the Debian package wine64.

wine_loader=$(command -v wine64 || echo /usr/lib/wine/wine64)
if [ ! -x "$wine_loader" ]; then
  echo "Wine's 64-bit loader, wine64, is missing: run scripts/setup-deps windows" >&2
  return 1
fi
# Beside the loader, where Wine itself looks for it.
wine_server=$(dirname "$wine_loader")/wineserver

wine_step() {
  local log status=0
  log=$(mktemp)
  # Wine's errors and warnings are kept, for the case they are shown.
  WINEDEBUG=fixme-all "$@" >"$log" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    cat "$log" >&2
    echo "Wine's set-up failed, with status $status, at: $*" >&2
  fi
  rm -f "$log"
  return "$status"
}
