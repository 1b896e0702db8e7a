// ChangedRows: the band of rows a present must convert and upload.
#include "platform/changed_rows.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

// 21: two groups of eight pixels and a tail; rows padded: the padding is not picture.
constexpr int W = 21, H = 12, PITCH = 24;

// The size is held apart from the buffer: a case can lower w or h while pitch and the PITCH * H
// bytes stay as they are, so every remaining row keeps its place in memory.
struct Picture {
    int w = W, h = H, pitch = PITCH;
    std::vector<uint8_t> pixels = std::vector<uint8_t>(PITCH * H);
    Rgb palette[256] = {};
    Picture() {
        for (int i = 0; i < PITCH * H; ++i) pixels[i] = static_cast<uint8_t>(i * 7);
        for (int i = 0; i < 256; ++i)
            palette[i] = {static_cast<uint8_t>(i), 0, static_cast<uint8_t>(255 - i)};
    }
    // Steps by pitch, not w, so x may run from W to PITCH - 1 to reach the padding of a row on
    // purpose.
    uint8_t& at(int x, int y) { return pixels[y * pitch + x]; }
};

// A colour table that tells every index apart.
struct Lut {
    // The index sits in the top byte and its complement in the lowest, with no carry between them:
    // index 1 gives 0x015A5AFE.
    uint32_t v[256];
    Lut() {
        for (uint32_t i = 0; i < 256; ++i) v[i] = 0x01000000u * i + 0x5A5A00u + (255 - i);
    }
};
const Lut LUT;

// One present's work: the band, then its rows taken and converted.
RowBand update(ChangedRows& rows, const Picture& p) {
    // update comes first because take needs the band it returns. Both must see the same pixels, or
    // the rows taken would not be those compared.
    const RowBand band = rows.update(p.pixels.data(), p.w, p.h, p.pitch, p.palette);
    rows.take(p.pixels.data(), p.pitch, band, LUT.v);
    return band;
}

// Pixels whose converted colour is not lut[their index].
int wrong_conversions(const ChangedRows& rows, Picture& p) {
    int wrong = 0;
    // Checks every row of the picture, not just the last band, so rows converted by an earlier
    // take must still be there. Stopping at p.w leaves the padding out.
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) wrong += rows.converted_row(y)[x] != LUT.v[p.at(x, y)];
    return wrong;
}

TEST(ChangedRows, BandCoversExactlyTheChangedRows) {
    struct Case {
        const char* name;
        // Runs between two updates. It is a plain function pointer, so the lambdas capture nothing
        // and get the picture and the tracker as arguments.
        void (*change)(Picture&, ChangedRows&);
        // The band is one unbroken run with both ends counted: changes in rows 3 and 10 give
        // first_row 3 and row_count 10 - 3 + 1 = 8.
        int first_row, row_count;
        bool whole, palette_changed;
    };
    const Case cases[] = {
        {"nothing", [](Picture&, ChangedRows&) {}, 0, 0, false, false},
        {"one pixel of row 7", [](Picture& p, ChangedRows&) { ++p.at(5, 7); }, 7, 1, false, false},
        {"first and last pixel of row 0", [](Picture& p, ChangedRows&) { ++p.at(0, 0), ++p.at(W - 1, 0); }, 0,
         1, false, false},
        {"last row, in the tail", [](Picture& p, ChangedRows&) { ++p.at(W - 1, H - 1); }, H - 1, 1, false,
         false},
        {"the second group of row 2", [](Picture& p, ChangedRows&) { ++p.at(8, 2), ++p.at(15, 2); }, 2, 1,
         false, false},
        {"rows 3 and 10: all between", [](Picture& p, ChangedRows&) { ++p.at(1, 3), ++p.at(2, 10); }, 3, 8,
         false, false},
        {"only the padding", [](Picture& p, ChangedRows&) { ++p.at(W, 4), ++p.at(PITCH - 1, 9); }, 0, 0,
         false, false},
        {"one palette colour", [](Picture& p, ChangedRows&) { p.palette[200].g = 1; }, 0, H, true, true},
        {"a row less", [](Picture& p, ChangedRows&) { p.h = H - 1; }, 0, H - 1, true, false},
        {"a column less", [](Picture& p, ChangedRows&) { p.w = W - 1; }, 0, H, true, false},
        {"invalidated", [](Picture&, ChangedRows& rows) { rows.invalidate(); }, 0, H, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Picture picture;
        ChangedRows rows;
        // A fresh tracker has nothing to compare with, so its first band is the whole picture with
        // the palette marked as changed. Each case starts from that known state.
        const RowBand first = update(rows, picture);
        EXPECT_TRUE(first.whole);
        EXPECT_TRUE(first.palette_changed);
        EXPECT_EQ(first.row_count, H);
        c.change(picture, rows);
        const RowBand band = update(rows, picture);
        EXPECT_EQ(band.whole, c.whole);
        EXPECT_EQ(band.palette_changed, c.palette_changed);
        EXPECT_EQ(band.row_count, c.row_count);
        // With no rows in the band first_row has no meaning, so it is left unchecked.
        if (c.row_count > 0) {
            EXPECT_EQ(band.first_row, c.first_row);
        }
        EXPECT_EQ(wrong_conversions(rows, picture), 0);
        // The copy now holds this picture: the same again is no change.
        EXPECT_EQ(update(rows, picture).row_count, 0);
    }
}

TEST(ChangedRows, KeepsTheColoursItWasLastGiven) {
    Picture picture;
    ChangedRows rows;
    update(rows, picture);
    picture.palette[3] = {9, 8, 7};
    update(rows, picture);
    // Entry 3 must come from the second update, while entry 4 still has the red value 4 set by the
    // Picture constructor.
    EXPECT_EQ(rows.palette()[3].r, 9);
    EXPECT_EQ(rows.palette()[3].b, 7);
    EXPECT_EQ(rows.palette()[4].r, 4);
}

}  // namespace
}  // namespace platform
