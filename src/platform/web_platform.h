// WebPlatform: the program in a browser page, as WebAssembly (emscripten). The
// only code that includes emscripten headers.
//
// Invariants: the page gives a canvas (Module.canvas) inside an area of its
// own (the canvas's parent, black); the picture fills the largest rectangle of
// its aspect in that area, centred, pixel for pixel at whole factors and
// sharply scaled between them (picture_fit.h, as on the desktop), in device
// pixels (devicePixelRatio), and clicks map back to picture pixels by the same
// cells. Keys come from the DOM's key values (web_input_map.h): layout-aware,
// each press once, and the browser's own use of a program key (reload on F5,
// help on F1, scrolling) is prevented. Nothing here waits: the program runs
// as steps of a loop the page calls back (run_web_loop), after a timer when a
// step asks for a wait, and at least every 8 ms otherwise, so the page never
// freezes; sleep_ms() and wait_for_events() do nothing. A present converts only
// the parts that changed and hands them to the display, which puts them into
// the canvas once a display frame, scaled sharply between whole factors,
// enlarged by the compositor at them (web_display.h).
// PrintScreen and F8 are KEY_PRINT_SCREEN; offer_picture() then downloads the
// picture as a PNG made by the browser (canvas.toBlob); Ctrl+S is
// KEY_SAVE_SCENE, and offer_text_file() downloads the scene.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/platform.h"

namespace platform {

std::unique_ptr<Platform> make_web_platform();

// One step of a loop the page runs: returns the platform clock time (clock_us)
// at which the next step is due (now or earlier: at once), or a negative
// number when the loop is over.
using WebStep = int64_t (*)(void* user);
// Starts the loop and returns: the page calls `step` from its own event loop,
// steps back to back until one asks for a later time or the page has not had
// the thread for 8 ms.
void run_web_loop(Platform& platform, WebStep step, void* user);

// The program has ended with this status: the page says so and offers to start again.
void web_program_ended(int status);

// A file the page put in the program's file system (a scene opened with the
// page's button or dropped on it): taken by the main loop as a file dropped on
// a desktop window is.
void web_queue_dropped_file(const std::string& path);

}  // namespace platform
