// No heap allocation per frame: after a warm-up pass, a thousand passes of each
// show in the 1024 x 768 and 800 x 600 modes, with two systems and with the
// third one, clocks placed, must not allocate at all. This binary replaces the
// global operator new and delete to count the calls.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <ostream>

#include "harness/session_runner.h"
#include "state/key_codes.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

void* allocate(std::size_t size) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* allocate_aligned(std::size_t size, std::align_val_t align) {
    if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    const std::size_t a = static_cast<std::size_t>(align);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept { return operator new(size, t); }
void* operator new(std::size_t size, std::align_val_t a) { return allocate_aligned(size, a); }
void* operator new[](std::size_t size, std::align_val_t a) { return allocate_aligned(size, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

constexpr int PASSES_PER_SHOW = 1000;

struct AllocCase {
    const char* name;
    int mode_key;
    bool third_system;
};

// Cases are listed by name.
void PrintTo(const AllocCase& c, std::ostream* os) { *os << c.name; }

class FrameAllocations : public ::testing::TestWithParam<AllocCase> {};

// Keys one at a time, each taken by its own passes.
void press(SessionRunner& run, int key) {
    run.headless().push_key(key);
    run.drain();
    run.passes(1);
}

// The count is real: the replacement is the one in use (a sanitizer's own
// operator new would leave it at zero whatever the frames do).
TEST(FrameAllocationCounter, CountsWhatIsAllocated) {
    allocations = 0;
    counting = true;
    void* p = ::operator new(64);
    counting = false;
    ::operator delete(p);
    EXPECT_EQ(allocations.load(), 1);
}

TEST_P(FrameAllocations, NoneInAThousandPassesOfEachShow) {
    const AllocCase& c = GetParam();
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    SimulationState& s = run.state();
    press(run, KEY_SPACE);
    for (int i = 0; i < 2000 && (s.demo.enabled || s.demo.intro_active); ++i) run.passes(1);
    ASSERT_FALSE(s.demo.enabled || s.demo.intro_active) << c.name;
    press(run, c.mode_key);
    ASSERT_EQ(s.selection.graphics_mode, c.mode_key - KEY_F1) << c.name;
    // The introduction script leaves its own arrangement: set the one wanted.
    if (s.motion.third_system_on != (c.third_system ? 1 : 0)) press(run, 'T');
    ASSERT_EQ(s.motion.third_system_on, c.third_system ? 1 : 0) << c.name;
    if (!s.s0.visible) press(run, 's');
    if (!s.s1.visible) press(run, 'S');
    ASSERT_TRUE(s.s0.visible && s.s1.visible) << c.name;
    if (s.clocks.count == 0) press(run, 'K');
    ASSERT_GT(s.clocks.count, 0) << c.name;
    while (s.selection.show_type != 0) press(run, 'L');

    for (int show = 0; show < SHOW_COUNT; ++show) {
        ASSERT_EQ(s.selection.show_type, show) << c.name;
        run.passes(1);  // warm-up
        allocations = 0;
        counting = true;
        const int done = run.passes(PASSES_PER_SHOW);
        counting = false;
        EXPECT_EQ(done, PASSES_PER_SHOW) << c.name << ", show " << show;
        EXPECT_EQ(allocations.load(), 0) << c.name << ", show " << show + 1 << "/7";
        press(run, 'L');
    }
}

const AllocCase ALLOC_CASES[] = {
    {"Mode3_TwoSystems", KEY_F4, false},
    {"Mode3_ThirdSystem", KEY_F4, true},
    {"Mode4_TwoSystems", KEY_F5, false},
    {"Mode4_ThirdSystem", KEY_F5, true},
};

INSTANTIATE_TEST_SUITE_P(Shows, FrameAllocations, ::testing::ValuesIn(ALLOC_CASES),
                         [](const ::testing::TestParamInfo<AllocCase>& info) { return info.param.name; });

}  // namespace
