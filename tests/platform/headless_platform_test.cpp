/*
 * Runs scripts against HeadlessPlatform and reads back what a program would see. Input calls queue
 * events, and each poll takes at most one, applies the pointer and button state that goes with it
 * and moves a virtual clock by the poll cost. Later polls depend on that state, so the order of
 * calls within a test matters. Further tests cover the close request, the stored copy of a
 * presented picture, window sizes and a long queue.
 */
#include "platform/headless_platform.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

constexpr int PIC_W = 320, PIC_H = 200;

class HeadlessPlatformTest : public ::testing::Test {
  protected:
    // A fatal failure here keeps the test body from running, so no test works on a platform
    // without a window.
    void SetUp() override { ASSERT_TRUE(p.set_window(PIC_W, PIC_H, "test")); }
    // Drops the result of poll on purpose: an empty poll still fills in the event, with flags 0
    // and the current pointer and buttons, and tests use that to look at the tracked state.
    InputEvent take() {
        InputEvent ev;
        p.poll(ev);
        return ev;
    }
    HeadlessPlatform p;
};

struct Expected {
    int flags, x, y, buttons, key;
};

void expect_event(const InputEvent& ev, const Expected& want, const char* name) {
    EXPECT_EQ(ev.flags, want.flags) << name;
    EXPECT_EQ(ev.x, want.x) << name;
    EXPECT_EQ(ev.y, want.y) << name;
    EXPECT_EQ(ev.buttons, want.buttons) << name;
    // key counts only for a key press; for other events the value in the wanted row is not
    // compared.
    if (want.flags & EV_KEYPRESS) {
        EXPECT_EQ(ev.key, want.key) << name;
    }
}

TEST_F(HeadlessPlatformTest, EventsLeaveInOrderWithThePointerAndButtonsOfTheirMoment) {
    p.push_key(KEY_F2);
    p.mouse_move(10, 20);
    p.mouse_press(BUTTON_LEFT, 11, 21);
    // One call gives two key events, since the text is split into characters: the two-byte e acute
    // becomes 0x82, then '&' follows.
    p.push_text("\xC3\xA9&");
    p.mouse_press(BUTTON_RIGHT, 12, 22);
    p.mouse_release(BUTTON_LEFT, 13, 23);
    p.mouse_press(0x40, 1, 1);  // no such button: ignored
    const Expected want[] = {
        {EV_KEYPRESS, PIC_W / 2, PIC_H / 2, 0, KEY_F2},  // before any move: the middle of the picture
        {EV_MOTION, 10, 20, 0, 0},
        {EV_LEFT_DOWN, 11, 21, BUTTON_LEFT, 0},
        {EV_KEYPRESS, 11, 21, BUTTON_LEFT, 0x82},
        {EV_KEYPRESS, 11, 21, BUTTON_LEFT, '&'},
        {EV_RIGHT_DOWN, 12, 22, BUTTON_LEFT | BUTTON_RIGHT, 0},
        {EV_LEFT_UP, 13, 23, BUTTON_RIGHT, 0},
    };
    int i = 0;
    // buttons is the state after the event: the left press already shows BUTTON_LEFT, and the left
    // release leaves only BUTTON_RIGHT.
    for (const Expected& w : want) {
        InputEvent ev;
        const std::string name = "event " + std::to_string(i++);
        EXPECT_TRUE(p.poll(ev)) << name;
        expect_event(ev, w, name.c_str());
    }
    // Nothing queued: flags 0 with the pointer and the button still held, and it stays so.
    for (int round = 0; round < 2; ++round) {
        InputEvent ev;
        EXPECT_FALSE(p.poll(ev));
        expect_event(ev, {0, 13, 23, BUTTON_RIGHT, 0}, "empty poll");
    }
}

TEST_F(HeadlessPlatformTest, RawEventsAreDeliveredAsGivenAndBecomeThePointer) {
    InputEvent raw;
    raw.flags = EV_MOTION | EV_LEFT_DOWN;
    raw.x = 30;
    raw.y = 40;
    raw.buttons = BUTTON_LEFT | BUTTON_MIDDLE;
    raw.kbstat = KBSTAT_CTRL;
    // A raw event may carry several flags at once and is not split up. The empty poll below shows
    // that its position and buttons were taken over as the tracked state.
    p.push_event(raw);
    const InputEvent ev = take();
    expect_event(ev, {EV_MOTION | EV_LEFT_DOWN, 30, 40, BUTTON_LEFT | BUTTON_MIDDLE, 0}, "raw");
    EXPECT_EQ(ev.kbstat, KBSTAT_CTRL);
    expect_event(take(), {0, 30, 40, BUTTON_LEFT | BUTTON_MIDDLE, 0}, "empty after raw");
}

