# The first game a player starts on the Windows program's main window under Wine, sourced by the
# tests that start the program:
#   . tests/smoke/win32/easy-game.bash
#   start_easy_game SCREENSHOT [MESSAGE_SCREENSHOT]
#                                chooses «Легко» with the mouse and the keys, closes the message
#                                with Enter (taking the second screenshot while it shows) and
#                                takes a screenshot; sets game_x and game_y, where the window's
#                                menu bar and client area begin
#   find_both_boards SCREENSHOT  finds the two 4 × 4 board frames where they belong
# Each fails with a message on standard output. Needs xdotool, x11-utils and imagemagick.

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
  local screenshot=$1 bar top
  # Whether the box of the screenshot is black all over (fx's maxima of its grey is 0).
  black() { [ "$(convert "$screenshot" -crop "$3x$4+$1+$2" +repage -colorspace gray -format '%[fx:maxima]' info:)" = 0 ]; }
  white() { [ "$(convert "$screenshot" -crop "1x1+$1+$2" +repage -colorspace gray -format '%[fx:minima]' info:)" = 1 ]; }
  # A 4 × 4 board: its frame of 251 pixels, its first grid lines 62 pixels in, a white cell.
  board() {
    local left=$1 top=$2
    black "$left" "$top" 251 1 && black "$left" $((top + 250)) 251 1 && black "$left" "$top" 1 251 &&
      black $((left + 250)) "$top" 1 251 && black $((left + 62)) "$top" 1 251 && black "$left" $((top + 62)) 251 1 &&
      white $((left + 31)) $((top + 31)) && ! black $((left - 1)) $((top + 5)) 1 1
  }
  # The menu bar's height depends on the desktop's font; the boards lie 20 pixels below it.
  for bar in $(seq 0 60); do
    top=$((game_y + bar + 20))
    if black $((game_x + 20)) "$top" 251 1 && board $((game_x + 20)) "$top" && board $((game_x + 291)) "$top"; then
      echo "both boards found, $((top - game_y)) pixels below the window's top (menu bar $bar pixels)"
      return 0
    fi
  done
  echo "the two board frames are not where they belong; see $screenshot"
  return 1
}
