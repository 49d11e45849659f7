/*
 * Renders a callback's GDI drawing into a memory bitmap and copies the pixels out before the
 * bitmap is freed.
 */
#include "DevicePicture.h"

std::vector<std::uint32_t> DevicePicture(LONG width, LONG height, const std::function<void(HDC context)>& paint) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height puts the top row first in memory.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HDC context = CreateCompatibleDC(nullptr);
  const HBITMAP bitmap = CreateDIBSection(context, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ old = SelectObject(context, bitmap);
  const RECT all{0, 0, width, height};
  FillRect(context, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  paint(context);
  // GDI batches drawing calls; they must reach the bitmap before its memory is read.
  GdiFlush();
  const auto* words = static_cast<const std::uint32_t*>(bits);
  std::vector<std::uint32_t> pixels(words, words + static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  // Clears the unused top byte, so that equal colours compare equal.
  for (std::uint32_t& pixel : pixels) pixel &= 0xFFFFFFu;
  SelectObject(context, old);
  DeleteObject(bitmap);
  DeleteDC(context);
  return pixels;
}
