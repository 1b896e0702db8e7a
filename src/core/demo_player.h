// The automatic show and the introduction script: recorded key presses fed into
// the dispatcher one per pass. The show cycles until SPACE; SPACE then plays the
// introduction script once per run. A lesson is played by the same player from
// its own steps while state.demo.lesson_playing is set.
#pragma once

#include "state/simulation_state.h"

struct DemoStep {
    int key;
    int count;      // 0: the step is skipped
    double wait_s;  // wait after the step's last repetition
};

constexpr int DEMO_SCRIPT_LENGTH = 2 * DEMO_CYCLE_STEPS;
constexpr int INTRO_SCRIPT_LENGTH = 16;

const DemoStep& demo_step_at(int position);
const DemoStep& intro_step_at(int position);
double demo_wait_at(int position);

// The steps a lesson gives the player in place of the automatic show's.
struct PlayedScript {
    const DemoStep* steps;
    int length;
    // Called as the player reaches a step, before its first press (a lesson
    // opens its scene and shows its caption there).
    void (*arrive)(SimulationState& state, int position);
    // Called when the last step's wait is over, or SPACE stops the lesson.
    void (*end)(SimulationState& state);
};

// The script played while state.demo.lesson_playing is set; it must outlive its playing.
void set_played_script(const PlayedScript& script);

void check_demo_wait(SimulationState& state);
// SPACE: the automatic show stops and the introduction follows; a lesson stops
// where it is.
void stop_demo_on_space(SimulationState& state);
void play_intro_step(SimulationState& state);
// The introduction's remaining steps, each dispatched at once in this pass with no
// frame between them: a user's key or click ends the introduction this way, so the
// state is the one the introduction leaves and the user's input is not lost.
void finish_intro_at_once(SimulationState& state);
void play_demo_step(SimulationState& state);
