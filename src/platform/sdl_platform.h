// SdlPlatform: the real window, over SDL2. The only code that includes SDL.
//
// Invariants: nothing touches SDL before the first set_window(), which either
// opens the window or returns false with a message in error(); every later
// call works (as a no-op where needed) whether or not the window opened.
// The picture keeps its logical size and fills the largest rectangle of its
// aspect the window's drawable allows (picture_fit.h), centred, black around;
// a new picture size never makes the window larger than its display's usable
// area (window_size.h); pointer positions are mapped back to picture pixels
// and clamped to the mouse limits, which bind
// only what we report: the desktop pointer is never warped, confined or
// grabbed. F11 and Alt+Enter switch desktop full screen and are never reported
// as keys; full screen outlives a new picture size. Events are pumped into our
// own queue by present(), poll(), close_requested() and wait_for_events(); the
// desktop itself is asked once a step (begin_step()) or after a wait.
// A present converts and uploads only the rows that changed since the last one
// and sends SDL nothing for an unchanged picture; what the window loses
// (expose, resize, showing) is drawn again from the texture. The renderer is
// the accelerated one only with a graphics card behind it (sdl_renderer.h).
#pragma once

#include <memory>

#include "platform/platform.h"
#include "platform/window_size.h"

namespace platform {

// full_screen: the first window opens in desktop full screen (F11 leaves it).
// normal_picture: the program's picture of normal size; smaller pictures open
// their window at the whole factor nearest it (window_size.h). 0 x 0: factor 1.
std::unique_ptr<Platform> make_sdl_platform(bool full_screen = false, WindowExtent normal_picture = {});

}  // namespace platform
