/*
 * Turns the key in s.input.key into a command call by walking a fixed table of keys and functions
 * from top to bottom. The commands share the simulation state, so one hands over to another by
 * writing a new key there, which the rest of the same walk picks up. Table order is therefore part
 * of the behaviour. A key without a row runs nothing.
 */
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

// A command gets only the state. Where several keys share one function, as twelve do with
// choose_wave, it has to learn from the state which of them was pressed.
struct Command {
    int key;
    CommandFn run;
};

void scroll_help_up(SimulationState& s) { scroll_and_mark_help_text(s, s.selection.graphics_mode, -1); }
void scroll_help_down(SimulationState& s) { scroll_and_mark_help_text(s, s.selection.graphics_mode, +1); }

// The order in which current_key is compared. A command may replace current_key;
// every replacement points to a later entry (i, B -> T; F4, F5 -> T; N -> F), so a
// single forward pass runs both commands.
constexpr Command COMMAND_ORDER[] = {
    {',', toggle_s0_central_wave},
    {';', toggle_s1_central_wave},
    {':', toggle_s2_central_wave},
    {'W', longer_frame_delay},
    {'w', shorter_frame_delay},
    {'D', larger_time_step},
    {'d', smaller_time_step},
    {'c', cycle_background_colour},
    {'C', switch_moving_string_colour},
    {'u', show_or_hide_unit_numbers},
    {'z', count_units_from_red_point},
    {'g', toggle_view_follows_s1},
    {KEY_UP, increase_s1_velocity},
    {KEY_DOWN, decrease_s1_velocity},
    {'V', increase_s2_velocity},
    {'v', decrease_s2_velocity},
    {'o', line_up_time_origins},
    {'p', freeze_or_single_step},
    {'P', unfreeze},
    {'i', reset_motion_and_view},
    {'k', add_or_remove_clock_at_red_point},
    {'K', remove_clocks_or_place_clock_set},
    {'h', show_or_hide_clock_times},
    {KEY_RIGHT, move_red_point_right},
    {KEY_LEFT, move_red_point_left},
    {'0', choose_wave},
    {'1', choose_wave},
    {'2', choose_wave},
    {'3', choose_wave},
    {'4', choose_wave},
    {'5', choose_wave},
    {'6', choose_wave},
    {'7', choose_wave},
    {'8', choose_wave},
    {'9', choose_wave},
    {'a', choose_wave},
    {'b', choose_wave},
    {'>', show_forward_component_only},
    {'<', show_backward_component_only},
    {'&', show_both_components},
    {'+', more_half_periods_or_nodes},
    {'-', fewer_half_periods_or_nodes},
    {'r', move_picture_left},
    {'R', move_picture_right},
    {'m', wider_axis_spacing},
    {'M', narrower_axis_spacing},
    {'s', show_or_hide_s0},
    {'S', show_or_hide_s1},
    {'f', open_wave_editor},
    {KEY_F1, switch_graphics_mode},
    {KEY_F2, switch_graphics_mode},
    {KEY_F3, switch_graphics_mode},
    {KEY_F4, switch_graphics_mode},
    {KEY_F5, switch_graphics_mode},
    {'L', next_show},
    {'N', back_to_first_wave_set},
    {'F', switch_wave_set},
    {'B', back_to_two_systems},
    {'T', add_or_remove_third_system},
    {'=', copy_s1_motion_to_s2},
    {'H', show_or_hide_s2},
    {'x', smaller_x_amplitude_or_wave_number},
    {'X', larger_x_amplitude_or_wave_number},
    {'y', smaller_y_amplitude},
    {'Y', larger_y_amplitude},
    {'n', toggle_plane_wave},
    {'J', larger_plane_wave_angle},
    {'j', smaller_plane_wave_angle},
    {'A', start_automatic_show},
    {'I', back_to_first_show},
    {KEY_PGDN, scroll_help_down},
    {KEY_PGUP, scroll_help_up},
    {KEY_ESC, open_exit_prompt},
};
// Callers see only the length in the header, so a row added or removed here without changing that
// number stops the build.
static_assert(sizeof COMMAND_ORDER / sizeof COMMAND_ORDER[0] == COMMAND_ORDER_LENGTH);

}  // namespace

// The index is used unchecked, so it must stay below COMMAND_ORDER_LENGTH and not be negative.
int command_order_key(int i) { return COMMAND_ORDER[i].key; }

void dispatch_key(SimulationState& s) {
    // There is no break after a match, and the key is read afresh for each row: once N has put F
    // in its place, the later F row still runs. A replacement naming an earlier row would be
    // passed over.
    for (const Command& c : COMMAND_ORDER)
        if (c.key == s.input.key) c.run(s);
}
