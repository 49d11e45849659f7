/*
 * Centres a window on the whole monitor, taskbar included, leaving its size and stacking order
 * alone.
 */
#include "ScreenCentre.h"

void CentreOnScreen(HWND window, HWND reference) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(reference != nullptr ? reference : window, MONITOR_DEFAULTTOPRIMARY), &monitor);
  RECT frame;
  GetWindowRect(window, &frame);
  // The monitor's own origin counts: 400 wide on a 1920 wide screen starting at 1920 gives 2680.
  const LONG left = monitor.rcMonitor.left + (monitor.rcMonitor.right - monitor.rcMonitor.left - (frame.right - frame.left)) / 2;
  const LONG top = monitor.rcMonitor.top + (monitor.rcMonitor.bottom - monitor.rcMonitor.top - (frame.bottom - frame.top)) / 2;
  SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
