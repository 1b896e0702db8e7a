// ChangedRows: the band of rows a present must convert and upload.
#include "platform/changed_rows.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

// 21: two groups of eight pixels and a tail; rows padded: the padding is not picture.
constexpr int W = 21, H = 12, PITCH = 24;

// An indexed picture with its palette. The width, height and pitch can be altered after
// construction without touching the pixels, which lets a case shrink the picture by a row or
// column while the buffer stays as it was.
struct Picture {
    int w, h, pitch;
    std::vector<uint8_t> pixels;
    Rgb palette[256] = {};
    explicit Picture(int w_ = W, int h_ = H, int pitch_ = PITCH)
        : w(w_), h(h_), pitch(pitch_), pixels(static_cast<std::size_t>(pitch_) * h_) {
        // The cast keeps the low byte: i = 40 gives 280, stored as 24. As 7 is odd, any 256 bytes
        // in a row hold every index once, so neighbouring pixels differ.
        for (int i = 0; i < pitch * h; ++i) pixels[i] = static_cast<uint8_t>(i * 7);
        for (int i = 0; i < 256; ++i)
            palette[i] = {static_cast<uint8_t>(i), 0, static_cast<uint8_t>(255 - i)};
    }
    // The column is not checked against the width, so a case can reach the padding: at(W, 4) is
    // byte 4 * 24 + 21 = 117.
    uint8_t& at(int x, int y) { return pixels[y * pitch + x]; }
};

// A colour table that tells every index apart.
struct Lut {
    uint32_t v[256];
    Lut() {
        // The index goes into the top byte and its distance from 255 into the lowest: index 2
        // gives 0x025A5AFD.
        for (uint32_t i = 0; i < 256; ++i) v[i] = 0x01000000u * i + 0x5A5A00u + (255 - i);
    }
};
const Lut LUT;

// One present's work: the band, then its rows taken and converted.
RowBand update(ChangedRows& rows, const Picture& p) {
    // The update has to come first, since its band tells take which rows to fetch. Without the
    // take, the copy that the next update compares with would lag behind the picture.
    const RowBand band = rows.update(p.pixels.data(), p.w, p.h, p.pitch, p.palette);
    rows.take(p.pixels.data(), p.pitch, band, LUT.v);
    return band;
}

// Pixels whose converted colour is not lut[their index].
int wrong_conversions(const ChangedRows& rows, Picture& p) {
    // All rows are checked, not only those of the last band, so a changed row that the band left
    // out shows up here with its old colours. The padding is not looked at.
    int wrong = 0;
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) wrong += rows.converted_row(y)[x] != LUT.v[p.at(x, y)];
    return wrong;
}

TEST(ChangedRows, BandCoversExactlyTheChangedRows) {
    struct Case {
        const char* name;
        // Lambdas without captures convert to this pointer. They get both objects because some
        // cases alter the picture and others the state of the ChangedRows.
        void (*change)(Picture&, ChangedRows&);
        int first_row, row_count;
        bool whole, palette_changed;
    };
    // The row count takes in both ends: changes in rows 3 and 10 give 10 - 3 + 1 = 8 rows from row
    // 3. A new palette or size makes the band whole even though no pixel byte differs.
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
        // The kept copy is then not the picture: nothing can be compared with it.
        {"a whole band not taken",
         [](Picture& p, ChangedRows& rows) {
             // The band of this update is dropped without a take. The one pixel changed afterwards
             // must therefore not shrink the next band to row 7: it is whole again. The palette
             // was already noted by the dropped update, so palette_changed is false.
             rows.invalidate();
             rows.update(p.pixels.data(), p.w, p.h, p.pitch, p.palette);
             ++p.at(5, 7);
         },
         0, H, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Picture picture;
        ChangedRows rows;
        const RowBand first = update(rows, picture);
        // A new ChangedRows has no earlier picture to compare with, so its first band is whole and
        // counts the palette as changed.
        EXPECT_TRUE(first.whole);
        EXPECT_TRUE(first.palette_changed);
        EXPECT_EQ(first.row_count, H);
        c.change(picture, rows);
        const RowBand band = update(rows, picture);
        EXPECT_EQ(band.whole, c.whole);
        EXPECT_EQ(band.palette_changed, c.palette_changed);
        EXPECT_EQ(band.row_count, c.row_count);
        // A band without rows has no meaningful first row, so it is left unchecked.
        if (c.row_count > 0) {
            EXPECT_EQ(band.first_row, c.first_row);
        }
        EXPECT_EQ(wrong_conversions(rows, picture), 0);
        // The copy now holds this picture: the same again is no change.
        EXPECT_EQ(update(rows, picture).row_count, 0);
    }
}

