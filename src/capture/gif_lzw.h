// The LZW coding of a GIF image's pixels, fed in pieces: the codes of 8-bit
// indices (a minimum code size of 8), starting with a clear code, growing from 9
// to 12 bits as the table fills and clearing the table before its last code
// (4095), packed least significant bit first into data sub-blocks of at most
// 255 bytes. begin() starts an image, add() takes any number of its pixels at a
// time (the codes do not depend on how the pixels are split), end() writes the
// end code and the block terminator.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class GifLzw {
  public:
    // The image's bytes are appended to *out (its minimum code size first).
    void begin(std::vector<uint8_t>* out);
    void add(const uint8_t* pixels, std::size_t count);
    void end();

  private:
    static constexpr int TABLE_BITS = 13;  // twice the 4096 codes: short probes
    void put_code(int code);
    void put_byte(uint8_t byte);
    void flush_block();
    void clear_table();

    std::vector<uint8_t>* out_ = nullptr;
    // The strings in the table, hashed: a slot holds the table's generation,
    // the string's key (its prefix code << 8 | its last index) and its code, so
    // one load tells whether it holds the string, and clearing the table (a new
    // generation) writes nothing.
    std::array<uint64_t, 1 << TABLE_BITS> slots_{};
    // Of each code, the string one index longer last looked up or made
    // (index << 16 | code, NO_CHILD for none): a run of one colour, most of a
    // picture, finds its strings without the hash table.
    static constexpr uint32_t NO_CHILD = 0xFFFFFFFF;
    std::array<uint32_t, 4096> last_child_{};
    uint32_t generation_ = 0;
    int next_code_ = 0;
    int code_bits_ = 0;
    int prefix_ = -1;  // the code of the string read so far; -1 before the first pixel
    uint32_t bit_buffer_ = 0;
    int bit_count_ = 0;
    std::array<uint8_t, 255> block_{};
    int block_size_ = 0;
};
