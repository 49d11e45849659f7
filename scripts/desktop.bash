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
  desktop_pids+=($!)
  read -r display <"$fifo" || true
  rm -f "$fifo"
  [ -n "$display" ] || { echo "desktop_start: Xvfb did not start" >&2; return 1; }
  export DISPLAY=:$display

  openbox >"$openbox_log" 2>&1 &
  desktop_pids+=($!)
  # openbox names itself on the root window once it manages the screen.
  local _
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.05
  done
  echo "desktop_start: openbox did not start on $DISPLAY" >&2
  return 1
}

desktop_stop() {
  [ ${#desktop_pids[@]} -eq 0 ] && return 0
  kill "${desktop_pids[@]}" 2>/dev/null || true
  wait "${desktop_pids[@]}" 2>/dev/null || true
  desktop_pids=()
}
