# The first game a player starts on the Windows program's main window under Wine, sourced by the
# tests that start the program:
#   . tests/win32/smoke/easy-game.bash
#   start_easy_game SCREENSHOT [MESSAGE_SCREENSHOT]
#                                chooses «Легко» with the mouse and the keys, closes the message
#                                with Enter (taking the second screenshot while it shows) and
#                                takes a screenshot; sets game_x and game_y, where the window's
#                                menu bar and client area begin
#   find_both_boards FRAME_CHECK SCREENSHOT
#                                finds the two 4 × 4 board frames where they belong, with the
#                                Windows build of tests/support/FrameCheck.cpp under Wine
# Each fails with a message. Needs xdotool, x11-utils and imagemagick, and Wine's loader in
# $wine_loader (scripts/wine.bash) with WINEPREFIX set.

game_x= game_y=

start_easy_game() {
  local screenshot=$1 message_screenshot=${2:-} window
  window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quorvale Морской Бой$' | head -n 1)
  [ -n "$window" ] || { echo "the main window did not appear"; return 1; }
  sleep 1
  # The X window of a Wine window holds its menu bar and client area; the frame is openbox's.
  game_x=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')
  game_y=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')
  echo "main window at $game_x,$game_y"

  # «Игра» is the first item of the menu bar at the window's top-left; «Легко» the first under it.
  xdotool mousemove $((game_x + 18)) $((game_y + 10)) click 1
  sleep 0.8
  xdotool key Down Return
  sleep 1.5
  [ -z "$message_screenshot" ] || import -window root "$message_screenshot"
  # The message box has the focus: Enter closes it as a player would.
  xdotool key Return
  sleep 1
  import -window root "$screenshot"
}

find_both_boards() {
  local frame_check=$1 screenshot=$2
  convert "$screenshot" "${screenshot%.*}.ppm" || return 1
  "$wine_loader" "$frame_check" "${screenshot%.*}.ppm" "$game_x" "$game_y" ||
    { echo "see $screenshot"; return 1; }
}
