#include "RescaledSurface.h"

// Row by row, each run of one colour as one box; the new surface is white already.
std::unique_ptr<TCanvas> RescaledSurface(const TCanvas& surface, double devicePixelRatio) {
  auto rescaled = std::make_unique<TCanvas>(surface.Width(), surface.Height(), devicePixelRatio);
  rescaled->Pen.Width = 1;
  for (std::int32_t y = 0; y < surface.Height(); ++y)
    for (std::int32_t x = 0; x < surface.Width();) {
      const TColor color = surface.Pixel(x, y);
      std::int32_t end = x + 1;
      while (end < surface.Width() && surface.Pixel(end, y) == color) ++end;
      if (color != clWhite) {
        rescaled->Pen.Color = color;
        rescaled->Brush.Color = color;
        rescaled->Rectangle(x, y, end, y + 1);
      }
      x = end;
    }
  rescaled->Pen = surface.Pen;
  rescaled->Brush = surface.Brush;
  return rescaled;
}
