#include "capture/gif_lzw.h"

#include <algorithm>

namespace {

constexpr int MIN_CODE_BITS = 8;
constexpr int CLEAR_CODE = 1 << MIN_CODE_BITS;
constexpr int END_CODE = CLEAR_CODE + 1;
constexpr int FIRST_FREE_CODE = CLEAR_CODE + 2;
constexpr int MAX_CODE_BITS = 12;
// The table is cleared once the code after it would be 4095: a full table of
// 4096 codes is where decoders differ most.
constexpr int LAST_CODE = (1 << MAX_CODE_BITS) - 1;

}  // namespace

void GifLzw::begin(std::vector<uint8_t>* out) {
    out_ = out;
    bit_buffer_ = 0;
    bit_count_ = 0;
    block_size_ = 0;
    prefix_ = -1;
    out_->push_back(MIN_CODE_BITS);
    clear_table();
    put_code(CLEAR_CODE);
}

void GifLzw::clear_table() {
    if (++generation_ == 0) {  // the generations wrapped (after 4 billion clears): start afresh
        slots_.fill(0);
        generation_ = 1;
    }
    next_code_ = FIRST_FREE_CODE;
    code_bits_ = MIN_CODE_BITS + 1;
    std::fill(last_child_.begin(), last_child_.begin() + CLEAR_CODE, NO_CHILD);
}

void GifLzw::add(const uint8_t* pixels, std::size_t count) {
    constexpr uint32_t mask = (1u << TABLE_BITS) - 1;
    std::size_t i = 0;
    if (prefix_ < 0 && count > 0) prefix_ = pixels[i++];
    // The string so far in a local: the compiler keeps it in a register.
    uint32_t prefix = static_cast<uint32_t>(prefix_);
    uint64_t generation = static_cast<uint64_t>(generation_) << 32;
    for (; i < count; ++i) {
        const uint32_t k = pixels[i];
        const uint32_t cached = last_child_[prefix];
        if (cached >> 16 == k) {
            prefix = cached & 0xFFFF;
            continue;
        }
        const uint32_t key = prefix << 8 | k;
        const uint64_t wanted = generation | static_cast<uint64_t>(key) << 12;
        uint32_t slot = (key * 2654435761u) >> (32 - TABLE_BITS);
        uint64_t entry = slots_[slot];
        while (entry >= generation && (entry & ~uint64_t{0xFFF}) != wanted) {
            slot = (slot + 1) & mask;
            entry = slots_[slot];
        }
        if (entry >= generation) {  // this generation's, with the key: the string is known
            const uint32_t code = static_cast<uint32_t>(entry & 0xFFF);
            last_child_[prefix] = k << 16 | code;
            prefix = code;
            continue;
        }
        put_code(static_cast<int>(prefix));
        const auto code = static_cast<uint32_t>(next_code_++);
        last_child_[prefix] = k << 16 | code;
        last_child_[code] = NO_CHILD;
        slots_[slot] = wanted | code;
        // The decoder adds this string one code later; it widens its codes once
        // its next code no longer fits, which is when ours exceeds the width.
        if (next_code_ > (1 << code_bits_) && code_bits_ < MAX_CODE_BITS) ++code_bits_;
        if (next_code_ == LAST_CODE) {
            put_code(CLEAR_CODE);
            clear_table();
            generation = static_cast<uint64_t>(generation_) << 32;
        }
        prefix = k;
    }
    prefix_ = static_cast<int>(prefix);
}

void GifLzw::end() {
    if (prefix_ >= 0) {
        put_code(prefix_);
        // The decoder adds a string on reading that last code, and may widen
        // before the end code as after any other.
        if (next_code_ + 1 > (1 << code_bits_) && code_bits_ < MAX_CODE_BITS) ++code_bits_;
    }
    put_code(END_CODE);
    if (bit_count_ > 0) put_byte(static_cast<uint8_t>(bit_buffer_));
    bit_buffer_ = 0;
    bit_count_ = 0;
    flush_block();
    out_->push_back(0);  // the block terminator
    prefix_ = -1;
}

void GifLzw::put_code(int code) {
    bit_buffer_ |= static_cast<uint32_t>(code) << bit_count_;
    bit_count_ += code_bits_;
    while (bit_count_ >= 8) {
        put_byte(static_cast<uint8_t>(bit_buffer_));
        bit_buffer_ >>= 8;
        bit_count_ -= 8;
    }
}

void GifLzw::put_byte(uint8_t byte) {
    block_[static_cast<std::size_t>(block_size_++)] = byte;
    if (block_size_ == static_cast<int>(block_.size())) flush_block();
}

void GifLzw::flush_block() {
    if (block_size_ == 0) return;
    out_->push_back(static_cast<uint8_t>(block_size_));
    out_->insert(out_->end(), block_.begin(), block_.begin() + block_size_);
    block_size_ = 0;
}
