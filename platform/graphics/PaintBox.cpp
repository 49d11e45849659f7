/*
 * Turns the box and the pen's reach into outer and inner device edges, then paints frame and
 * inside as rectangles that share those edges, so none overlap.
 */
#include "PaintBox.h"

#include "PenReach.h"

void PaintBox(TDeviceTarget& target, const TDeviceScale& scale, const TPixelBox& box,
              const TPen& pen, TColor fill) {
  if (box.Empty()) return;
  const TPenReach reach = PenReach(pen.Width);
  const auto left = scale.Edge(box.Left - reach.Before);
  const auto top = scale.Edge(box.Top - reach.Before);
  const auto right = scale.Edge(box.Right + reach.After);
  const auto bottom = scale.Edge(box.Bottom + reach.After);
  // The ring's left pixel is box.Left, so with Left 10 and a 3-pixel pen the stroke covers 9..11
  // and the inside starts at 12.
  const auto innerLeft = scale.Edge(box.Left + 1 + reach.After);
  const auto innerTop = scale.Edge(box.Top + 1 + reach.After);
  const auto innerRight = scale.Edge(box.Right - 1 - reach.Before);
  const auto innerBottom = scale.Edge(box.Bottom - 1 - reach.Before);
  // No inside remains, as in a box 2 pixels wide with a 1-pixel pen, and the strips below would
  // overlap.
  if (innerLeft >= innerRight || innerTop >= innerBottom) {
    target.Fill(left, top, right, bottom, pen.Color);
    return;
  }
  target.Fill(left, top, right, innerTop, pen.Color);
  target.Fill(left, innerTop, innerLeft, innerBottom, pen.Color);
  target.Fill(innerLeft, innerTop, innerRight, innerBottom, fill);
  target.Fill(innerRight, innerTop, right, innerBottom, pen.Color);
  target.Fill(left, innerBottom, right, bottom, pen.Color);
}
