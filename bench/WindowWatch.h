#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <sys/types.h>

// Watches the X server for the first frame of a program's window as a player sees it: the
// window taken in by the window manager, shown, and its content drawn. A window shown but not
// yet drawn lets the root window show through, which must be black (Xvfb -br); the window
// counts as drawn once its top-left and bottom-right corners and its centre are not black.
class TWindowWatch {
public:
  // Connects to $DISPLAY and waits for its window manager to run.
  // @throws std::runtime_error when there is no X server, or no window manager in some seconds
  TWindowWatch();
  ~TWindowWatch();
  TWindowWatch(const TWindowWatch&) = delete;
  TWindowWatch& operator=(const TWindowWatch&) = delete;

  // Waits until a top-level window of the process is drawn, and returns it; XCB_NONE if none
  // is by the deadline. Only windows the window manager takes in after this object was made
  // are seen.
  xcb_window_t WaitForFirstFrame(pid_t pid, std::chrono::steady_clock::time_point deadline);

  // Asks the window to close, as the window manager's close box and Alt+F4 do.
  void Close(xcb_window_t window);

private:
  bool WindowManagerRuns();
  bool OfProcess(xcb_window_t window, pid_t pid);
  bool Mapped(xcb_window_t window);
  bool Drawn(xcb_window_t window);
  xcb_atom_t Atom(const char* name);

  xcb_connection_t* Connection;
  xcb_window_t Root;
};
