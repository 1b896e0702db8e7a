// A fixed table of screen texts written in UTF-8 in the source and held as CP437,
// the encoding the PC fonts draw. The conversion runs once, when the table is
// first used (a function-local static), never while drawing.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "gfx/cp437.h"

template <int N>
class Cp437Table {
  public:
    explicit Cp437Table(const char* const* utf8) {
        for (int i = 0; i < N; ++i) texts_[i] = utf8_to_cp437(utf8[i]);
    }
    // The CP437 text of entry i; empty outside the table.
    std::string_view operator[](int i) const {
        return i >= 0 && i < N ? std::string_view(texts_[static_cast<size_t>(i)]) : std::string_view();
    }

  private:
    std::array<std::string, N> texts_;
};
