# A desktop of its own for a test, a benchmark or a script: an X server (Xvfb, 1280 x 800) with the
# openbox window manager. Sourced, not run, so that its caller's own functions run inside it:
#   . scripts/desktop.bash
#   desktop_start [--black-root] [--logs DIR]   exports DISPLAY once both are ready
#   desktop_stop                                 stops both; call it from the caller's EXIT trap
# --black-root leaves the root window black until a window is drawn over it (Xvfb's default is a
# grey weave). --logs keeps the servers' output as DIR/xvfb.log and DIR/openbox.log.
# Needs the Debian packages xvfb, openbox and x11-utils.

desktop_pids=()

desktop_start() {
  local root=() logs=/dev/null xvfb_log openbox_log fifo display
  while [ $# -gt 0 ]; do
    case "$1" in
      --black-root) root=(-br); shift ;;
      --logs) logs=$2; shift 2 ;;
      *) echo "desktop_start: unknown option $1" >&2; return 2 ;;
    esac
  done
  if [ "$logs" = /dev/null ]; then xvfb_log=/dev/null openbox_log=/dev/null
  else xvfb_log=$logs/xvfb.log openbox_log=$logs/openbox.log; fi

  # Xvfb takes the first free display itself and names it on the pipe once it accepts clients, so
  # two callers started at once never race for one number and none has to poll for the socket.
  fifo=$(mktemp -u)
  mkfifo -m 600 "$fifo"
  Xvfb -displayfd 3 -screen 0 1280x800x24 "${root[@]}" -nolisten tcp 3>"$fifo" >"$xvfb_log" 2>&1 &
  local xvfb=$!
  desktop_pids+=("$xvfb")
  read -r display <"$fifo" || true
  rm -f "$fifo"
  [ -n "$display" ] || { echo "desktop_start: Xvfb did not start" >&2; return 1; }
  export DISPLAY=:$display

  # openbox names itself on the root window once it manages the screen. It gives up at once
  # when it cannot open the display, as it once did on a loaded machine just after Xvfb was
  # ready: it is started again then, a few times.
  openbox >"$openbox_log" 2>&1 &
  local openbox=$! starts=1 deadline=$((SECONDS + 30))
  desktop_pids+=("$openbox")
  while [ "$SECONDS" -lt "$deadline" ]; do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    kill -0 "$xvfb" 2>/dev/null || { echo "desktop_start: Xvfb on $DISPLAY has ended" >&2; return 1; }
    if ! kill -0 "$openbox" 2>/dev/null; then
      [ "$starts" -lt 3 ] || break
      sleep 1
      openbox >>"$openbox_log" 2>&1 &
      openbox=$! starts=$((starts + 1))
      desktop_pids+=("$openbox")
    fi
    sleep 0.05
  done
  echo "desktop_start: openbox did not start on $DISPLAY (started $starts times)" >&2
  return 1
}

desktop_stop() {
  [ ${#desktop_pids[@]} -eq 0 ] && return 0
  kill "${desktop_pids[@]}" 2>/dev/null || true
  wait "${desktop_pids[@]}" 2>/dev/null || true
  desktop_pids=()
}
