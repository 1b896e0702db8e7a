// x11_soak: seeded random input into the program's real window through XTEST, as
// a restless user would give it: the keys of every command, F11, Alt+Enter,
// PrintScreen and F8, the keypad with and without NumLock, clicks and drags with every
// button on the panel and anywhere on the screen, and window resizes.
//
// Usage: x11_soak PID SECONDS SEED
//   PID      the program; the soak fails as soon as it is gone
//   SECONDS  how long to send input; then a close request (WM_DELETE_WINDOW)
//   SEED     the random seed; the same seed gives the same actions (the
//            program's own timing, and so what they meet, still varies)
// Every action is printed on standard output with its time, for the log of a
// failed run. Exit status 0 when the program outlived the input, 1 otherwise.
//
// The one input that ends the program is the exit prompt's y (or Y), and the
// prompt answers the first key press queued after ESC or after a click on its
// box. So y and Y are typed only after a quiet spell, an n (which answers any
// prompt still open), and a second quiet spell: the quiet lets the program's
// input queue drain, so the n cannot be dropped from a full queue.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <tuple>
#include <utility>

#include "x11_close_request.h"

namespace {

// Titles of the program's window: the start-up one and those of every mode.
constexpr char SOAK_TITLE_PREFIX[] = "KELP";
constexpr int SOAK_QUIET_MS = 500;     // lets the program's input queue drain
constexpr int SOAK_START_TRIES = 300;  // 100 ms each
constexpr int SOAK_WINDOW_TRIES = 50;

// The keys sent at random. Every key of the command order, the keys that only
// the automatic show or the window use, a few that are no command, and the
// keypad (raw: its key is pressed as is, whatever NumLock makes of it).
struct SoakKey {
    const char* keysym;
    bool raw;
};
constexpr SoakKey SOAK_KEYS[] = {
    {"comma", false},   {"semicolon", false},  {"colon", false},      {"W", false},
    {"w", false},       {"D", false},          {"d", false},          {"c", false},
    {"C", false},       {"u", false},          {"z", false},          {"g", false},
    {"Up", false},      {"Down", false},       {"V", false},          {"v", false},
    {"o", false},       {"p", false},          {"P", false},          {"i", false},
    {"k", false},       {"K", false},          {"h", false},          {"Right", false},
    {"Left", false},    {"0", false},          {"1", false},          {"2", false},
    {"3", false},       {"4", false},          {"5", false},          {"6", false},
    {"7", false},       {"8", false},          {"9", false},          {"a", false},
    {"b", false},       {"greater", false},    {"less", false},       {"ampersand", false},
    {"plus", false},    {"minus", false},      {"r", false},          {"R", false},
    {"m", false},       {"M", false},          {"s", false},          {"S", false},
    {"f", false},       {"F1", false},         {"F2", false},         {"F3", false},
    {"F4", false},      {"F5", false},         {"L", false},          {"N", false},
    {"F", false},       {"B", false},          {"T", false},          {"equal", false},
    {"H", false},       {"x", false},          {"X", false},          {"n", false},
    {"J", false},       {"j", false},          {"A", false},          {"I", false},
    {"Next", false},    {"Prior", false},      {"Escape", false},     {"space", false},
    {"space", false},   {"Return", false},     {"BackSpace", false},  {"Tab", false},
    {"F6", false},      {"q", false},          {"Q", false},          {"Z", false},
    {"E", false},       {"KP_8", true},        {"KP_2", true},        {"KP_4", true},
    {"KP_6", true},     {"KP_9", true},        {"KP_3", true},        {"KP_7", true},
    {"KP_1", true},     {"KP_5", true},        {"KP_0", true},        {"KP_Decimal", true},
    {"KP_Add", true},   {"KP_Subtract", true}, {"KP_Multiply", true}, {"KP_Divide", true},
    {"KP_Enter", true}, {"Num_Lock", true},
};

// What a step does, with its weight in the draw.
enum class Action {
    KEY,
    CLICK,
    DRAG,
    MOVE,
    RESIZE,
    FULL_SCREEN_F11,
    FULL_SCREEN_ALT_ENTER,
    PRINT_SCREEN,
    ANSWER_YES
};
struct WeightedAction {
    Action action;
    int weight;
};
constexpr WeightedAction SOAK_ACTIONS[] = {
    {Action::KEY, 600},
    {Action::CLICK, 120},
    {Action::DRAG, 70},
    {Action::MOVE, 80},
    {Action::RESIZE, 40},
    {Action::FULL_SCREEN_F11, 15},
    {Action::FULL_SCREEN_ALT_ENTER, 15},
    {Action::PRINT_SCREEN, 20},
    {Action::ANSWER_YES, 8},
};

int ignore_x_errors(Display*, XErrorEvent*) { return 0; }  // the window may go at any time

struct Geometry {
    Window window = 0;
    int x = 0, y = 0, w = 0, h = 0;  // on the root window
};

class Soak {
  public:
    Soak(Display* d, pid_t pid, uint64_t seed)
        : d_(d),
          root_(DefaultRootWindow(d)),
          pid_(pid),
          rng_(seed),
          start_(std::chrono::steady_clock::now()) {
        screen_w_ = DisplayWidth(d, DefaultScreen(d));
        screen_h_ = DisplayHeight(d, DefaultScreen(d));
        for (const WeightedAction& a : SOAK_ACTIONS) total_weight_ += a.weight;
    }

