#include "PaintEllipse.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "PenReach.h"
#include "ShapeCache.h"

namespace {

// The outline of an ellipse is at most this many device pixels thick, which bounds the rows
// looked at around each row painted; no pen the game uses comes near it.
constexpr std::int64_t MaxThickness = 4096;

// The digital ellipse inscribed in a box of width × height device pixels holds the pixels whose
// centres lie inside or on it: pixel (i, j) when (2i + 1 − W)²·H² + (2j + 1 − H)²·W² ≤ W²·H².
// Each of its rows is one run, symmetric about the middle.
class TDigitalEllipse {
public:
  TDigitalEllipse(std::int64_t width, std::int64_t height)
      : Width(width), W(static_cast<double>(width)), H(static_cast<double>(height)), InverseH(1.0 / H) {}

  // The number of pixels left of the run on the row given; the run is empty when twice that
  // reaches the width. In double the test is exact for boxes up to 2^13 pixels a side, and
  // merely close beyond.
  std::int64_t RowInset(std::int64_t row) const {
    const double dy = 2.0 * static_cast<double>(row) + 1.0 - H;
    const double limit = W * W * (H * H - dy * dy);
    // The largest a = |2i + 1 − W| on the row, that is with a²·H² ≤ limit: estimated, then
    // settled by the test itself.
    const auto fits = [&](std::int64_t a) {
      const auto d = static_cast<double>(a);
      return d * d * H * H <= limit;
    };
    auto a = static_cast<std::int64_t>(std::sqrt(limit) * InverseH);
    while (fits(a + 1)) ++a;
    while (a > 0 && !fits(a)) --a;
    return (Width - a) / 2;
  }

private:
  std::int64_t Width;
  double W, H, InverseH;
};

// How far a disc of the radius given reaches across at each row offset 0..radius.
void DiscHalfWidths(std::int64_t radius, std::vector<std::int64_t>& halfWidths) {
  halfWidths.resize(static_cast<std::size_t>(radius) + 1);
  for (std::int64_t d = 0; d <= radius; ++d) {
    auto x = static_cast<std::int64_t>(std::sqrt(static_cast<double>(radius * radius - d * d)));
    while (x * x > radius * radius - d * d) --x;
    halfWidths[static_cast<std::size_t>(d)] = x;
  }
}

// One row of an ellipse in its box: the outline from Inset to InnerInset pixels in from either
// side, the inside between. Inset reaching half the width leaves the row empty, InnerInset
// doing so leaves it all outline.
struct TEllipseRow {
  std::int64_t Inset = 0;
  std::int64_t InnerInset = 0;
};

// What decides the rows of an ellipse: its box of width × height device pixels, its outline
// `thickness` pixels thick, and the rows FirstRow..EndRow − 1 that lie on the surface. Not
// where the box lies.
struct TEllipseKey {
  std::int64_t Width = 0;
  std::int64_t Height = 0;
  std::int64_t Thickness = 0;
  std::int64_t FirstRow = 0;
  std::int64_t EndRow = 0;

