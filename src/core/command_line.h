// The program's command line: what `kelpra` does with its arguments.
//
// parse_command_line() only decides; it prints nothing and exits nothing, so
// main() stays a few lines and every case can be checked without a window.
// Invariants: run is true only with exit_status 0 and out/err empty; when run
// is false, out or err holds exactly what main prints before it exits with
// exit_status. With no argument the program runs as it always has.
#pragma once

#include <string>

// The version the window titles carry.
inline constexpr const char* KELPRA_VERSION = "7.2.4b";

struct CommandLine {
    bool run = true;           // open the window and animate
    bool full_screen = false;  // --fullscreen: start in full screen
    bool full_speed = false;   // --full-speed: passes as fast as the machine allows
    std::string open_path;     // FILE.kelpra or FILE.kelpra-lesson: opened once the window is up
    int language = 0;          // --lang=CODE, else the language chosen when parsing began
    int exit_status = 0;       // when !run: 0 for --help/--version, 2 for a bad argument
    std::string out;           // text for standard output when !run
    std::string err;           // one line for standard error when !run
};

// Arguments are read in order: the first unknown one is the error, and the
// first --help or --version answers (nothing after it is looked at), in the
// language chosen so far (--lang before it counts). An unknown --lang code is
// refused with exit status 2, naming the languages there are. Parsing chooses
// no language itself: the caller sets `language`. An argument ending in
// .kelpra is a scene to open, one ending in .kelpra-lesson a lesson to play;
// only one may be given.
CommandLine parse_command_line(int argc, const char* const* argv);
