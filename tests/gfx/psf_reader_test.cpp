// The PSF reader on tiny fonts made here: PSF1 and PSF2 with Unicode tables,
// plain and gzip-compressed files, and damaged data that must fail cleanly.
#include "gfx/psf_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Low byte first, as PSF files store numbers: 0x301 becomes 0x01, 0x03.
void put16(Bytes& b, uint16_t v) { b.push_back(uint8_t(v)), b.push_back(uint8_t(v >> 8)); }
void put32(Bytes& b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}

// 256 glyphs of 8 x 2; glyph 1 = {0xAA, 0x55} for 'A' and U+00E9 (plus a
// sequence e + combining acute), glyph 2 also claims 'A' (the first wins).
Bytes tiny_psf1() {
    // The two magic bytes, a mode whose bit 0x02 announces a Unicode table, and the glyph size.
    // PSF1 glyphs are 8 pixels wide, so the size of 2 bytes is also the height.
    Bytes b = {0x36, 0x04, 0x02, 2};
    // The other glyphs carry their own index in the first row, so a wrong offset shows up at once,
    // as with glyph 200 in check_psf1.
    for (int g = 0; g < 256; ++g) b.push_back(uint8_t(g == 1 ? 0xAA : g)), b.push_back(g == 1 ? 0x55 : 0);
    for (int g = 0; g < 256; ++g) {
        // 0xFFFE opens a sequence, so the 'e' and U+0301 after it describe a combination and must
        // not be mapped as single characters. 0xFFFF ends the list of each glyph.
        if (g == 1) put16(b, 'A'), put16(b, 0xE9), put16(b, 0xFFFE), put16(b, 'e'), put16(b, 0x301);
        if (g == 2) put16(b, 'A');
        put16(b, 0xFFFF);
    }
    return b;
}

// 3 glyphs of 10 x 3 (2 bytes a row); UTF-8 table with a 2-, 3- and 4-byte code point.
Bytes tiny_psf2() {
    Bytes b = {0x72, 0xb5, 0x4a, 0x86};
    // Version 0, header size 32, flags 1 for a Unicode table, 3 glyphs, 6 bytes a glyph, height 3,
    // width 10. Ten pixels need 2 bytes a row, and 3 rows make the 6 bytes.
    put32(b, 0), put32(b, 32), put32(b, 1), put32(b, 3), put32(b, 6), put32(b, 3), put32(b, 10);
    // Three glyphs of 6 bytes, numbered 1 to 18, so the last byte of glyph 2 is 18.
    for (int i = 0; i < 18; ++i) b.push_back(uint8_t(i + 1));
    // 0xFF ends a glyph's list and 0xFE opens a sequence. Glyph 0 is 'x'; glyph 1 is U+00E9,
    // U+25B2 and the sequence e + U+0301; glyph 2 is U+1F600.
    const Bytes table = {'x',  0xFF, 0xC3, 0xA9, 0xE2, 0x96, 0xB2, 0xFE, 'e',
                         0xCC, 0x81, 0xFF, 0xF0, 0x9F, 0x98, 0x80, 0xFF};
    b.insert(b.end(), table.begin(), table.end());
    return b;
}

void check_psf1(const PsfFont& f) {
    EXPECT_EQ(f.version, 1);
    EXPECT_EQ(f.width, 8);
    EXPECT_EQ(f.height, 2);
    EXPECT_EQ(f.glyph_count, 256);
    EXPECT_EQ(f.glyph_for('A'), 1);
    EXPECT_EQ(f.glyph_for(0xE9), 1);
    EXPECT_EQ(f.glyph_for('e'), -1);  // only inside a sequence
    EXPECT_EQ(f.glyph_for('B'), -1);
    EXPECT_EQ(f.glyph(1)[0], 0xAA);
    EXPECT_EQ(f.glyph(1)[1], 0x55);
    EXPECT_EQ(f.glyph(200)[0], 200);
}

void check_psf2(const PsfFont& f) {
    EXPECT_EQ(f.version, 2);
    EXPECT_EQ(f.width, 10);
    EXPECT_EQ(f.height, 3);
    EXPECT_EQ(f.pitch, 2);
    EXPECT_EQ(f.glyph_count, 3);
    EXPECT_EQ(f.glyph_for('x'), 0);
    EXPECT_EQ(f.glyph_for(0xE9), 1);
    EXPECT_EQ(f.glyph_for(0x25B2), 1);
    EXPECT_EQ(f.glyph_for(0x1F600), 2);
    EXPECT_EQ(f.glyph_for(0x301), -1);
    EXPECT_EQ(f.glyph(2)[5], 18);
}

