// Random edits of a text file for the fuzz tests of the file readers: a byte
// changed, a piece of the format put in, a stretch cut out or repeated.
#pragma once

#include <random>
#include <span>
#include <string>

inline std::string mutate_text(std::string text, std::span<const char* const> pieces, std::mt19937& random) {
    std::uniform_int_distribution<int> kind(0, 4);
    const int edits = 1 + static_cast<int>(random() % 8);
    for (int e = 0; e < edits; ++e) {
        const size_t at = text.empty() ? 0 : random() % (text.size() + 1);
        switch (kind(random)) {
            case 0:
                if (!text.empty() && at < text.size()) text[at] = static_cast<char>(random());
                break;
            case 1: text.insert(at, pieces[random() % pieces.size()]); break;
            case 2:
                if (at < text.size()) text.erase(at, random() % 40);
                break;
            case 3: text.insert(at, text.substr(random() % (text.size() + 1), random() % 80)); break;
            default: text.insert(at, 1, static_cast<char>('0' + random() % 10)); break;
        }
    }
    return text;
}
