// Converted fonts and the three PC fonts.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "fonts_required.h"
#include "gfx/grx.h"
#include "gfx/pc_fonts.h"
#include "gfx/psf_reader.h"

namespace {

// 3 x 4 font: 'A' = "##." "#.." "..." ".#.".
GrFont tiny_font() {
    // One byte holds a row, so a glyph starts at code * 4: 'A' at byte 260, 'B' at 264. The high
    // bit is the leftmost pixel: 0xC0 lights columns 0 and 1, 0x80 column 0, 0x40 column 1.
    GrFont f{3, 4, 1, std::vector<uint8_t>(256 * 4, 0)};
    const uint8_t a[4] = {0xC0, 0x80, 0x00, 0x40};
    // Both letters share one shape, so the range test can leave 'A' out of a conversion and still
    // look for the shape under 'B'.
    for (int r = 0; r < 4; ++r)
        f.bits[size_t('A') * 4 + size_t(r)] = f.bits[size_t('B') * 4 + size_t(r)] = a[r];
    return f;
}

// Reads through GrFont::pixel rather than the raw bytes, so the padding bits of a row do not
// matter and a failed comparison prints a readable picture.
std::vector<std::string> art(const GrFont& f, int code) {
    std::vector<std::string> rows;
    for (int y = 0; y < f.height; ++y) {
        std::string row;
        for (int x = 0; x < f.width; ++x) row += f.pixel(code, x, y) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST(ConvertedFont, NearestNeighbourResize) {
    const GrFont src = tiny_font();
    struct Case {
        int w, h;
        std::vector<std::string> want;
    };
    // At 6 x 8 a source pixel becomes a 2 x 2 block. At 1 x 2 the single column comes from source
    // column 0 and the rows from 0 * 4 / 2 = 0 and 1 * 4 / 2 = 2, hence "#" and then ".".
    const Case cases[] = {
        {6, 8, {"####..", "####..", "##....", "##....", "......", "......", "..##..", "..##.."}},
        // Columns from source 0,0,1,2; rows from source 0,0,1,2,2,3.
        {4, 6, {"###.", "###.", "##..", "....", "....", "..#."}},
        {1, 2, {"#", "."}},
    };
    for (const auto& c : cases) {
        // The caller owns the converted font and gives it back with GrUnloadFont at the end of the
        // loop body.
        GrFont* f = GrBuildConvertedFont(&src, GR_FONTCVT_RESIZE, c.w, c.h, 0, 255);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->width, c.w);
        EXPECT_EQ(art(*f, 'A'), c.want) << c.w << "x" << c.h;
        GrUnloadFont(f);
    }
}

TEST(ConvertedFont, OnlyTheGivenRangeAndValidArguments) {
    const GrFont src = tiny_font();
    GrFont* f = GrBuildConvertedFont(&src, GR_FONTCVT_RESIZE, 24, 48, 66, 127);
    ASSERT_NE(f, nullptr);
    // The source does light this pixel of 'A', so a blank here shows that the code was left out,
    // yet can still be asked for.
    EXPECT_FALSE(f->pixel('A', 0, 0));  // 65 is outside 66..127
    EXPECT_TRUE(f->pixel('B', 0, 0));
    // The scale is 8 across and 12 down, so (11, 47) maps to column 11 / 8 = 1 and row 47 / 12 =
    // 3, the one lit pixel of that row.
    EXPECT_TRUE(f->pixel('B', 11, 47));  // the last row comes from the source's last row
    GrUnloadFont(f);
    // Has a valid size but no bitmap bytes; a conversion must notice that before it reads any.
    const GrFont empty{8, 8, 1, {}};
    EXPECT_EQ(GrBuildConvertedFont(nullptr, GR_FONTCVT_RESIZE, 8, 8, 0, 255), nullptr);
    EXPECT_EQ(GrBuildConvertedFont(&empty, GR_FONTCVT_RESIZE, 8, 8, 0, 255), nullptr);
    EXPECT_EQ(GrBuildConvertedFont(&src, GR_FONTCVT_RESIZE, 0, 8, 0, 255), nullptr);
    EXPECT_EQ(GrBuildConvertedFont(&src, GR_FONTCVT_RESIZE, 8, 100000, 0, 255), nullptr);
    GrUnloadFont(&GrFont_PC8x16);  // ignored: not a converted font
}

TEST(PcFonts, SixByEightIsOurOwnAndKeepsItsSpacing) {
    // The result is left unchecked on purpose of the test's scope: the 6 x 8 glyphs must be there
    // even when the console font files cannot be loaded.
    gfx_load_fonts();
    const GrFont& f = GrFont_PC6x8;
    auto lit = [&](int code) {
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 6; ++x)
                if (f.pixel(code, x, y)) return true;
        return false;
    };
    for (int code = 33; code <= 126; ++code) EXPECT_TRUE(lit(code)) << "code " << code;
    // The places of °, ►, ◄, ▲, ▼, é, à and ç in the code page.
    for (int code : {0xF8, 0x10, 0x11, 0x1E, 0x1F, 0x82, 0x85, 0x87})
        EXPECT_TRUE(lit(code)) << "code " << code;
    EXPECT_FALSE(lit(' '));
    // Column 5 is the last of the cell. It stays blank in all 256 codes, so letters set 6 pixels
    // apart keep a gap.
    for (int code = 0; code < 256; ++code)
        for (int y = 0; y < 8; ++y)
            EXPECT_FALSE(f.pixel(code, 5, y)) << "code " << code << " touches its neighbour";
}

TEST(PcFonts, ConsoleFontsLandAtTheirCp437Places) {
    REQUIRE_FONTS(access(GFX_FONT_8X16_PATH, R_OK) == 0 && access(GFX_FONT_8X8_PATH, R_OK) == 0,
                  "console fonts not installed");
    ASSERT_TRUE(gfx_load_fonts()) << gfx_last_error();
    PsfFont psf;
    std::string err;
    // The file is parsed a second time, apart from the loaded font, so the bitmaps can be compared
    // with their source.
    ASSERT_TRUE(psf_read_file(GFX_FONT_8X8_PATH, psf, err)) << err;
    struct Case {
        int code;
        char32_t unicode;
    };
    // The loaded font is indexed by CP437 code, while the file keeps a glyph at any index and
    // names it through its Unicode table.
    const Case cases[] = {{'A', U'A'}, {0x82, U'é'}, {0xF8, U'°'}, {0x1E, U'▲'}, {0xDB, U'█'}};
    for (const auto& c : cases) {
        // A negative index means that the file has no such glyph, so the assertion must come
        // before psf.glyph(g).
        const int g = psf.glyph_for(c.unicode);
        ASSERT_GE(g, 0) << int(c.code);
        for (int y = 0; y < 8; ++y)
            EXPECT_EQ(GrFont_PC8x8.bits[size_t(c.code) * 8 + size_t(y)], psf.glyph(g)[y])
                << "code " << c.code;
    }
    // The file lacks U+25BA (►): our own glyph fills the cell.
    int lit = 0;
    // Counts the non-blank rows of code 0x10, bytes 128 to 135; one is enough.
    for (int y = 0; y < 8; ++y) lit += GrFont_PC8x8.bits[0x10 * 8 + size_t(y)] != 0;
    EXPECT_GT(lit, 0);
    for (const GrFont* f : {&GrFont_PC8x16, &GrFont_PC8x8, &GrFont_PC6x8})
        for (int y = 0; y < f->height; ++y)
            for (int x = 0; x < f->width; ++x) EXPECT_FALSE(f->pixel(0, x, y)) << "NUL not blank";
    EXPECT_TRUE(GrFont_PC8x16.pixel(0xDB, 0, 0));  // full block
}

// What can sit at a font's path, and what the start-up message then says. A
// FIFO used to hang start-up and a folder passed for corrupt compressed data.
TEST(PcFonts, EveryFaultyFontPathSaysWhatIsWrong) {
    const std::string dir = ::testing::TempDir() + "/kelpra_fonts_" + std::to_string(getpid());
    ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
    ASSERT_EQ(::mkfifo((dir + "/fifo.psf.gz").c_str(), 0600), 0);
    ASSERT_EQ(::mkdir((dir + "/folder.psf.gz").c_str(), 0700), 0);
    // The expected text is "a device", so the kind of file is judged at the link's target. Reading
    // it instead would never reach an end.
    ASSERT_EQ(::symlink("/dev/zero", (dir + "/zero.psf.gz").c_str()), 0);
    {
        FILE* junk = std::fopen((dir + "/junk.psf.gz").c_str(), "wb");
        ASSERT_NE(junk, nullptr);
        // Starts like a gzip header with the deflate method, so the file is taken for compressed
        // data and fails only on decompression.
        std::fputs("\x1f\x8b\x08 this is no gzip stream", junk);
        std::fclose(junk);
    }
    struct Case {
        const char* name;
        const char* says;
        const char* remedy;
    };
    // Only an absent file is told to "install" the package; where something wrong sits at the path
    // the advice is "reinstall".
    const Case cases[] = {
        {"missing.psf.gz", "missing", "install"},
        {"fifo.psf.gz", "a named pipe, not a regular file", "reinstall"},
        {"folder.psf.gz", "a folder, not a regular file", "reinstall"},
        {"zero.psf.gz", "a device, not a regular file", "reinstall"},
        {"junk.psf.gz", "corrupt compressed data", "reinstall"},
    };
    for (const Case& c : cases) {
        const std::string path = dir + "/" + c.name;
        // Starts without glyphs, so has_glyphs() below shows that a failed load left nothing
        // behind.
        GrFont f{8, 16, 1, {}};
        std::string err;
        EXPECT_FALSE(gfx_detail::load_console_font(f, path.c_str(), "console-data", err)) << c.name;
        EXPECT_EQ(err, "kelpra: font file " + path + ": " + c.says + ": " + c.remedy +
                           " the Debian package console-data")
            << c.name;
        EXPECT_FALSE(f.has_glyphs()) << c.name;
        ::unlink(path.c_str());
        ::rmdir(path.c_str());
    }
    ::rmdir(dir.c_str());
}

TEST(PcFonts, MissingFileNamesThePackage) {
    GrFont f{8, 16, 1, {}};
    std::string err;
    EXPECT_FALSE(gfx_detail::load_console_font(f, "/nonexistent/default8x16.psf.gz", "console-data", err));
    EXPECT_NE(err.find("/nonexistent/default8x16.psf.gz"), std::string::npos) << err;
    EXPECT_NE(err.find("install the Debian package console-data"), std::string::npos) << err;
    EXPECT_FALSE(f.has_glyphs());
}

}  // namespace
