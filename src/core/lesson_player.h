// Lessons in the running program: a .kelpra-lesson file named on the command
// line, dropped on the window or opened by a script is played by the automatic
// show's player, step after step. ] goes on to the next step at once, [ back
// to the one before (its scene opened again, or the steps since the last
// scene replayed at once); SPACE stops the lesson where it is.
#pragma once

#include <string>

#include "scenes/lesson.h"
#include "state/simulation_state.h"

// Starts lesson in state from its first step (a fresh program's set-up unless
// that step opens a scene). False only when the window of a mode cannot be had.
bool start_lesson(SimulationState& state, Lesson lesson);

// Opens the lesson file at path and starts it; false (state untouched) with the
// reason in the title and on standard error.
bool open_lesson_path(SimulationState& state, const std::string& path);

// ] (+1) and [ (-1) while a lesson plays; nothing otherwise.
void step_lesson(SimulationState& state, int direction);

// The lesson's step now playing; -1 when no lesson plays.
int lesson_step_now(const SimulationState& state);
