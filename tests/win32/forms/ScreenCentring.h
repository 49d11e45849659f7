#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "WinApi.h"

// Whether the window's outer frame lies centred, within a pixel, on the screen it is shown on.
inline testing::AssertionResult CentredOnItsScreen(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
  RECT frame;
  GetWindowRect(window, &frame);
  const LONG offX = (frame.left + frame.right) - (monitor.rcMonitor.left + monitor.rcMonitor.right);
  const LONG offY = (frame.top + frame.bottom) - (monitor.rcMonitor.top + monitor.rcMonitor.bottom);
  if (std::abs(offX) <= 1 && std::abs(offY) <= 1) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "the frame's centre is off the screen's by " << offX / 2.0 << ", " << offY / 2.0;
}
