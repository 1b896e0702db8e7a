// x11_probe: looks at a real window of the program on an X display, for the
// real-window test. Subcommands:
//   find TITLE          waits up to 10 s for a window of that exact title; prints "ID W H"
//   pixel ID X Y        prints the window's colour at (X, Y) as "R G B"
//   shot ID FILE.png    writes the window's picture as a PNG
//   close ID            sends WM_DELETE_WINDOW, as a window manager's close box does
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <png.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "x11_close_request.h"

namespace {

// Copies the name into title and frees Xlib's buffer, so the caller owns nothing of Xlib's. On
// false, title is unchanged.
bool window_title(Display* d, Window w, std::string& title) {
    char* name = nullptr;
    if (XFetchName(d, w, &name) && name) {
        title = name;
        XFree(name);
        return true;
    }
    return false;
}

// Depth first, a window before its children, and the first exact match wins. It goes below the top
// level because a window manager may put the program's window inside a frame of its own. Returns 0
// when nothing matches.
Window search(Display* d, Window w, const char* wanted) {
    std::string title;
    if (window_title(d, w, title) && title == wanted) return w;
    Window root, parent, *children = nullptr;
    unsigned int n = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &n)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < n && !found; ++i) found = search(d, children[i], wanted);
    if (children) XFree(children);
    return found;
}

// Scales one colour channel to 0..255 for whatever depth the display has. With mask 0xF800 the
// shift is 11 and the mask becomes 31, so a channel value of 16 gives 16 * 255 / 31 = 131. The
// bits of the mask must be contiguous.
int channel(unsigned long pixel, unsigned long mask) {
    // Without this, an empty mask would never show a low bit and the loop below would not end.
    if (!mask) return 0;
    int shift = 0;
    while (!(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return static_cast<int>(((pixel >> shift) & mask) * 255 / mask);
}

// Windows come and go while the tree is searched (the program's start-up makes
// short-lived ones): a request about one already gone fails with BadWindow,
// which the default handler would turn into an exit. The search skips it.
int ignore_vanished_window(Display*, XErrorEvent* e) {
    if (e->error_code == BadWindow || e->error_code == BadDrawable) return 0;
    std::fprintf(stderr, "x11_probe: X error %d\n", e->error_code);
    std::exit(1);
}

int find(Display* d, const char* title) {
    XSetErrorHandler(ignore_vanished_window);
    for (int tries = 0; tries < 100; ++tries) {
        XSync(d, False);
        if (Window w = search(d, DefaultRootWindow(d), title)) {
            XWindowAttributes a;
            if (XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable) {
                std::printf("%lu %d %d\n", w, a.width, a.height);
                return 0;
            }
        }
        usleep(100000);
    }
    std::fprintf(stderr, "x11_probe: no window titled '%s'\n", title);
    return 1;
}

// Fetches a 1 by 1 image, so the pixel is at (0, 0) in it. X and Y count from the window's own
// corner and must lie inside the window.
int pixel(Display* d, Window w, int x, int y) {
    XImage* img = XGetImage(d, w, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!img) return 1;
    const unsigned long p = XGetPixel(img, 0, 0);
    std::printf("%d %d %d\n", channel(p, img->red_mask), channel(p, img->green_mask),
                channel(p, img->blue_mask));
    XDestroyImage(img);
    return 0;
}

int shot(Display* d, Window w, const char* path) {
    XWindowAttributes a;
    XGetWindowAttributes(d, w, &a);
    XImage* img = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!img) return 1;
    FILE* f = std::fopen(path, "wb");
    if (!f) return 1;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, f);
    png_set_IHDR(png, info, a.width, a.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Three bytes a pixel, matching the 8-bit RGB header. One buffer serves every row, as libpng
    // is done with it when png_write_row returns.
    std::vector<png_byte> row(static_cast<size_t>(a.width) * 3);
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const unsigned long p = XGetPixel(img, x, y);
            row[x * 3 + 0] = static_cast<png_byte>(channel(p, img->red_mask));
            row[x * 3 + 1] = static_cast<png_byte>(channel(p, img->green_mask));
            row[x * 3 + 2] = static_cast<png_byte>(channel(p, img->blue_mask));
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    XDestroyImage(img);
    return 0;
}

// Succeeds once the request is sent; it does not wait for the window to go.
int close_window(Display* d, Window w) {
    send_close_request(d, w);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: x11_probe find TITLE | pixel ID X Y | shot ID FILE | close ID\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "x11_probe: no display\n");
        return 2;
    }
    const std::string cmd = argv[1];
    // Stays 2 for an unknown command or a wrong number of arguments; the subcommands return 0 or
    // 1.
    int rc = 2;
    if (cmd == "find") rc = find(d, argv[2]);
    // Decimal, as find prints it. For find itself argv[2] is a title and this number goes unused.
    const Window w = static_cast<Window>(std::strtoul(argv[2], nullptr, 10));
    if (cmd == "pixel" && argc == 5) rc = pixel(d, w, std::atoi(argv[3]), std::atoi(argv[4]));
    if (cmd == "shot" && argc == 4) rc = shot(d, w, argv[3]);
    if (cmd == "close") rc = close_window(d, w);
    XCloseDisplay(d);
    return rc;
}
