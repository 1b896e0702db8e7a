// The panel layout: the key boxes of the 800 x 600 panel, the derived numbers of
// every graphics mode, and what the smallest mode leaves out.
#include "screen/box_layout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "screen_fixture.h"
#include "state/key_codes.h"

namespace {

// One expected key box. The same row gives its place twice, relative to the parent and on the
// screen, so a slip in either the table or the position function shows up.
struct KeyBoxCase {
    // The parent is the index of the group box from whose corner x and y are counted, so moving a
    // group moves its keys on the screen without changing their own x and y.
    int box, parent;
    // The caption need not name the key: box 72 shows a plus and an arrow but stands for 'V', and
    // box 46 shows "x" but stands for Escape, while box 59 shows "x" and means it.
    const char* caption;
    int key, kind;
    // Width and height are the distance to the far frame line, so a box of w = 19 covers 20 pixel
    // columns and has 18 inside its frame.
    int x, y, w, h;
    // Parent corner plus own offset: box 47 lies at (25, 2) in group 13, whose corner is (364,
    // 448), which gives (389, 450).
    int screen_x, screen_y;
};

// Every key box of graphics mode 4 as the panel is meant to be.
constexpr KeyBoxCase MODE4_KEY_BOXES[] = {
    {21, 12, "+\x1E", KEY_UP, BOX_KEY_REPEAT, 2, 3, 19, 16, 366, 407},
    {22, 12, "-\x1F", KEY_DOWN, BOX_KEY_REPEAT, 2, 22, 19, 16, 366, 426},
    {23, 13, "+\x10", KEY_RIGHT, BOX_KEY_REPEAT, 2, 3, 19, 16, 366, 451},
    {24, 13, "-\x11", KEY_LEFT, BOX_KEY_REPEAT, 2, 22, 19, 16, 366, 470},
    {25, 14, "+D", 'D', BOX_KEY_REPEAT, 2, 3, 19, 16, 366, 495},
    {26, 14, "-d", 'd', BOX_KEY_REPEAT, 2, 22, 19, 16, 366, 514},
    {27, 15, "++", '+', BOX_KEY, 2, 3, 19, 16, 457, 407},
    {28, 15, "--", '-', BOX_KEY, 2, 22, 19, 16, 457, 426},
    {29, 16, "+W", 'W', BOX_KEY_REPEAT, 2, 3, 19, 16, 457, 451},
    {30, 16, "-w", 'w', BOX_KEY_REPEAT, 2, 22, 19, 16, 457, 470},
    {31, 17, "p", 'p', BOX_KEY_REPEAT, 2, 3, 19, 16, 457, 495},
    {32, 17, "P", 'P', BOX_KEY, 2, 22, 19, 16, 457, 514},
    {33, 18, "o", 'o', BOX_KEY, 2, 3, 19, 16, 548, 407},
    {34, 18, "i", 'i', BOX_KEY, 2, 22, 19, 16, 548, 426},
    {35, 19, "F1", KEY_F1, BOX_KEY, 2, 3, 19, 16, 548, 451},
    {36, 19, "F2", KEY_F2, BOX_KEY, 2, 22, 19, 16, 548, 470},
    {37, 19, "F3", KEY_F3, BOX_KEY, 35, 3, 19, 16, 581, 451},
    {38, 19, "F4", KEY_F4, BOX_KEY, 35, 22, 19, 16, 581, 470},
    {39, 19, "F5", KEY_F5, BOX_KEY, 68, 3, 19, 16, 614, 451},
    {40, 19, "T", 'T', BOX_KEY, 68, 22, 19, 16, 614, 470},
    {41, 20, " >", '>', BOX_KEY, 2, 3, 19, 16, 548, 495},
    {42, 20, "< ", '<', BOX_KEY, 2, 22, 19, 16, 548, 514},
    {43, 20, "&", '&', BOX_KEY, 35, 3, 19, 16, 581, 495},
    {44, 20, "f", 'f', BOX_KEY, 35, 22, 19, 16, 581, 514},
    {45, 20, "F", 'F', BOX_KEY, 68, 3, 19, 16, 614, 495},
    {46, 20, "x", KEY_ESC, BOX_KEY, 68, 22, 19, 16, 614, 514},
    {47, 13, "k", 'k', BOX_KEY, 25, 2, 17, 10, 389, 450},
    {48, 13, "u", 'u', BOX_KEY, 25, 30, 17, 10, 389, 478},
    {49, 13, "K", 'K', BOX_KEY, 46, 2, 17, 10, 410, 450},
    {50, 13, "z", 'z', BOX_KEY, 46, 30, 17, 10, 410, 478},
    {51, 13, "h", 'h', BOX_KEY, 67, 2, 16, 10, 431, 450},
    {52, 13, "g", 'g', BOX_KEY, 67, 30, 16, 10, 431, 478},
    {53, 15, "r", 'r', BOX_KEY_REPEAT, 25, 2, 17, 10, 480, 406},
    {54, 15, "R", 'R', BOX_KEY_REPEAT, 25, 30, 17, 10, 480, 434},
    {55, 15, "m", 'm', BOX_KEY_REPEAT, 46, 2, 17, 10, 501, 406},
    {56, 15, "M", 'M', BOX_KEY_REPEAT, 46, 30, 17, 10, 501, 434},
    {57, 15, "s", 's', BOX_KEY, 67, 2, 16, 10, 522, 406},
    {58, 15, "S", 'S', BOX_KEY, 67, 30, 16, 10, 522, 434},
    {59, 14, "x", 'x', BOX_KEY_REPEAT, 25, 2, 17, 10, 389, 494},
    {60, 14, "X", 'X', BOX_KEY_REPEAT, 25, 30, 17, 10, 389, 522},
    {61, 14, "y", 'y', BOX_KEY_REPEAT, 46, 2, 17, 10, 410, 494},
    {62, 14, "Y", 'Y', BOX_KEY_REPEAT, 46, 30, 17, 10, 410, 522},
    {63, 14, "z", 'z', BOX_KEY_REPEAT, 67, 2, 16, 10, 431, 494},
    {64, 14, "Z", 'Z', BOX_KEY_REPEAT, 67, 30, 16, 10, 431, 522},
    {65, 16, "n", 'n', BOX_KEY, 25, 2, 17, 10, 480, 450},
    {66, 16, "E", 'E', BOX_KEY, 25, 30, 17, 10, 480, 478},
    {67, 16, "j", 'j', BOX_KEY_REPEAT, 46, 2, 17, 10, 501, 450},
    {68, 16, "q", 'q', BOX_KEY, 46, 30, 17, 10, 501, 478},
    {69, 16, "J", 'J', BOX_KEY_REPEAT, 67, 2, 16, 10, 522, 450},
    {70, 16, "Q", 'Q', BOX_KEY, 67, 30, 16, 10, 522, 478},
    {72, 71, "+\x1E", 'V', BOX_KEY_REPEAT, 2, 3, 19, 16, 639, 407},
    {73, 71, "-\x1F", 'v', BOX_KEY_REPEAT, 2, 22, 19, 16, 639, 426},
    {74, 71, "=", '=', BOX_KEY, 76, 14, 10, 10, 713, 418},
    {75, 71, "H", 'H', BOX_KEY, 64, 14, 10, 10, 701, 418},
    {81, 80, " x", 'x', BOX_KEY, 2, 3, 19, 16, 366, 407},
    {82, 80, " d", 'd', BOX_KEY, 2, 22, 19, 16, 366, 426},
    {83, 80, " E", 'e', BOX_KEY, 2, 45, 19, 16, 366, 449},
    {84, 80, " y", 'y', BOX_KEY, 2, 64, 19, 16, 366, 468},
    {85, 80, " p", 'p', BOX_KEY, 2, 87, 19, 16, 366, 491},
    {86, 80, " P", 'P', BOX_KEY, 2, 106, 19, 16, 366, 510},
    {87, 80, " s", 's', BOX_KEY_REPEAT, 138, 3, 19, 16, 502, 407},
    {88, 80, " c", 'c', BOX_KEY, 138, 22, 19, 16, 502, 426},
    {89, 80, "+\x10", KEY_RIGHT, BOX_KEY_REPEAT, 138, 45, 19, 16, 502, 449},
    {90, 80, "-\x11", KEY_LEFT, BOX_KEY_REPEAT, 162, 45, 19, 16, 526, 449},
    {91, 80, " y", 'Y', BOX_KEY, 138, 64, 19, 16, 502, 468},
    {92, 80, " x", 'X', BOX_KEY, 162, 64, 19, 16, 526, 468},
    {93, 80, "Ok", 'o', BOX_KEY, 138, 87, 19, 16, 502, 491},
    {94, 80, "xy", '&', BOX_KEY, 162, 87, 19, 16, 526, 491},
};

using BoxLayoutTest = ScreenTest;

// Walks the expected rows and checks three sources against them: the laid-out box table, the
// constant key map and the computed screen position. A change of layout in mode 4 needs the
// matching rows changed too.
TEST_F(BoxLayoutTest, Mode4KeyBoxesMatchTheirTable) {
    const SimulationState& s = panel(4);
    for (const KeyBoxCase& c : MODE4_KEY_BOXES) {
        SCOPED_TRACE("box " + std::to_string(c.box));
        const Box& b = s.panel.box_table[c.box];
        EXPECT_EQ(b.parent, c.parent);
        EXPECT_STREQ(b.labels[0].text, c.caption);
        EXPECT_EQ(b.label_count, 1);
        EXPECT_EQ(BOX_KEY_MAP[c.box], c.key);
        EXPECT_EQ(b.kind, c.kind);
        EXPECT_EQ(b.x, c.x);
        EXPECT_EQ(b.y, c.y);
        EXPECT_EQ(b.w, c.w);
        EXPECT_EQ(b.h, c.h);
        const ScreenPoint p = box_screen_position(s, c.box);
        EXPECT_EQ(p.x, c.screen_x);
        EXPECT_EQ(p.y, c.screen_y);
    }
}

// The main grid is filled column by column, three boxes to a column, and its boxes have no parent,
// so their x and y are already screen positions.
TEST_F(BoxLayoutTest, Mode4MainGridAndBoxesWithoutKeys) {
    const SimulationState& s = panel(4);
    // Columns are 91 apart and rows 44, which is the box size of 89 by 42 plus 2.
    constexpr int COLUMNS[7] = {0, 91, 182, 273, 364, 455, 546};
    constexpr int ROWS[3] = {404, 448, 492};
    for (int i = 0; i <= 20; ++i) {
        SCOPED_TRACE("box " + std::to_string(i));
        const Box& b = s.panel.box_table[i];
        // Box 13 gives 13 / 3 = 4 and 13 % 3 = 1, so it stands at (364, 448).
        EXPECT_EQ(b.x, COLUMNS[i / 3]);
        EXPECT_EQ(b.y, ROWS[i % 3]);
        EXPECT_EQ(b.w, 89);
        EXPECT_EQ(b.h, 42);
        EXPECT_EQ(b.parent, -1);
        // The first twelve boxes are waves with the keys 0 to 9, a and b; the nine after them are
        // groups, which answer to no key themselves and so map to -1.
        EXPECT_EQ(b.kind, i < 12 ? BOX_WAVE : BOX_GROUP);
        EXPECT_EQ(BOX_KEY_MAP[i], i < 12 ? "0123456789ab"[i] : -1);
    }
    for (int i : {71, 76, 77, 78, 79, 80}) EXPECT_EQ(BOX_KEY_MAP[i], -1) << "box " << i;
    // The unused indices between the two pop-up groups must stay all zero, without size or label.
    for (int i = 76; i <= 79; ++i) {
        const Box& b = s.panel.box_table[i];
        EXPECT_TRUE(b.w == 0 && b.h == 0 && b.x == 0 && b.y == 0 && b.label_count == 0) << "spare box " << i;
    }
}

// For a label followed by a read-out, the layout first uses x for the text and then advances it by
// 8 pixels a character, leaving x where the value starts. Thus "nhp=" starts at 25 and ends up at
// 25 + 32 = 57, while "pause" has no value after it and stays at 25.
TEST_F(BoxLayoutTest, CaptionsAndReadoutPositionsOfTheGroups) {
    const SimulationState& s = panel(4);
    struct CaptionCase {
        int box, label;
        const char* text;
        int x, y;  // after the layout: read-out groups moved past their text
    };
    // The expected x of "moothing:" is written as a sum: key column 138, key width 19, a gap of 2,
    // then nine characters of 8 pixels. The text itself is drawn at 159, as the picture test below
    // checks.
    constexpr CaptionCase CASES[] = {
        {12, 0, "v=", 41, 1},
        {12, 1, "c=", 41, 13},
        {12, 2, "b=", 41, 25},
        {13, 0, "or=", 49, 13},
        {14, 0, "dt=", 49, 13},
        {15, 0, "nhp=", 57, 13},
        {16, 0, "dly=", 57, 13},
        {17, 0, "pause", 25, 4},
        {17, 1, "move", 25, 23},
        {18, 0, " t=0", 25, 4},
        {18, 1, "t=v=or=0", 25, 23},
        {71, 0, "v=", 41, 1},
        {71, 1, "c=", 41, 13},
        {71, 2, "b=", 41, 25},
        {80, 4, "moothing:", 138 + 19 + 2 + 72, 5},
        {80, 9, " Wave drawing", 136, 110},
        {80, 2, "xit", 23, 47},
    };
    for (const CaptionCase& c : CASES) {
        SCOPED_TRACE("box " + std::to_string(c.box) + " label " + std::to_string(c.label));
        const BoxLabel& l = s.panel.box_table[c.box].labels[c.label];
        EXPECT_STREQ(l.text, c.text);
        EXPECT_EQ(l.x, c.x);
        EXPECT_EQ(l.y, c.y);
    }
    // Box 71 stands one column to the right of the last main column: 546 + 91 = 637.
    EXPECT_EQ(s.panel.box_table[71].x, 637);
    EXPECT_EQ(s.panel.box_table[80].label_count, 12);
    EXPECT_EQ(s.panel.box_table[19].label_count, 1);
    EXPECT_EQ(s.panel.box_table[19].labels[0].text[0], '\0');
}

// The numbers expected for one graphics mode. Each is read back from a few representative boxes,
// not from all that share it.
struct ModeNumbers {
    int mode;
    // Size of a main box and the y of the top row of the grid.
    int w, h, y;
    // Size of a large key and the y of its upper and lower row within the group. The lower row is
    // twice the upper offset plus the key height: 3 + 16 + 3 = 22 in mode 4, 4 + 18 + 4 = 26 in
    // mode 3.
    int kw, kh, ya, yb;
    int col[3];
    // The small keys start 4 pixels past the first large key, 2 + 19 + 4 = 25 in mode 4, and
    // follow each other at their width plus 4, giving 46 and 67.
    int small_col[3];
    int small_row[2];
    // The third small column is one pixel narrower than the other two, hence its own width.
    int small_w, small_w3, small_h;
    // Seven column steps: 7 * (35 + 2) = 259 in mode 0, 7 * (100 + 2) = 714 in mode 3.
    int box71_x;
    // Box 80 covers three columns and three rows without the last gap: 3 * 91 - 1 = 272 by 3 * 44
    // - 1 = 131 in mode 4.
    int box80_w, box80_h;
    int caption_column;
};

// Modes 1, 2 and 4 share all numbers except the y of the grid.
constexpr ModeNumbers MODE_NUMBERS[] = {
    {0, 35, 5, 177, 9, 3, 0, 3, {2, 13, 24}, {15, 26, 37}, {-1, 7}, 7, 6, 1, 259, 110, 20, 15},
    {1, 89, 42, 347, 19, 16, 3, 22, {2, 35, 68}, {25, 46, 67}, {2, 30}, 17, 16, 10, 637, 272, 131, 25},
    {2, 89, 42, 300, 19, 16, 3, 22, {2, 35, 68}, {25, 46, 67}, {2, 30}, 17, 16, 10, 637, 272, 131, 25},
    {3, 100, 50, 404, 22, 18, 4, 26, {2, 39, 76}, {28, 52, 76}, {3, 34}, 20, 19, 12, 714, 305, 155, 28},
    {4, 89, 42, 404, 19, 16, 3, 22, {2, 35, 68}, {25, 46, 67}, {2, 30}, 17, 16, 10, 637, 272, 131, 25},
};

TEST_F(BoxLayoutTest, DerivedNumbersOfEveryMode) {
    for (const ModeNumbers& m : MODE_NUMBERS) {
        SCOPED_TRACE("mode " + std::to_string(m.mode));
        const SimulationState& s = panel(m.mode);
        const Box* t = s.panel.box_table;
        EXPECT_EQ(t[12].w, m.w);
        EXPECT_EQ(t[12].h, m.h);
        EXPECT_EQ(t[0].y, m.y);
        EXPECT_EQ(t[20].y, m.y + 2 * (m.h + 2));
        EXPECT_EQ(t[21].w, m.kw);
        EXPECT_EQ(t[21].h, m.kh);
        EXPECT_EQ(t[21].y, m.ya);
        EXPECT_EQ(t[22].y, m.yb);
        for (int c = 0; c < 3; ++c) {
            // Indices step by two because a column holds an upper and a lower key: boxes 35, 37
            // and 39 are checked in the upper row here, 42, 44 and 46 in the lower row of the next
            // group below.
            EXPECT_EQ(t[35 + 2 * c].x, m.col[c]) << "key column " << c;
            EXPECT_EQ(t[41 + 2 * c + 1].x, m.col[c]) << "key column " << c;
            EXPECT_EQ(t[47 + 2 * c].x, m.small_col[c]) << "small column " << c;
            EXPECT_EQ(t[65 + 2 * c + 1].x, m.small_col[c]) << "small column " << c;
            EXPECT_EQ(t[47 + 2 * c].w, c < 2 ? m.small_w : m.small_w3) << "small column " << c;
        }
        EXPECT_EQ(t[53].y, m.small_row[0]);
        EXPECT_EQ(t[54].y, m.small_row[1]);
        EXPECT_EQ(t[59].h, m.small_h);
        EXPECT_EQ(t[71].x, m.box71_x);
        EXPECT_EQ(t[80].w, m.box80_w);
        EXPECT_EQ(t[80].h, m.box80_h);
        EXPECT_EQ(t[17].labels[0].x, m.caption_column);
        // Box 12 starts with the two characters "v=", so its x has moved 2 * 8 = 16 past the
        // column that the unmoved "pause" of box 17 still shows.
        EXPECT_EQ(t[12].labels[0].x, m.caption_column + 16);
    }
}

TEST_F(BoxLayoutTest, Mode0DrawsFramesOnly) {
    SimulationState& s = panel(0);
    // The offset is negative here, so the small key begins one line above its own group.
    EXPECT_EQ(s.panel.box_table[47].y, -1);
    EXPECT_EQ(box_screen_position(s, 47).y, s.panel.box_table[13].y - 1);
    // Key boxes 21..46: framed, inside plain in the background of their light (the
    // set-up lights P and F1), no caption.
    EXPECT_EQ(s.panel.box_state[32] + s.panel.box_state[35], 2);
    for (int i = 21; i <= 46; ++i) {
        const ScreenPoint p = box_screen_position(s, i);
        const Box& b = s.panel.box_table[i];
        EXPECT_EQ(GrPixelC(GrScreenContext(), p.x, p.y), s.colours.teal) << "box " << i;
        const GrColor inside = s.colours.key_bg_by_state[s.panel.box_state[i]];
        // Having all (9 - 1) * (3 - 1) = 16 inside pixels in the one background colour proves that
        // no caption pixel was drawn.
        EXPECT_EQ(count_colour(p.x + 1, p.y + 1, p.x + b.w - 1, p.y + b.h - 1, inside), (b.w - 1) * (b.h - 1))
            << "box " << i;
    }
    // Small keys: neither pictured nor framed. In this mode they overlap the frames
    // of their group and of the key boxes around, so look where only they would
    // draw: the upper row's left corner lies in the gap between two rows of main
    // boxes, and its picture would cover the group's top frame line.
    for (int i = 47; i <= 70; i += 2) {
        const ScreenPoint p = box_screen_position(s, i);
        const Box& b = s.panel.box_table[i];
        EXPECT_EQ(GrPixelC(GrScreenContext(), p.x, p.y), s.colours.navy) << "box " << i;
        EXPECT_EQ(count_colour(p.x + 1, p.y + 1, p.x + b.w - 1, p.y + 1, s.colours.dark_blue), 0)
            << "box " << i;
        // This line is the top frame of a main box and must be unbroken. The third small column
        // starts at 37, past the group's width of 35, so there it is the frame of the next group
        // that is looked at.
        EXPECT_EQ(count_colour(p.x + 1, p.y + 1, p.x + b.w - 1, p.y + 1, s.colours.teal), b.w - 1)
            << "box " << i;
    }
    // No group caption either: nothing grey between the key boxes of group 13.
    const Box& g = s.panel.box_table[13];
    // The large keys of the group reach from x = 2 to 11, so the count starts at 12, just right of
    // them.
    EXPECT_EQ(count_colour(g.x + 12, g.y + 1, g.x + g.w - 1, g.y + g.h - 1, s.colours.grey), 0);
    // The group pictures exist all the same.
    EXPECT_NE(s.screen.s2_group_image, nullptr);
    EXPECT_NE(s.screen.editor_group_image, nullptr);
}

// The pop-up groups are drawn into pictures of their own, so positions here count from the
// picture's corner, not the screen's. Each text is compared pixel by pixel with the same text
// rendered separately.
TEST_F(BoxLayoutTest, PopUpGroupPicturesHoldTheirKeysAndTexts) {
    SimulationState& s = panel(4);
    struct TextCase {
        bool editor;  // editor_group_image, else s2_group_image
        const char* text;
        int len;
        bool small_font;
        bool key;  // a key picture (grey on dark blue, cut to the key's inside)
        // For a key, x and y are the box corner plus 1 for the frame plus the caption offset: box
        // 72 gives 2 + 1 + 2 = 5 and 3 + 1 + 1 = 5. Of the 15 inside rows the caption skips one,
        // so 14 of the 16 font rows remain.
        int x, y, rows;
    };
    constexpr TextCase CASES[] = {
        {false, "v=", 2, false, false, 25, 1, 16},
        {false, "b=", 2, false, false, 25, 25, 16},
        {false, "+\x1E", 2, false, true, 5, 5, 14},  // box 72 at (2, 3), caption at (2, 1) inside
        {false, "=", 1, true, true, 78, 16, 8},      // box 74 at (76, 14), caption at (1, 1) inside
        {false, "H", 1, true, true, 66, 16, 8},
        {true, "wave,draw 2\xF8", 12, false, false, 23, 5, 16},
        {true, "xit", 3, false, false, 23, 47, 16},
        {true, "moothing:", 9, false, false, 159, 5, 16},
        {true, " Wave drawing", 13, false, false, 136, 110, 16},
        {true, " E", 2, false, true, 5, 47, 14},    // box 83 at (2, 45)
        {true, "Ok", 2, false, true, 141, 89, 14},  // box 93 at (138, 87)
    };
    for (const TextCase& c : CASES) {
        SCOPED_TRACE(std::string(c.editor ? "editor " : "s2 ") + c.text);
        const GrContext* image = c.editor ? s.screen.editor_group_image : s.screen.s2_group_image;
        // A missing picture ends the test here, before its pixels are read below.
        ASSERT_NE(image, nullptr);
        const GrTextOption opt{c.small_font ? &GrFont_PC8x8 : &GrFont_PC8x16, s.colours.grey,
                               c.key ? s.colours.dark_blue : s.colours.navy};
        const std::vector<GrColor> full = rendered_text(c.text, c.len, opt);
        const int w = 8 * c.len;
        // Pixels run row by row, so cutting off the end drops the bottom rows: "Ok" keeps 16 * 14
        // = 224 of its 256.
        const std::vector<GrColor> expected(full.begin(), full.begin() + w * c.rows);
        EXPECT_TRUE(context_rect(image, c.x, c.y, w, c.rows) == expected);
    }
    // Frames: the group's outline, and each key's.
    EXPECT_EQ(GrPixelC(s.screen.s2_group_image, 0, 0), s.colours.teal);
    EXPECT_EQ(GrPixelC(s.screen.s2_group_image, 89, 42), s.colours.teal);
    EXPECT_EQ(GrPixelC(s.screen.s2_group_image, 76 + 10, 14 + 10), s.colours.teal);
    // Unlike the other boxes, box 80 has its far frame line at size minus 1. That puts its right
    // edge at 364 + 271 = 635, level with the last main column, 546 + 89.
    EXPECT_EQ(GrPixelC(s.screen.editor_group_image, 271, 130), s.colours.teal);
    EXPECT_EQ(GrPixelC(s.screen.editor_group_image, 162 + 19, 87 + 16), s.colours.teal);
}

TEST_F(BoxLayoutTest, HiddenBoxesAreNotDrawn) {
    SimulationState& s = panel(4);
    for (int i : HIDDEN_BOXES) {
        EXPECT_TRUE(is_hidden_box(i));
        const ScreenPoint p = box_screen_position(s, i);
        const Box& b = s.panel.box_table[i];
        // Drawn keys have a dark blue ground, so finding none of it inside the box shows that no
        // key picture was put there.
        EXPECT_EQ(count_colour(p.x + 1, p.y + 1, p.x + b.w - 1, p.y + b.h - 1, s.colours.dark_blue), 0)
            << "box " << i;
    }
    for (int i : {21, 50, 62, 65, 67, 69}) EXPECT_FALSE(is_hidden_box(i)) << "box " << i;
}

}  // namespace
