/*
 * Holds the user's description of the keys as constant rows and hands them out as a read-only
 * view. The rows are text and flags only: adding one binds no key, since commands are reached
 * through the dispatcher's own table. Row order matters, because the writers in key_table_docs.cpp
 * filter the rows but keep their sequence. The same key may stand in several rows with different
 * handlers, as p, o, & and ESC do, so a key name alone does not identify a row.
 */
#include "commands/key_table.h"

namespace {

using enum KeyHandler;

// In the order the documents list them: leaving and the show, speeds, clocks and
// units, time and picture, waves, systems, modes, then the editor and the window.
constexpr KeyRow KEY_TABLE[] = {
    {"SPACE", "stop the automatic show (only SPACE does; other keys act while it goes on)", "", MAIN_LOOP,
     true},
    {"A", "start the automatic show again", "", DISPATCHER, true},
    {"] [", "while a lesson plays: the next step at once, or the step before", "", MAIN_LOOP, false},
    {"ESC", "leave: asks \"Exit ? (y/n)\"; y leaves, any other key goes on", "x, far right", DISPATCHER,
     true},
    {"Up Down", "speed of S1 up or down by 0.004 c, composed relativistically",
     "the arrows beside v=", DISPATCHER, true},
    {"V v", "the same for S2", "the arrows of the S2 group", DISPATCHER, true},
    {"=", "S2 takes S1's speed", "= of the S2 group", DISPATCHER, true},
    {"o", "all clocks to zero at the red point", "o (t=0)", DISPATCHER, true},
    {"i", "everything back to rest", "i (t=v=or=0)", DISPATCHER, true},
    {"Left Right", "move the red unit point", "the arrows beside or=", DISPATCHER, true},
    {"k", "put or take away a clock at the red point", "k", DISPATCHER, true},
    {"K", "take away all clocks, or put a set of clocks", "K", DISPATCHER, true},
    {"h", "clock times (orange) on or off", "h", DISPATCHER, false},
    {"u", "unit numbers (grey) on or off", "u", DISPATCHER, false},
    {"z", "count the units from the red point", "z", DISPATCHER, false},
    {"g", "the picture follows S1", "g", DISPATCHER, false},
    {"p", "freeze the picture; while frozen, one time step a press", "p (pause)", DISPATCHER, true},
    {"P", "move again", "P (move)", DISPATCHER, true},
    {"D d", "time step dt up or down", "+D -d beside dt=", DISPATCHER, false},
    {"W w", "delay between frames up or down (slower, faster)", "+W -w beside dly=", DISPATCHER, true},
    {"+ -", "more or fewer half-periods (nhp)", "++ -- beside nhp=", DISPATCHER, false},
    {"r R", "move the picture left or right", "r R", DISPATCHER, false},
    {"m M", "spacing of the systems on the screen, wider or narrower", "m M", DISPATCHER, false},
    {"c C", "background colour; colour of the moving strings", "", DISPATCHER, false},
    {"0 1 2 3 4 5 6 7 8 9 a b", "choose a wave (a right click on its lit box marks it with a star)",
     "the wave boxes", DISPATCHER, true},
    {"F", "the second set of waves, and back", "F", DISPATCHER, false},
    {"N", "back to the first set of waves (used by the automatic show)", "", DISPATCHER, false},
    {"> < &", "show the forward, the backward or both travelling components", "> < &", DISPATCHER, false},
    {"x X y Y", "amplitudes (compression wave: x X its frequency, y Y its amplitude)",
     "x X y Y beside dt=", DISPATCHER, false},
    {"f", "the wave editor: draw a wave of your own", "f", DISPATCHER, true},
    {"s S", "hide or show S0, S1", "s S", DISPATCHER, false},
    {"T", "the third system S2 on or off", "T", DISPATCHER, true},
    {"H", "while T is on, hide or show S2", "H of the S2 group", DISPATCHER, false},
    {"B", "hide the third system (used by the automatic show)", "", DISPATCHER, false},
    {"n", "plane wave on or off", "n", DISPATCHER, false},
    {"j J", "turn the plane wave", "j J", DISPATCHER, false},
    {", ; :", "the central wave back for S0, S1, S2 (as a right click on s, S, H)", "", DISPATCHER, false},
    {"F1 F2 F3 F4 F5",
     "graphics mode 320 x 200, 640 x 480, 640 x 480, 1024 x 768, 800 x 600 (the start); the lit F key "
     "again: the next show, a right click on its box: the one before",
     "F1 F2 F3 F4 F5", DISPATCHER, true},
    {"L", "the next show (used by the automatic show)", "", DISPATCHER, false},
    {"I", "back to show 1/7 (used by the automatic show)", "", DISPATCHER, false},
    {"PgUp PgDn", "move the help text", "", DISPATCHER, true},
    {"y", "draw the transverse wave in the grid (a key or a right click ends the drawing)", "y", EDITOR,
     false},
    {"p P", "take the starred wave; the same with its longitudinal part", "p P", EDITOR, false},
    {"s c", "smooth once more; cancel the smoothing", "s c", EDITOR, false},
    {"Right Left", "turn the wave round by one point", "the arrows of the tools", EDITOR, false},
    {"Y X", "the tools work on the transverse or on the longitudinal part", "y x of the tools", EDITOR,
     false},
    {"&", "both parts together in the grid", "xy", EDITOR, false},
    {"o", "on to the longitudinal part; once it exists, finish", "Ok", EDITOR, false},
    {"x d", "draw the longitudinal part; take the transverse one for it", "x d", EDITOR, false},
    {"e", "finish with the transverse wave alone (first: leave unchanged)", "E", EDITOR, false},
    {"ESC", "leave the editor (a finished transverse wave stays in its slot)", "", EDITOR, false},
    {"PrintScreen F8", "save the picture as a PNG in the pictures folder", "", WINDOW, true},
    {"F9", "start or stop recording a GIF in the pictures folder", "", WINDOW, true},
    {"F11 Alt+Enter", "full screen on or off", "", WINDOW, true},
    {"Ctrl+S", "save the scene (what you have set) in the documents folder", "", WINDOW, true},
};

}  // namespace

// The view points into static storage, so it stays valid for the whole run, and its length follows
// the array when rows are added. The writers put rules on the texts. Names in keys are split at
// each single space, so "V v" is two keys and "Ctrl+S" is one. An action carries no final full
// stop, because the man page adds it. A missing box must be "" and not null, since its first
// character is read. A vertical bar in a text would split a Markdown cell, as markdown_row copies
// texts unescaped.
std::span<const KeyRow> key_table() { return KEY_TABLE; }