// Wider than a few tiles, taller than a few strips, the last ones cut short.
constexpr int WIDE_W = 3 * ChangedRows::TILE_COLUMNS + 5, TALL_H = 3 * ChangedRows::TILE_ROWS + 3;

struct Pixel {
    int x, y;
};

// One changed pixel in each row of the tall picture, so that every strip is touched, the short
// last one included.
std::vector<Pixel> vertical_line(int x) {
    std::vector<Pixel> line;
    for (int y = 0; y < TALL_H; ++y) line.push_back({x, y});
    return line;
}

TEST(ChangedRows, ColumnsAndPartsCoverTheChangedPixelsClosely) {
    constexpr int TC = ChangedRows::TILE_COLUMNS, TR = ChangedRows::TILE_ROWS;
    struct Case {
        const char* name;
        std::vector<Pixel> changed;
        // These two span the changes of the whole band, while the parts fit them more closely.
        // Changes in columns 3 and 2 * TC give 2 * TC - 3 + 1 = 2 * TC - 2 columns, though the two
        // parts are one pixel each.
        int first_column, column_count;
        std::vector<PictureRect> parts;
    };
    // The parts are listed strip by strip from the top, and from left to right within a strip. In
    // "joined below" the columns run from 35 to 44 and the rows from TR - 1 to TR + 1, so one part
    // of 10 by 3 holds both strips' changes.
    const Case cases[] = {
        {"one pixel", {{40, 20}}, 40, 1, {{40, 20, 1, 1}}},
        {"far apart: two small parts, not the band",
         {{1, 1}, {WIDE_W - 1, TALL_H - 1}},
         1,
         WIDE_W - 1,
         {{1, 1, 1, 1}, {WIDE_W - 1, TALL_H - 1, 1, 1}}},
        {"side by side in one strip: one part", {{TC - 1, 5}, {TC, 6}}, TC - 1, 2, {{TC - 1, 5, 2, 2}}},
        {"a gap of a tile in one strip: two",
         {{3, 5}, {2 * TC, 5}},
         3,
         2 * TC - 2,
         {{3, 5, 1, 1}, {2 * TC, 5, 1, 1}}},
        {"a line down every strip: one tall part", vertical_line(50), 50, 1, {{50, 0, 1, TALL_H}}},
        {"strips that meet: joined", {{50, TR - 1}, {50, TR}}, 50, 1, {{50, TR - 1, 1, 2}}},
        {"a strip's part from its first changed row",
         {{50, TR - 1}, {50, TR + 2}},
         50,
         1,
         {{50, TR - 1, 1, 1}, {50, TR + 2, 1, 1}}},
        {"other columns below: not joined",
         {{50, TR - 1}, {10, TR}},
         10,
         41,
         {{50, TR - 1, 1, 1}, {10, TR, 1, 1}}},
        {"two runs in one strip: each its own rows",
         {{3, 1}, {2 * TC + 4, 9}},
         3,
         2 * TC + 2,
         {{3, 1, 1, 1}, {2 * TC + 4, 9, 1, 1}}},
        {"a run of tiles: from the first tile's first change to the last tile's last",
         {{TC + 20, 2}, {TC + 3, 4}, {2 * TC + 1, 3}},
         TC + 3,
         TC - 1,
         {{TC + 3, 2, TC - 1, 3}}},
        {"joined below: the columns of both",
         {{40, TR - 1}, {35, TR}, {44, TR + 1}},
         35,
         10,
         {{35, TR - 1, 10, 3}}},
        {"in one 8-byte group: its first and last byte",
         {{TC + 9, 7}, {TC + 14, 7}},
         TC + 9,
         6,
         {{TC + 9, 7, 6, 1}}},
        {"the last byte of a row, beyond the last 8-byte group",
         {{WIDE_W - 1, 0}},
         WIDE_W - 1,
         1,
         {{WIDE_W - 1, 0, 1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Picture picture(WIDE_W, TALL_H, WIDE_W + 3);
        ChangedRows rows;
        // This takes in the unchanged picture first; otherwise the band below would be whole and
        // say nothing about columns or parts.
        update(rows, picture);
        // An index of 255 wraps to 0, which is a change as well.
        for (const Pixel& p : c.changed) ++picture.at(p.x, p.y);
        const RowBand band = update(rows, picture);
        EXPECT_FALSE(band.whole);
        EXPECT_EQ(band.first_column, c.first_column);
        EXPECT_EQ(band.column_count, c.column_count);
        const std::vector<PictureRect>& parts = rows.parts();
        // An assertion that ends the test, because the loop below uses the same index for both
        // lists.
        ASSERT_EQ(parts.size(), c.parts.size());
        for (std::size_t i = 0; i < parts.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(parts[i].x, c.parts[i].x);
            EXPECT_EQ(parts[i].y, c.parts[i].y);
            EXPECT_EQ(parts[i].w, c.parts[i].w);
            EXPECT_EQ(parts[i].h, c.parts[i].h);
        }
        EXPECT_EQ(wrong_conversions(rows, picture), 0);
    }
}

// Scattered changes: every changed pixel in exactly one part, every part inside
// the band, and the parts hold far fewer pixels than the band.
TEST(ChangedRows, PartsHoldEveryChangeOnceAndLieInTheBand) {
    Picture picture(400, 200, 400);
    ChangedRows rows;
    update(rows, picture);
    std::vector<Pixel> changed;
    // The steps wrap around at the picture's edges: i = 4 gives column 388 and row 212 - 200 = 12.
    // The nine pixels span columns 0 to 388 and rows 0 to 171.
    for (int i = 0; i < 9; ++i) changed.push_back({(i * 97) % 400, (i * 53) % 200});
    for (const Pixel& p : changed) ++picture.at(p.x, p.y);
    const RowBand band = update(rows, picture);
    int part_pixels = 0;
    for (const PictureRect& part : rows.parts()) {
        EXPECT_GE(part.x, band.first_column);
        // Both ends are exclusive, so a part may end exactly where the band does.
        EXPECT_LE(part.x + part.w, band.first_column + band.column_count);
        EXPECT_GE(part.y, band.first_row);
        EXPECT_LE(part.y + part.h, band.first_row + band.row_count);
        part_pixels += part.w * part.h;
    }
    for (const Pixel& p : changed) {
        // A count of 0 would be a change that no part holds, and 2 would mean that parts overlap
        // there.
        int holding = 0;
        for (const PictureRect& part : rows.parts())
            holding += p.x >= part.x && p.x < part.x + part.w && p.y >= part.y && p.y < part.y + part.h;
        EXPECT_EQ(holding, 1) << p.x << "," << p.y;
    }
    // The band is 389 by 172 pixels here, 66908 in all, so the parts together must stay below
    // 33454.
    EXPECT_LT(part_pixels, band.column_count * band.row_count / 2);
    EXPECT_EQ(wrong_conversions(rows, picture), 0);
    // Nothing or everything changed: no parts.
    update(rows, picture);
    // The list belongs to the latest update alone: the parts of the scattered changes are gone
    // once an update finds nothing new.
    EXPECT_TRUE(rows.parts().empty());
    rows.invalidate();
    // An empty list does not by itself mean that nothing changed. With a whole band it is empty
    // too, so the band has to be looked at first.
    EXPECT_TRUE(update(rows, picture).whole);
    EXPECT_TRUE(rows.parts().empty());
}

TEST(ChangedRows, KeepsTheColoursItWasLastGiven) {
    Picture picture;
    ChangedRows rows;
    update(rows, picture);
    // No pixel is touched, so the new colour must be noticed by comparing the palettes. Entry 3
    // was {3, 0, 252} before.
    picture.palette[3] = {9, 8, 7};
    update(rows, picture);
    EXPECT_EQ(rows.palette()[3].r, 9);
    EXPECT_EQ(rows.palette()[3].b, 7);
    // The neighbouring entry keeps the red value the constructor gave it, which equals its index.
    EXPECT_EQ(rows.palette()[4].r, 4);
}

}  // namespace
}  // namespace platform
