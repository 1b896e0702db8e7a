// ChangedRows: the band of rows a present must convert and upload.
#include "platform/changed_rows.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

constexpr int W = 16, H = 12, PITCH = 20;  // rows padded: the padding is not picture

struct Picture {
    int w = W, h = H, pitch = PITCH;
    std::vector<uint8_t> pixels = std::vector<uint8_t>(PITCH * H);
    Rgb palette[256] = {};
    Picture() {
        for (int i = 0; i < PITCH * H; ++i) pixels[i] = static_cast<uint8_t>(i * 7);
        for (int i = 0; i < 256; ++i)
            palette[i] = {static_cast<uint8_t>(i), 0, static_cast<uint8_t>(255 - i)};
    }
    uint8_t& at(int x, int y) { return pixels[y * pitch + x]; }
};

RowBand update(ChangedRows& rows, const Picture& p) {
    return rows.update(p.pixels.data(), p.w, p.h, p.pitch, p.palette);
}

TEST(ChangedRows, BandCoversExactlyTheChangedRows) {
    struct Case {
        const char* name;
        void (*change)(Picture&, ChangedRows&);
        int first_row, row_count;
        bool whole, palette_changed;
    };
    const Case cases[] = {
        {"nothing", [](Picture&, ChangedRows&) {}, 0, 0, false, false},
        {"one pixel of row 7", [](Picture& p, ChangedRows&) { ++p.at(5, 7); }, 7, 1, false, false},
        {"first and last pixel of row 0", [](Picture& p, ChangedRows&) { ++p.at(0, 0), ++p.at(W - 1, 0); }, 0,
         1, false, false},
        {"last row", [](Picture& p, ChangedRows&) { ++p.at(W - 1, H - 1); }, H - 1, 1, false, false},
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
        const RowBand first = update(rows, picture);
        EXPECT_TRUE(first.whole);
        EXPECT_TRUE(first.palette_changed);
        EXPECT_EQ(first.row_count, H);
        c.change(picture, rows);
        const RowBand band = update(rows, picture);
        EXPECT_EQ(band.whole, c.whole);
        EXPECT_EQ(band.palette_changed, c.palette_changed);
        EXPECT_EQ(band.row_count, c.row_count);
        if (c.row_count > 0) {
            EXPECT_EQ(band.first_row, c.first_row);
        }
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
    EXPECT_EQ(rows.palette()[3].r, 9);
    EXPECT_EQ(rows.palette()[3].b, 7);
    EXPECT_EQ(rows.palette()[4].r, 4);
}

}  // namespace
}  // namespace platform