TEST_F(HeadlessPlatformTest, PositionsAreClampedToTheLimitsInForceWhenTaken) {
    struct Case {
        const char* name;
        int x, y, want_x, want_y;
    };
    const Case cases[] = {
        {"inside", 150, 100, 150, 100},        {"left of", 10, 100, 100, 100},
        {"right of", 300, 100, 200, 100},      {"above", 150, 0, 150, 50},
        {"below right", 999, 999, 200, 150},   {"far negative", -5000, -1, 100, 50},
        {"on the corner", 200, 150, 200, 150},
    };
    // Gives x 100..200 and y 50..150, both ends included.
    p.set_mouse_limits(200, 150, 100, 50);  // corners in either order
    EXPECT_EQ(p.mouse_limits().x1, 100);
    EXPECT_EQ(p.mouse_limits().y2, 150);
    for (const Case& c : cases) {
        p.mouse_move(c.x, c.y);
        expect_event(take(), {EV_MOTION, c.want_x, c.want_y, 0, 0}, c.name);
        // The second, empty poll proves that the tracked pointer was clamped too, and not just the
        // event handed out.
        expect_event(take(), {0, c.want_x, c.want_y, 0, 0}, c.name);
    }
    // Narrower limits clamp the tracked pointer at once; limits beyond the picture are cut to it.
    p.set_mouse_limits(0, 0, 120, 80);
    // The last case left the pointer at (200, 150), so the new limits pull it to (120, 80) without
    // any move.
    expect_event(take(), {0, 120, 80, 0, 0}, "limits changed");
    p.set_mouse_limits(-50, -50, 5000, 5000);
    p.mouse_move(9999, -9999);
    expect_event(take(), {EV_MOTION, PIC_W - 1, 0, 0, 0}, "limits cut to the picture");
    // A new window size frees the pointer to the whole new picture.
    p.set_mouse_limits(10, 10, 20, 20);
    ASSERT_TRUE(p.set_window(640, 480, "bigger"));
    // Under the old limits of 10..20 this move would have ended at (20, 20).
    p.mouse_move(600, 400);
    expect_event(take(), {EV_MOTION, 600, 400, 0, 0}, "after set_window");
}

TEST(HeadlessClock, AdvancesOnlyBySleepsAndPollCost) {
    HeadlessPlatform p(5000);
    ASSERT_TRUE(p.set_window(100, 100, "clock"));
    EXPECT_EQ(p.clock_ms(), 5000u);
    p.sleep_ms(20);
    p.sleep_ms(-7);  // no effect
    EXPECT_EQ(p.clock_ms(), 5020u);
    p.set_poll_cost_ms(0.25);
    InputEvent ev;
    // Three polls add 0.75 ms, which shows in clock_us, while clock_ms drops the fraction and
    // stays at 5020 until the fourth poll completes the millisecond.
    for (int i = 0; i < 3; ++i) p.poll(ev);
    EXPECT_EQ(p.clock_us(), 5020750);
    EXPECT_EQ(p.clock_ms(), 5020u);
    p.poll(ev);
    EXPECT_EQ(p.clock_ms(), 5021u);
    // dtime counts from the previous event taken, not from empty polls.
    p.push_key('a');
    p.poll(ev);
    EXPECT_EQ(ev.dtime, 21);  // 5021.25 - 5000
    p.sleep_ms(100);
    p.poll(ev);
    EXPECT_EQ(ev.flags, 0);
    EXPECT_EQ(ev.dtime, 100);
    p.push_key('b');
    p.poll(ev);
    // 5121.75 - 5021.25 is 100.5, cut to 100. Had the empty poll before it restarted the count,
    // this would be 0.
    EXPECT_EQ(ev.dtime, 100);
    // Wall clock: fixed base plus the virtual clock in whole seconds.
    p.set_wall_base_seconds(1700000000);
    p.set_clock_ms(61999);
    // 61999 ms holds 61 whole seconds; the remaining 999 ms are dropped, not rounded up.
    EXPECT_EQ(p.wall_seconds(), 1700000061);
    // A nonsense cost is no cost.
    p.set_poll_cost_ms(-3);
    p.poll(ev);
    // Taken as given, a cost of -3 would have turned the clock back to 61996.
    EXPECT_EQ(p.clock_ms(), 61999u);
}

