/*
 * Computes an outer size from the styles, then measures the client area and corrects the size by
 * what is missing.
 */
#include "ClientFit.h"

void FitClientArea(HWND window, LONG width, LONG height, DWORD style, DWORD extendedStyle, UINT dpi) {
  RECT frame{0, 0, width, height};
  AdjustWindowRectExForDpi(&frame, style, GetMenu(window) != nullptr, extendedStyle, dpi);
  for (int pass = 0; pass < 2; ++pass) {
    SetWindowPos(window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client;
    GetClientRect(window, &client);
    if (client.right == width && client.bottom == height) break;
    // If 580 of 600 pixels of height are left, the frame grows by 20 for the next pass.
    frame.right += width - client.right;
    frame.bottom += height - client.bottom;
  }
}
