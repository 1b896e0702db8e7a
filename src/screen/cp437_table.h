// A fixed table of screen texts written in UTF-8 in the source and held as CP437,
// the encoding the PC fonts draw, in the chosen language (language/language.h).
// Each language's texts are translated and converted once, when the table is
// first used in that language, never while drawing.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "gfx/cp437.h"
#include "language/language.h"

template <int N>
class Cp437Table {
  public:
    explicit Cp437Table(const char* const* utf8)
        : utf8_(utf8), texts_(static_cast<size_t>(language_count())) {}
    // The CP437 text of entry i in the chosen language; empty outside the table.
    std::string_view operator[](int i) const {
        if (i < 0 || i >= N) return {};
        Texts& texts = texts_[static_cast<size_t>(language_index())];
        if (!texts.converted) {
            for (int k = 0; k < N; ++k)
                texts.cp437[static_cast<size_t>(k)] = utf8_to_cp437(translate_in(language_index(), utf8_[k]));
            texts.converted = true;
        }
        return texts.cp437[static_cast<size_t>(i)];
    }

  private:
    struct Texts {
        bool converted = false;
        std::array<std::string, N> cp437;
    };
    const char* const* utf8_;
    mutable std::vector<Texts> texts_;
};
