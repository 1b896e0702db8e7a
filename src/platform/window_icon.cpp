#include "platform/window_icon.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

// One curve of the picture: y(x) = STRING_Y - amplitude * sin(k (x - X0)) in the
// design grid (y grows downwards, so a positive amplitude lifts the outer loops).
struct IconStroke {
    double amplitude;
    double width;
    IconRgb colour;
};
// Painted in this order, each over the last, as the SVG's elements are.
constexpr IconStroke ICON_STROKES[] = {
    {0.0, 1.0, WINDOW_ICON_REST_COLOUR},
    {-WINDOW_ICON_AMPLITUDE, 3.0, WINDOW_ICON_PHASE_DOWN_COLOUR},
    {WINDOW_ICON_AMPLITUDE, 3.0, WINDOW_ICON_PHASE_UP_COLOUR},
};
// Chords per half-wave: far below a pixel from the true sine at 256 px.
constexpr int ICON_SEGMENTS_PER_HALF_WAVE = 48;
constexpr int ICON_SEGMENTS = ICON_SEGMENTS_PER_HALF_WAVE * WINDOW_ICON_HALF_WAVES;
// Below this a stroke would fade into the navy at small sizes.
constexpr double ICON_MIN_STROKE_WIDTH_PX = 1.0;

struct Point {
    double x, y;
};

double distance_to_segment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    double t = length2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return std::sqrt(ex * ex + ey * ey);
}

// The stroke's centre line in pixels of an icon size_px wide.
void stroke_points(const IconStroke& stroke, double px_per_unit, Point* points) {
    constexpr double LENGTH = WINDOW_ICON_STRING_X1 - WINDOW_ICON_STRING_X0;
    constexpr double WAVE_NUMBER = WINDOW_ICON_HALF_WAVES * std::numbers::pi / LENGTH;
    for (int i = 0; i <= ICON_SEGMENTS; ++i) {
        const double along = LENGTH * i / ICON_SEGMENTS;
        const double x = WINDOW_ICON_STRING_X0 + along;
        const double y = WINDOW_ICON_STRING_Y - stroke.amplitude * std::sin(WAVE_NUMBER * along);
        points[i] = {x * px_per_unit, y * px_per_unit};
    }
}

}  // namespace

IconImage make_window_icon(int size_px) {
    size_px = std::max(size_px, 8);
    const double px_per_unit = size_px / WINDOW_ICON_GRID;
    std::vector<double> rgb(static_cast<size_t>(size_px) * size_px * 3);
    for (size_t i = 0; i < rgb.size(); i += 3) {
        rgb[i] = WINDOW_ICON_NAVY.r;
        rgb[i + 1] = WINDOW_ICON_NAVY.g;
        rgb[i + 2] = WINDOW_ICON_NAVY.b;
    }
    Point points[ICON_SEGMENTS + 1];
    std::vector<double> distance_px(static_cast<size_t>(size_px) * size_px);
    for (const IconStroke& stroke : ICON_STROKES) {
        stroke_points(stroke, px_per_unit, points);
        const double half_width_px = std::max(stroke.width * px_per_unit, ICON_MIN_STROKE_WIDTH_PX) / 2.0;
        // Each chord only touches the pixels of its box widened by the stroke.
        const double reach_px = half_width_px + 1.0;
        std::fill(distance_px.begin(), distance_px.end(), reach_px);
        for (int i = 0; i < ICON_SEGMENTS; ++i) {
            const Point a = points[i], b = points[i + 1];
            const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - reach_px)));
            const int x1 = std::min(size_px - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + reach_px)));
            const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - reach_px)));
            const int y1 = std::min(size_px - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + reach_px)));
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x) {
                    double& d = distance_px[static_cast<size_t>(y) * size_px + x];
                    d = std::min(d, distance_to_segment({x + 0.5, y + 0.5}, a, b));
                }
        }
        for (size_t p = 0; p < distance_px.size(); ++p) {
            // Area coverage of a one-pixel box by a wide line, closely enough.
            const double alpha = std::clamp(half_width_px + 0.5 - distance_px[p], 0.0, 1.0);
            if (alpha <= 0.0) continue;
            double* out = &rgb[p * 3];
            out[0] += alpha * (stroke.colour.r - out[0]);
            out[1] += alpha * (stroke.colour.g - out[1]);
            out[2] += alpha * (stroke.colour.b - out[2]);
        }
    }
    IconImage icon;
    icon.width_px = size_px;
    icon.height_px = size_px;
    icon.rgba.resize(static_cast<size_t>(size_px) * size_px * 4);
    for (size_t i = 0, j = 0; i < rgb.size(); i += 3, j += 4) {
        for (int c = 0; c < 3; ++c) icon.rgba[j + c] = static_cast<uint8_t>(std::lround(rgb[i + c]));
        icon.rgba[j + 3] = 255;
    }
    return icon;
}

void set_window_icon(SDL_Window* window) {
    if (window == nullptr) return;
    IconImage icon = make_window_icon();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.rgba.data(), icon.width_px, icon.height_px,
                                                              32, icon.width_px * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) return;
    SDL_SetWindowIcon(window, surface);  // SDL keeps its own copy
    SDL_FreeSurface(surface);
}

}  // namespace platform