    // Sends input for `seconds`, then the close request. False if the program
    // or its window went before.
    bool run(double seconds) {
        // The window comes up first (a sanitized build starts slowly).
        if (!wait_for_window(SOAK_START_TRIES)) return false;
        start_ = std::chrono::steady_clock::now();
        while (elapsed() < seconds) {
            // A mode change may open the window anew: it is gone for a moment.
            if (!wait_for_window(SOAK_WINDOW_TRIES)) return false;
            step();
            pause_ms(uniform(8, 45));
        }
        if (!wait_for_window(SOAK_WINDOW_TRIES)) return false;
        log("close request to window %lu", geo_.window);
        send_close(geo_.window);
        return true;
    }

  private:
    double elapsed() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
    bool wait_for_window(int tries) {
        for (int i = 0; !find_window(); ++i) {
            if (!program_alive()) return fail("the program ended");
            if (i == tries) return fail("the program has no viewable window");
            pause_ms(100);
        }
        if (!program_alive()) return fail("the program ended");
        return true;
    }
    // Alive and not a zombie (its parent, the test script, reaps it only later).
    bool program_alive() const {
        if (kill(pid_, 0) != 0) return false;
        const std::string stat_path = "/proc/" + std::to_string(pid_) + "/stat";
        FILE* f = std::fopen(stat_path.c_str(), "r");
        if (!f) return true;
        char line[512] = {};
        const bool read = std::fgets(line, sizeof line, f) != nullptr;
        std::fclose(f);
        const char* after_name = read ? std::strrchr(line, ')') : nullptr;
        return !(after_name && after_name[1] == ' ' && after_name[2] == 'Z');
    }
    int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    void pause_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

    // Every format is a literal of this file, checked by the compiler as printf's.
    __attribute__((format(printf, 2, 3))) void log(const char* format, ...) {
        std::printf("%8.3f ", elapsed());
        va_list args;
        va_start(args, format);
        std::vprintf(format, args);
        va_end(args);
        std::printf("\n");
        std::fflush(stdout);
    }
    bool fail(const char* why) {
        log("FAIL: %s", why);
        return false;
    }

