#pragma once
// The address of one board cell. i runs along the board's horizontal axis (screen x), j downwards;
// (-1, -1) means no cell. Wherever a cell travels as one integer it is its number
// itr = i * cols + j (Match3::Field converts). An Index is a small value: copy it to keep it.

#include <glm/vec2.hpp>

#include <string>

namespace Match3 {

struct Index {
    int i = 0;
    int j = 0;

    constexpr Index() = default;
    constexpr Index(int i, int j) : i(i), j(j) {}
    /// (-1, -1): no cell.
    static constexpr Index None() { return {-1, -1}; }

    void Set(int newI, int newJ) {
        i = newI;
        j = newJ;
    }
    Index Clone() const { return *this; }
    /// Adds to both in place.
    Index& Offset(int di, int dj) {
        i += di;
        j += dj;
        return *this;
    }
    Index& CopyFrom(const Index& source) { return *this = source; }
    Index& CopyFrom(const Index& source, int di, int dj) { return CopyFrom(source).Offset(di, dj); }
    /// Both coordinates are 0 or more; says nothing about the board's size.
    constexpr bool IsValid() const { return i >= 0 && j >= 0; }
    constexpr bool Equals(const Index& other) const { return i == other.i && j == other.j; }
    constexpr bool operator==(const Index& other) const = default;
    /// The form the rules' log lines show.
    std::string ToString() const;
    glm::ivec2 ToVector2Int() const { return {i, j}; }
};

}  // namespace Match3