TEST(PsfReader, ParsesVersion1And2WithUnicodeTables) {
    // One PsfFont takes both parses, so the second must replace the size and glyphs left by the
    // first.
    PsfFont f;
    std::string err;
    const Bytes p1 = tiny_psf1(), p2 = tiny_psf2();
    ASSERT_TRUE(psf_parse(p1.data(), p1.size(), f, err)) << err;
    check_psf1(f);
    ASSERT_TRUE(psf_parse(p2.data(), p2.size(), f, err)) << err;
    check_psf2(f);
}

TEST(PsfReader, ReadsPlainAndGzipFiles) {
    const std::string dir = ::testing::TempDir();
    const std::string plain = dir + "/gfx_tiny_" + std::to_string(getpid()) + ".psf";
    const std::string packed = plain + ".gz";
    const Bytes p1 = tiny_psf1(), p2 = tiny_psf2();
    FILE* fp = std::fopen(plain.c_str(), "wb");
    ASSERT_NE(fp, nullptr);
    std::fwrite(p1.data(), 1, p1.size(), fp);
    std::fclose(fp);
    gzFile gz = gzopen(packed.c_str(), "wb");
    ASSERT_NE(gz, nullptr);
    gzwrite(gz, p2.data(), unsigned(p2.size()));
    // Closing writes out the buffered compressed data, so it must come before the file is read
    // back.
    gzclose(gz);

    PsfFont f;
    std::string err;
    ASSERT_TRUE(psf_read_file(plain.c_str(), f, err)) << err;
    check_psf1(f);
    ASSERT_TRUE(psf_read_file(packed.c_str(), f, err)) << err;
    check_psf2(f);
    EXPECT_FALSE(psf_read_file((dir + "/no_such_font.psf.gz").c_str(), f, err));
    EXPECT_NE(err.find("no_such_font"), std::string::npos) << err;
    std::remove(plain.c_str());
    std::remove(packed.c_str());
}

TEST(PsfReader, DamagedDataFailsWithAMessage) {
    struct Case {
        const char* name;
        Bytes data;
    };
    // Overwrites one little-endian header field: 8 is the header size, 16 the glyph count, 20 the
    // glyph size, 24 the height and 28 the width.
    auto psf2_with = [](size_t offset, uint32_t v) {
        Bytes b = tiny_psf2();
        for (int i = 0; i < 4; ++i) b[offset + size_t(i)] = uint8_t(v >> (8 * i));
        return b;
    };
    // Works on a copy and keeps its first n bytes. The PSF1 glyphs end at byte 4 + 512 = 516, so
    // 300 cuts into them; 40 keeps only 8 of the 18 PSF2 glyph bytes.
    auto prefix = [](Bytes b, size_t n) {
        b.resize(n);
        return b;
    };
    Bytes bad_utf8 = tiny_psf2();
    // The table starts at byte 32 + 18 = 50, and its bytes 2 and 3 encode U+00E9. Putting 'z' in
    // place of 0xA9 breaks that character.
    bad_utf8[32 + 18 + 2] = 0xC3, bad_utf8[32 + 18 + 3] = 'z';  // lead byte without continuation
    // The inconsistent glyph size is 5 where 3 rows of 2 bytes need 6. The huge count times 6
    // overflows 32 bits, so a length check must not wrap round.
    const Case cases[] = {
        {"empty", {}},
        {"bad magic", {0x12, 0x34, 0x56, 0x78, 0, 0, 0, 0}},
        {"PSF1 header cut", {0x36, 0x04, 0x00}},
        {"PSF1 glyphs cut", prefix(tiny_psf1(), 300)},
        {"PSF1 height 0", {0x36, 0x04, 0x00, 0x00}},
        {"PSF2 header cut", prefix(tiny_psf2(), 20)},
        {"PSF2 glyphs cut", prefix(tiny_psf2(), 40)},
        {"PSF2 header size beyond data", psf2_with(8, 100000)},
        {"PSF2 header size too small", psf2_with(8, 4)},
        {"PSF2 glyph count huge", psf2_with(16, 0xFFFFFFFF)},
        {"PSF2 char size inconsistent", psf2_with(20, 5)},
        {"PSF2 width 0", psf2_with(28, 0)},
        {"PSF2 height huge", psf2_with(24, 0x7FFFFFFF)},
        {"PSF2 Unicode table malformed", bad_utf8},
    };
    for (const auto& c : cases) {
        PsfFont f;
        std::string err;
        EXPECT_FALSE(psf_parse(c.data.data(), c.data.size(), f, err)) << c.name;
        EXPECT_FALSE(err.empty()) << c.name;
        // A failed parse must leave the font empty, with no half-read glyphs for a caller to use.
        EXPECT_TRUE(f.bitmaps.empty() && f.unicode.empty() && f.glyph_count == 0) << c.name;
    }
}

}  // namespace