    // The program's viewable top-level window and where it is on the screen.
    bool find_window() {
        Window found = search(root_);
        if (!found) return false;
        XWindowAttributes a;
        if (!XGetWindowAttributes(d_, found, &a)) return false;
        Window child;
        int rx = 0, ry = 0;
        XTranslateCoordinates(d_, found, root_, 0, 0, &rx, &ry, &child);
        if (found != geo_.window) {
            // Keys go to the focus; without a window manager nobody else gives it.
            XSetInputFocus(d_, found, RevertToPointerRoot, CurrentTime);
            log("window %lu", found);
        }
        geo_ = {found, rx, ry, a.width, a.height};
        return true;
    }
    Window search(Window w) {
        char* name = nullptr;
        if (XFetchName(d_, w, &name) && name) {
            const bool ours = std::strncmp(name, SOAK_TITLE_PREFIX, std::strlen(SOAK_TITLE_PREFIX)) == 0;
            XFree(name);
            XWindowAttributes a;
            if (ours && XGetWindowAttributes(d_, w, &a) && a.map_state == IsViewable) return w;
        }
        Window root, parent, *children = nullptr;
        unsigned int n = 0;
        if (!XQueryTree(d_, w, &root, &parent, &children, &n)) return 0;
        Window found = 0;
        for (unsigned int i = 0; i < n && !found; ++i) found = search(children[i]);
        if (children) XFree(children);
        return found;
    }

    void step() {
        int pick = uniform(0, total_weight_ - 1);
        Action action = SOAK_ACTIONS[0].action;
        for (const WeightedAction& a : SOAK_ACTIONS) {
            if (pick < a.weight) {
                action = a.action;
                break;
            }
            pick -= a.weight;
        }
        switch (action) {
            case Action::KEY: {
                const SoakKey& k = SOAK_KEYS[uniform(0, static_cast<int>(std::size(SOAK_KEYS)) - 1)];
                log("key %s", k.keysym);
                type(k.keysym, k.raw, false);
                break;
            }
            case Action::CLICK: click(); break;
            case Action::DRAG: drag(); break;
            case Action::MOVE: {
                const auto [x, y] = point_anywhere();
                log("move %d %d", x, y);
                move_to(x, y);
                break;
            }
            case Action::RESIZE: {
                const int w = uniform(120, screen_w_), h = uniform(90, screen_h_);
                log("resize %d x %d", w, h);
                XResizeWindow(d_, geo_.window, static_cast<unsigned>(w), static_cast<unsigned>(h));
                XFlush(d_);
                break;
            }
            case Action::FULL_SCREEN_F11:
                log("key F11");
                type("F11", false, false);
                break;
            case Action::FULL_SCREEN_ALT_ENTER:
                log("key Alt+Return");
                type("Return", false, true);
                break;
            case Action::PRINT_SCREEN: {
                const char* key = uniform(0, 1) ? "Print" : "F8";  // the two screenshot keys
                log("key %s", key);
                type(key, true, false);
                break;
            }
            case Action::ANSWER_YES: answer_yes(); break;
        }
    }

    // y or Y only where no exit prompt can take it (see the header).
    void answer_yes() {
        const char* yes = uniform(0, 1) ? "y" : "Y";
        log("quiet, n, quiet, then %s", yes);
        pause_ms(SOAK_QUIET_MS);
        type("n", false, false);
        pause_ms(SOAK_QUIET_MS);
        type(yes, false, false);
    }

    // Presses and releases the key of a keysym: with Shift when the keysym is on
    // its shifted level, as a user types it; raw keys exactly as they are.
    void type(const char* name, bool raw, bool alt) {
        const KeySym sym = XStringToKeysym(name);
        const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(d_, sym);
        if (!code) return;  // not on this keyboard
        const bool shift =
            !raw && XkbKeycodeToKeysym(d_, code, 0, 0) != sym && XkbKeycodeToKeysym(d_, code, 0, 1) == sym;
        const KeyCode shift_code = XKeysymToKeycode(d_, XK_Shift_L);
        const KeyCode alt_code = XKeysymToKeycode(d_, XK_Alt_L);
        if (shift) XTestFakeKeyEvent(d_, shift_code, True, CurrentTime);
        if (alt) XTestFakeKeyEvent(d_, alt_code, True, CurrentTime);
        XTestFakeKeyEvent(d_, code, True, CurrentTime);
        XTestFakeKeyEvent(d_, code, False, CurrentTime);
        if (alt) XTestFakeKeyEvent(d_, alt_code, False, CurrentTime);
        if (shift) XTestFakeKeyEvent(d_, shift_code, False, CurrentTime);
        XFlush(d_);
    }

