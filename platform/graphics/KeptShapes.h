#pragma once

#include <array>
#include <cstddef>

// The last few shapes of one kind that the canvas worked out, each under the key that decides
// it completely. A drawing pass paints the same few shapes over and over, the marks of every
// cell, so most shapes are found here. Count is as many as the marks of one pass take at any
// pixel ratio, where the rounding of the cells' edges gives their shapes a few variants.
//
// TShape has a member Key, of a type with ==, and keeps its own storage from use to use, so
// that once warmed up no shape allocates.
template <typename TShape, std::size_t Count = 8>
class TKeptShapes {
public:
  // The shape kept under `key`, or nullptr.
  template <typename TKey>
  const TShape* Find(const TKey& key) const {
    for (const TShape& shape : Shapes)
      if (shape.Used && shape.Key == key) return &shape;
    return nullptr;
  }

  // The place of the shape kept longest, for a new one under `key`.
  template <typename TKey>
  TShape& Replace(const TKey& key) {
    TShape& shape = Shapes[Next];
    Next = (Next + 1) % Count;
    shape.Key = key;
    shape.Used = true;
    return shape;
  }

private:
  std::array<TShape, Count> Shapes{};
  std::size_t Next = 0;
};
