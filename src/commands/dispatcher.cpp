#include "commands/dispatcher.h"

#include "commands/clock_commands.h"
#include "commands/exit_prompt.h"
#include "commands/show_commands.h"
#include "commands/speed_commands.h"
#include "commands/system_commands.h"
#include "commands/time_commands.h"
#include "commands/wave_commands.h"
#include "screen/help_text.h"
#include "state/key_codes.h"

namespace {

using CommandFn = void (*)(SimulationState&);

struct Command {
    int key;
    CommandFn run;
};

void help_up(SimulationState& s) { draw_help_text(s, s.graphics_mode, -1); }
void help_down(SimulationState& s) { draw_help_text(s, s.graphics_mode, +1); }
void exit_command(SimulationState& s) { confirm_exit(s); }

// The order in which current_key is compared. A command may replace current_key;
// every replacement points to a later entry (i, B -> T; F4, F5 -> T; N -> F), so a
// single forward pass runs both commands.
constexpr Command COMMAND_ORDER[] = {
    {',', cmd_comma},
    {';', cmd_semicolon},
    {':', cmd_colon},
    {'W', cmd_W},
    {'w', cmd_w},
    {'D', cmd_D},
    {'d', cmd_d},
    {'c', cmd_c},
    {'C', cmd_C},
    {'u', cmd_u},
    {'z', cmd_z},
    {'g', cmd_g},
    {KEY_UP, cmd_up},
    {KEY_DOWN, cmd_down},
    {'V', cmd_V},
    {'v', cmd_v},
    {'o', cmd_o},
    {'p', cmd_p},
    {'P', cmd_P},
    {'i', cmd_i},
    {'k', cmd_k},
    {'K', cmd_K},
    {'h', cmd_h},
    {KEY_RIGHT, cmd_right},
    {KEY_LEFT, cmd_left},
    {'0', cmd_wave_key},
    {'1', cmd_wave_key},
    {'2', cmd_wave_key},
    {'3', cmd_wave_key},
    {'4', cmd_wave_key},
    {'5', cmd_wave_key},
    {'6', cmd_wave_key},
    {'7', cmd_wave_key},
    {'8', cmd_wave_key},
    {'9', cmd_wave_key},
    {'a', cmd_wave_key},
    {'b', cmd_wave_key},
    {'>', cmd_forward_only},
    {'<', cmd_backward_only},
    {'&', cmd_both_components},
    {'+', cmd_plus},
    {'-', cmd_minus},
    {'r', cmd_r},
    {'R', cmd_R},
    {'m', cmd_m},
    {'M', cmd_M},
    {'s', cmd_s},
    {'S', cmd_S},
    {'f', cmd_f},
    {KEY_F1, cmd_mode_key},
    {KEY_F2, cmd_mode_key},
    {KEY_F3, cmd_mode_key},
    {KEY_F4, cmd_mode_key},
    {KEY_F5, cmd_mode_key},
    {'L', cmd_L},
    {'N', cmd_N},
    {'F', cmd_F},
    {'B', cmd_B},
    {'T', cmd_T},
    {'=', cmd_equals},
    {'H', cmd_H},
    {'x', cmd_x},
    {'X', cmd_X},
    {'y', cmd_y},
    {'Y', cmd_Y},
    {'n', cmd_n},
    {'J', cmd_J},
    {'j', cmd_j},
    {'A', cmd_A},
    {'I', cmd_I},
    {KEY_PGDN, help_down},
    {KEY_PGUP, help_up},
    {KEY_ESC, exit_command},
};
static_assert(sizeof COMMAND_ORDER / sizeof COMMAND_ORDER[0] == COMMAND_ORDER_LENGTH);

}  // namespace

int command_order_key(int i) { return COMMAND_ORDER[i].key; }

bool dispatch_key(SimulationState& s) {
    for (const Command& c : COMMAND_ORDER) {
        if (c.key != s.current_key) continue;
        c.run(s);
        // The prompt leaves ESC in place only when the exit was confirmed.
        if (c.key == KEY_ESC && s.current_key == KEY_ESC) return true;
    }
    return false;
}