TEST(HeadlessClock, SameScriptSameResults) {
    auto run = [] {
        HeadlessPlatform p(123);
        p.set_window(320, 200, "replay");
        // A fraction of a millisecond per poll, so that the build-up of small costs has to repeat
        // exactly as well.
        p.set_poll_cost_ms(0.013);
        p.mouse_move(5, 5);
        p.push_key(KEY_UP);
        p.mouse_press(BUTTON_LEFT, 50, 60);
        std::vector<int> seen;
        // Only three events are queued, so most of these polls are empty and their pointer,
        // buttons and dtime are compared too. The sleeps fall at i = 0, 7, 14, 21, 28 and 35, 18
        // ms in all.
        for (int i = 0; i < 40; ++i) {
            InputEvent ev;
            p.poll(ev);
            if (i % 7 == 0) p.sleep_ms(3);
            for (int v : {ev.flags, ev.x, ev.y, ev.buttons, ev.key, ev.dtime}) seen.push_back(v);
        }
        seen.push_back(static_cast<int>(p.clock_us()));
        return seen;
    };
    EXPECT_EQ(run(), run());
}

TEST(HeadlessClose, FirstQueryArmsAndTwentySevenStays) {
    HeadlessPlatform armed;
    EXPECT_EQ(armed.close_requested(), 0);
    EXPECT_EQ(armed.close_requested(), 0);
    armed.request_close();
    // Asking does not use up the request: each later query gives KEY_ESC again.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(armed.close_requested(), KEY_ESC);
    EXPECT_FALSE(armed.closed_before_armed());

    // Before anyone asked, a real window would have ended the process here.
    HeadlessPlatform unarmed;
    unarmed.request_close();
    EXPECT_TRUE(unarmed.closed_before_armed());
    EXPECT_EQ(unarmed.close_requested(), KEY_ESC);
}

TEST(HeadlessPresent, KeepsACopyOfPictureAndPalette) {
    HeadlessPlatform p;
    ASSERT_TRUE(p.set_window(3, 2, "present"));
    // Rows of 3 indices in a buffer 5 bytes wide; the padding must not leak in.
    std::vector<uint8_t> pixels = {1, 2, 3, 99, 99, 4, 5, 6, 99, 99};
    Rgb palette[256] = {};
    palette[4] = {10, 20, 30};
    p.present(pixels.data(), 3, 2, 5, palette);
    // Changing the caller's buffers after present must not show in the stored picture or palette.
    pixels[0] = 77;
    palette[4] = {0, 0, 0};
    EXPECT_EQ(p.picture(), (std::vector<uint8_t>{1, 2, 3, 4, 5, 6}));
    // Column 0 of row 1 is byte 5 of the source, because rows there are 5 bytes apart; the stored
    // copy is packed to 3 per row.
    EXPECT_EQ(p.picture_index(0, 1), 4);
    // x = 3 is one past the last column, and outside the picture the answer is -1 instead of an
    // index.
    EXPECT_EQ(p.picture_index(3, 0), -1);
    EXPECT_EQ(p.palette()[4].g, 20);
    EXPECT_EQ(p.present_count(), 1);
    p.present(nullptr, 3, 2, 3, palette);        // nothing to show: ignored
    p.present(pixels.data(), 3, 2, 2, palette);  // pitch shorter than a row: ignored
    EXPECT_EQ(p.present_count(), 1);
}

TEST(HeadlessWindow, RejectsImpossibleSizesWithAMessage) {
    HeadlessPlatform p;
    for (auto [w, h] : {std::pair{0, 600}, std::pair{800, -1}, std::pair{100000, 10}}) {
        EXPECT_FALSE(p.set_window(w, h, "x")) << w << "x" << h;
        // rfind with position 0 can match only at the very start, so this tests for the prefix and
        // leaves the rest of the message open.
        EXPECT_EQ(p.error().rfind("kelpra: bad window size", 0), 0u) << p.error();
    }
    EXPECT_TRUE(p.set_window(800, 600, "KELPRA"));
    // A successful call clears the message left by the failed ones.
    EXPECT_EQ(p.error(), "");
    EXPECT_EQ(p.width(), 800);
    EXPECT_EQ(p.title(), "KELPRA");
}

TEST(HeadlessQueue, AScriptLongerThanTheQueueIsKeptWhole) {
    HeadlessPlatform p;
    p.set_window(100, 100, "long");
    constexpr int N = 5000;
    for (int i = 0; i < N; ++i) p.push_key(i);
    for (int i = 0; i < N; ++i) {
        InputEvent ev;
        // ASSERT stops at the first lost or misplaced key instead of reporting thousands of them.
        ASSERT_TRUE(p.poll(ev));
        ASSERT_EQ(ev.key, i);
    }
}

}  // namespace
}  // namespace platform