  bool operator==(const TEllipseKey&) const = default;
  std::uint64_t Hash() const {
    return KeyHash({KeyWord(Width), KeyWord(Height), KeyWord(Thickness), KeyWord(FirstRow), KeyWord(EndRow)});
  }
};

struct TEllipseRows {
  TEllipseKey Key;
  bool Used = false;
  std::vector<TEllipseRow> Rows;  // FirstRow..EndRow − 1
};

// Kept from shape to shape, so that drawing an ellipse allocates nothing once warmed up.
thread_local std::vector<std::int64_t> Insets;
thread_local std::vector<std::int64_t> HalfWidths;

void ComputeRows(TEllipseRows& rows) {
  const TEllipseKey& key = rows.Key;
  const std::int64_t width = key.Width;
  const std::int64_t height = key.Height;
  const std::int64_t thickness = key.Thickness;
  const TDigitalEllipse ellipse(width, height);
  const auto insetsFrom = key.FirstRow - thickness;
  std::vector<std::int64_t>& insets = Insets;
  insets.resize(static_cast<std::size_t>(key.EndRow - key.FirstRow + 2 * thickness));
  for (std::size_t n = 0; n < insets.size(); ++n) {
    const auto row = insetsFrom + static_cast<std::int64_t>(n);
    const auto mirrored = height - 1 - row;  // as far from the bottom as `row` is from the top
    if (row < 0 || row >= height)
      insets[n] = width;
    else if (mirrored < row && mirrored >= insetsFrom)
      insets[n] = insets[static_cast<std::size_t>(mirrored - insetsFrom)];
    else
      insets[n] = ellipse.RowInset(row);
  }
  const auto insetAt = [&](std::int64_t row) { return insets[static_cast<std::size_t>(row - insetsFrom)]; };
  std::vector<std::int64_t>& halfWidths = HalfWidths;
  DiscHalfWidths(thickness, halfWidths);

  rows.Rows.resize(static_cast<std::size_t>(key.EndRow - key.FirstRow));
  for (auto row = key.FirstRow; row < key.EndRow; ++row) {
    const auto inset = insetAt(row);
    auto innerInset = inset + thickness;
    if (2 * inset < width)
      for (std::int64_t d = 1; d <= thickness; ++d) {
        const auto across = halfWidths[static_cast<std::size_t>(d)];
        innerInset = std::max({innerInset, insetAt(row - d) + across, insetAt(row + d) + across});
      }
    rows.Rows[static_cast<std::size_t>(row - key.FirstRow)] = {inset, innerInset};
  }
}

thread_local TShapeCache<TEllipseRows> EllipseCache;

const TEllipseRows& RowsOf(const TEllipseKey& key) {
  if (const TEllipseRows* kept = EllipseCache.Find(key)) return *kept;
  TEllipseRows& rows = EllipseCache.Replace(key);
  ComputeRows(rows);
  return rows;
}

}  // namespace

void PaintEllipse(TDeviceTarget& target, const TDeviceScale& scale, const TPixelBox& box,
                  const TPen& pen, TColor fill) {
  if (box.Empty()) return;
  const TPenReach reach = PenReach(pen.Width);
  const auto left = scale.Edge(box.Left - reach.Before);
  const auto top = scale.Edge(box.Top - reach.Before);
  const auto width = scale.Edge(box.Right + reach.After) - left;
  const auto height = scale.Edge(box.Bottom + reach.After) - top;
  if (width <= 0 || height <= 0) return;

  // The outline is every pixel of the ellipse within the pen's width (in device pixels) of a
  // pixel outside it. At half the box's smaller side the whole ellipse is outline already.
  const std::int64_t penThickness = std::max<std::int64_t>(1, scale.Edge(reach.Width()));
  const std::int64_t thickness =
      std::min({penThickness, (std::min(width, height) + 1) / 2, MaxThickness});

  // Rows on the image are painted; those `thickness` either side decide their outline.
  const auto firstRow = std::max<std::int64_t>(0, -top);
  const auto endRow = std::min(height, target.Height() - top);
  if (firstRow >= endRow) return;
  const TEllipseRows& rows = RowsOf({width, height, thickness, firstRow, endRow});
  const auto paint = [&](auto fillRow) {
    for (auto row = firstRow; row < endRow; ++row) {
      const auto [inset, innerInset] = rows.Rows[static_cast<std::size_t>(row - firstRow)];
      if (2 * inset >= width) continue;
      const auto y = top + row;
      if (2 * innerInset >= width) {
        fillRow(y, left + inset, left + width - inset, pen.Color);
        continue;
      }
      fillRow(y, left + inset, left + innerInset, pen.Color);
      fillRow(y, left + innerInset, left + width - innerInset, fill);
      fillRow(y, left + width - innerInset, left + width - inset, pen.Color);
    }
  };
  // Rows firstRow..endRow − 1 are on the surface; so are their pixels when the box is.
  if (left >= 0 && left + width <= target.Width())
    paint([&](std::int64_t y, std::int64_t x1, std::int64_t x2, TColor color) { target.FillRowOnSurface(y, x1, x2, color); });
  else
    paint([&](std::int64_t y, std::int64_t x1, std::int64_t x2, TColor color) { target.FillRow(y, x1, x2, color); });
}
