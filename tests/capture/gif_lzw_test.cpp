// The LZW coding read back by a strict decoder written here from the format:
// every code within the table, the code width the decoder reaches by itself,
// the end code where the pixels end and the block terminator after it. Every
// length of a noise stream up to past two table clears is coded, so the last
// code falls on every table state: just before each widening (where an end
// code of the old width leaves the decoder a byte short), right after a clear,
// and so on.
#include "capture/gif_lzw.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// The pixels of an image's bytes (minimum code size, sub-blocks, terminator);
// "" in error when they are all read and nothing is wrong.
std::vector<uint8_t> decode(const std::vector<uint8_t>& bytes, std::string& error) {
    std::vector<uint8_t> data, out;
    size_t at = 1;
    for (;;) {
        if (at >= bytes.size()) return error = "no block terminator", out;
        const size_t n = bytes[at++];
        if (n == 0) break;
        if (at + n > bytes.size()) return error = "a sub-block beyond the end", out;
        data.insert(data.end(), bytes.begin() + static_cast<long>(at),
                    bytes.begin() + static_cast<long>(at + n));
        at += n;
    }
    if (at != bytes.size()) return error = "bytes after the terminator", out;
    if (bytes[0] != 8) return error = "minimum code size " + std::to_string(bytes[0]), out;
    const int clear = 256, end = 257;
    std::vector<int> prefix(4096, -1), length(4096, 1);
    std::vector<uint8_t> suffix(4096), first(4096);
    for (int i = 0; i < 256; ++i) suffix[i] = first[i] = static_cast<uint8_t>(i);
    int size = 9, next = 258, previous = -1;
    uint32_t buffer = 0;
    int bits = 0;
    size_t in = 0;
    bool started = false;
    for (;;) {
        while (bits < size) {
            if (in >= data.size()) return error = "no end code", out;
            buffer |= static_cast<uint32_t>(data[in++]) << bits;
            bits += 8;
        }
        const int code = static_cast<int>(buffer & ((1u << size) - 1));
        buffer >>= size;
        bits -= size;
        if (!started && code != clear) return error = "no clear code first", out;
        started = true;
        if (code == clear) {
            size = 9;
            next = 258;
            previous = -1;
            continue;
        }
        if (code == end) break;
        if (previous >= 0) {
            if (code > next || next >= 4096)
                return error = "code " + std::to_string(code) + " beyond the table", out;
            prefix[next] = previous;
            suffix[next] = code == next ? first[previous] : first[code];
            first[next] = first[previous];
            length[next] = length[previous] + 1;
            if (++next == 1 << size && size < 12) ++size;
        } else if (code > 255) {
            return error = "a string code right after a clear", out;
        }
        const size_t start = out.size();
        out.resize(start + static_cast<size_t>(length[code]));
        for (int c = code, i = length[code] - 1; c >= 0; c = prefix[c], --i) out[start + i] = suffix[c];
        previous = code;
    }
    if (in != data.size()) error = "data after the end code";
    return out;
}

TEST(GifLzw, EveryLengthOfNoiseReadsBackExactly) {
    struct Noise {
        const char* what;
        uint32_t colours;
        size_t longest;
    };
    // 256 colours clear the table every 3800 pixels or so; 2 colours make long
    // strings, so it fills far later.
    const Noise kinds[] = {{"256 colours", 256, 9000}, {"2 colours", 2, 3000}};
    for (const Noise& kind : kinds) {
        SCOPED_TRACE(kind.what);
        std::vector<uint8_t> pixels(kind.longest);
        uint32_t seed = 12345;
        for (uint8_t& v : pixels) {
            seed = seed * 1664525u + 1013904223u;
            v = static_cast<uint8_t>((seed >> 24) % kind.colours);
        }
        for (size_t n = 0; n <= pixels.size(); ++n) {
            std::vector<uint8_t> bytes;
            GifLzw lzw;
            lzw.begin(&bytes);
            // In two pieces: the codes must not depend on where the pixels are split.
            lzw.add(pixels.data(), n / 3);
            lzw.add(pixels.data() + n / 3, n - n / 3);
            lzw.end();
            std::string error;
            const std::vector<uint8_t> back = decode(bytes, error);
            ASSERT_EQ(error, "") << n << " pixels";
            ASSERT_EQ(back, std::vector<uint8_t>(pixels.begin(), pixels.begin() + static_cast<long>(n)))
                << n << " pixels";
        }
    }
}

}  // namespace
