#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>

// A cache of the shapes of one kind that the canvas worked out last, each under the key that
// decides it completely. A drawing pass paints the same few shapes over and over, the marks of
// every cell, so most shapes are found here. At a pixel ratio whose cells do not span whole
// device pixels the cells' shapes come in a few variants each, up to some dozens in all at
// ratios such as 1.25; there is room for those. A shape is kept in one of two places chosen by its key's
// hash, taking the place of the one of the two used less lately.
//
// TShape has a member Key, whose type has == and a member Hash(), a member Used, and keeps its
// own storage from use to use, so that once warmed up no shape allocates.
template <typename TShape>
class TShapeCache {
public:
  // The shape kept under `key`, or nullptr.
  template <typename TKey>
  const TShape* Find(const TKey& key) {
    const std::size_t set = SetOf(key);
    for (const std::size_t place : {0u, 1u}) {
      const TShape& shape = Shapes[set][place];
      if (shape.Used && shape.Key == key) {
        LeastLately[set] = 1 - place;
        return &shape;
      }
    }
    return nullptr;
  }

  // The place of the shape to make way for a new one under `key`.
  template <typename TKey>
  TShape& Replace(const TKey& key) {
    const std::size_t set = SetOf(key);
    const std::size_t place = LeastLately[set];
    LeastLately[set] = 1 - place;
    TShape& shape = Shapes[set][place];
    shape.Key = key;
    shape.Used = true;
    return shape;
  }

private:
  static constexpr std::size_t Sets = 64;
  static_assert(std::has_single_bit(Sets));

  template <typename TKey>
  static std::size_t SetOf(const TKey& key) {
    // The high bits of a multiplicative hash are the well mixed ones.
    return static_cast<std::size_t>((key.Hash() * 0x9E3779B97F4A7C15u) >> (64 - std::countr_zero(Sets)));
  }

  std::array<std::array<TShape, 2>, Sets> Shapes{};
  std::array<std::size_t, Sets> LeastLately{};  // of each set's two places
};

// The words of a key, mixed into one hash.
inline std::uint64_t KeyHash(std::initializer_list<std::uint64_t> words) {
  std::uint64_t hash = 0xCBF29CE484222325u;
  for (const std::uint64_t word : words) hash = (hash ^ word) * 0x100000001B3u;
  return hash;
}

// By memcpy rather than std::bit_cast, which the libc++ of Debian's emscripten lacks.
inline std::uint64_t KeyWord(double value) {
  std::uint64_t word = 0;
  std::memcpy(&word, &value, sizeof word);
  return word;
}

inline std::uint64_t KeyWord(std::int64_t value) {
  return static_cast<std::uint64_t>(value);
}
