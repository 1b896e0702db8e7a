// The two recorded scripts. The automatic show is two passes of one 147-step
// cycle that differ in their first four steps and in their last (F5 or F4), so the
// program alternates between the 800 x 600 and 1024 x 768 modes.
#include <array>

#include "core/demo_player.h"
#include "state/key_codes.h"

namespace {

constexpr int CYCLE = DEMO_CYCLE_STEPS;

// Positions 0..146, ten a group as the comments number them; the formatter
// would put every step on a line of its own.
// clang-format off
constexpr DemoStep CYCLE_STEPS[CYCLE] = {
    // 0-9
    {'p', 1, 0}, {'N', 1, 0}, {'I', 1, 0}, {'i', 1, 0}, {'T', 1, 0}, {'m', 12, 0}, {'2', 1, 0}, {'K', 1, 0},
    {'1', 1, 0}, {KEY_RIGHT, 40, 0},
    // 10-19
    {'z', 1, 0}, {KEY_UP, 51, 0}, {'o', 1, 0}, {'=', 1, 0}, {'V', 200, 0}, {'P', 1, 3}, {'3', 1, 1},
    {'2', 1, 1}, {'>', 1, 1}, {'<', 1, 1},
    // 20-29
    {'&', 1, 0}, {'b', 1, 1}, {'F', 1, 1}, {'N', 1, 0}, {'L', 1, 0}, {'i', 1, 0}, {'p', 1, 0}, {'T', 1, 0},
    {'m', 12, 0}, {'2', 1, 0},
    // 30-39
    {'K', 1, 0}, {'0', 1, 0}, {KEY_RIGHT, 0, 0}, {'z', 1, 0}, {KEY_UP, 51, 0}, {'o', 1, 0}, {'=', 1, 0},
    {'V', 200, 0}, {'P', 1, 1}, {'>', 1, 1},
    // 40-49
    {'<', 1, 1}, {'&', 1, 3}, {'3', 1, 1}, {'2', 1, 1}, {'b', 1, 1}, {'F', 1, 0}, {'4', 1, 1}, {'a', 1, 1},
    {'9', 1, 1}, {'3', 1, 1},
    // 50-59
    {'L', 1, 0}, {'b', 1, 0}, {'N', 1, 0}, {'-', 1, 0}, {'K', 1, 0}, {'K', 1, 5}, {'g', 1, 5}, {'g', 1, 0},
    {'n', 1, 3}, {'N', 1, 3},
    // 60-69
    {';', 1, 5}, {'n', 1, 0}, {'K', 1, 5}, {'+', 1, 0}, {'L', 1, 0}, {'-', 1, 0}, {'x', 190, 0}, {'X', 5, 0},
    {'K', 1, 0}, {'y', 281, 0},
    // 70-79
    {'Y', 60, 0}, {'K', 1, 0}, {'b', 1, 0}, {'N', 1, 5}, {'n', 1, 0}, {'N', 1, 0}, {'-', 1, 5}, {';', 1, 5},
    {'+', 1, 0}, {'n', 1, 0},
    // 80-89
    {'K', 1, 5}, {'+', 1, 0}, {'K', 1, 0}, {'L', 1, 0}, {'b', 1, 0}, {'-', 1, 0}, {'g', 1, 5}, {'n', 1, 3},
    {'g', 1, 3}, {';', 1, 5},
    // 90-99
    {'n', 1, 0}, {'K', 1, 5}, {'K', 1, 0}, {'+', 1, 0}, {'L', 1, 0}, {'3', 1, 0}, {'-', 1, 5}, {'+', 1, 0},
    {'N', 1, 0}, {'n', 1, 0},
    // 100-109
    {'5', 1, 3}, {';', 1, 0}, {'n', 1, 0}, {'s', 1, 5}, {'S', 1, 0}, {'n', 1, 0}, {'+', 0, 0}, {'4', 1, 3},
    {'j', 62, 5}, {'8', 1, 5},
    // 110-119
    {'J', 60, 5}, {'s', 1, 5}, {'1', 1, 5}, {'n', 1, 0}, {'T', 1, 0}, {'S', 1, 0}, {'7', 1, 5}, {'>', 1, 5},
    {'<', 1, 5}, {'&', 1, 5},
    // 120-129
    {'L', 1, 0}, {'0', 1, 0}, {'T', 1, 8}, {'>', 1, 5}, {'&', 1, 3}, {'n', 1, 0}, {'5', 1, 3}, {';', 1, 0},
    {'n', 1, 0}, {'s', 1, 5},
    // 130-139
    {'S', 1, 0}, {'n', 1, 0}, {'+', 0, 0}, {'4', 1, 3}, {'j', 62, 5}, {'7', 1, 5}, {'J', 60, 5}, {'s', 1, 5},
    {'1', 1, 5}, {'n', 1, 0},
    // 140-146
    {'T', 1, 0}, {'S', 1, 0}, {'7', 1, 5}, {'>', 1, 5}, {'<', 1, 5}, {'&', 1, 5}, {KEY_F5, 1, 0},
};
// clang-format on

constexpr std::array<DemoStep, DEMO_SCRIPT_LENGTH> make_demo_script() {
    std::array<DemoStep, DEMO_SCRIPT_LENGTH> script{};
    for (int i = 0; i < CYCLE; ++i) script[i] = script[i + CYCLE] = CYCLE_STEPS[i];
    // The second pass starts N, I, i, p where the first starts p, N, I, i ...
    script[CYCLE + 0] = {'N', 1, 0};
    script[CYCLE + 1] = {'I', 1, 0};
    script[CYCLE + 2] = {'i', 1, 0};
    script[CYCLE + 3] = {'p', 1, 0};
    // ... and ends in the 1024 x 768 mode.
    script[DEMO_SCRIPT_LENGTH - 1] = {KEY_F4, 1, 0};
    return script;
}

constexpr std::array<DemoStep, DEMO_SCRIPT_LENGTH> DEMO_SCRIPT = make_demo_script();

constexpr DemoStep INTRO_SCRIPT[INTRO_SCRIPT_LENGTH] = {
    {'p', 1, 0}, {'I', 1, 0},  {'N', 1, 0},   {'&', 1, 0}, {'i', 1, 0}, {'T', 1, 0},
    {'L', 1, 0}, {'m', 12, 0}, {'2', 1, 0},   {'K', 1, 0}, {'1', 1, 0}, {KEY_UP, 51, 0},
    {'o', 1, 0}, {'=', 1, 0},  {'V', 200, 0}, {'P', 1, 0},
};

}  // namespace

const DemoStep& demo_step_at(int position) { return DEMO_SCRIPT[position]; }
const DemoStep& intro_step_at(int position) { return INTRO_SCRIPT[position]; }
double demo_wait_at(int position) { return DEMO_SCRIPT[position].wait_s; }