    void move_to(int x, int y) {
        XTestFakeMotionEvent(d_, DefaultScreen(d_), x, y, CurrentTime);
        XFlush(d_);
    }
    void button(unsigned int b, bool down) {
        XTestFakeButtonEvent(d_, b, down ? True : False, CurrentTime);
        XFlush(d_);
    }
    unsigned int any_button() {
        const int r = uniform(0, 99);
        return r < 65 ? Button1 : r < 92 ? Button3 : Button2;
    }

    // Most clicks land on the panel (the lower part of the window), some on the
    // animation, some off the window altogether.
    std::pair<int, int> point_for_click() {
        const int r = uniform(0, 99);
        if (r < 10) return point_anywhere();
        const int top = r < 75 ? geo_.h * 55 / 100 : 0;
        return {geo_.x + uniform(0, std::max(0, geo_.w - 1)),
                geo_.y + uniform(top, std::max(top, geo_.h - 1))};
    }
    std::pair<int, int> point_anywhere() { return {uniform(0, screen_w_ - 1), uniform(0, screen_h_ - 1)}; }

    void click() {
        const auto [x, y] = point_for_click();
        const unsigned int b = any_button();
        log("click %u at %d %d", b, x, y);
        move_to(x, y);
        button(b, true);
        pause_ms(uniform(0, 30));
        button(b, false);
    }

    void drag() {
        auto [x, y] = point_for_click();
        const unsigned int b = any_button();
        const int steps = uniform(2, 12);
        log("drag %u from %d %d, %d steps", b, x, y, steps);
        move_to(x, y);
        button(b, true);
        for (int i = 0; i < steps; ++i) {
            if (uniform(0, 3) == 0) {
                std::tie(x, y) = point_anywhere();
            } else {
                x = std::clamp(x + uniform(-60, 60), 0, screen_w_ - 1);
                y = std::clamp(y + uniform(-40, 40), 0, screen_h_ - 1);
            }
            move_to(x, y);
            pause_ms(uniform(2, 25));
        }
        button(b, false);
    }

    void send_close(Window w) { send_close_request(d_, w); }

    Display* d_;
    Window root_;
    pid_t pid_;
    std::mt19937_64 rng_;
    std::chrono::steady_clock::time_point start_;
    int screen_w_ = 0, screen_h_ = 0;
    int total_weight_ = 0;
    Geometry geo_{};
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: x11_soak PID SECONDS SEED\n");
        return 2;
    }
    const pid_t pid = static_cast<pid_t>(std::strtol(argv[1], nullptr, 10));
    const double seconds = std::strtod(argv[2], nullptr);
    const uint64_t seed = std::strtoull(argv[3], nullptr, 10);
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "x11_soak: no display\n");
        return 2;
    }
    int event_base, error_base, major, minor;
    if (!XTestQueryExtension(d, &event_base, &error_base, &major, &minor)) {
        std::fprintf(stderr, "x11_soak: the display has no XTEST\n");
        return 2;
    }
    XSetErrorHandler(ignore_x_errors);
    std::printf("x11_soak: seed %llu, %.1f s\n", static_cast<unsigned long long>(seed), seconds);
    Soak soak(d, pid, seed);
    const bool ok = soak.run(seconds);
    XCloseDisplay(d);
    return ok ? 0 : 1;
}
