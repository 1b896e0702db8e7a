// Cost of one GrDrawString of a 6-character clock text wholly inside the clip box,
// in the 8x8 font upwards (as the clocks are drawn) and left to right, and in the
// 8x16 font both ways, beside two other figures for the same cells:
//   floor/<case>      a plain copy of the same cell pixels into the same place of
//                     the same context: one memcpy a row from a fixed picture;
//   inline_floor/<case> the same copy with the row width a constant, so that the
//                     compiler writes each row with a few moves;
//   per_pixel/<case>  the per-pixel reference path (a glyph lookup and a clip
//                     test a pixel), which every cell took before.
// text/<case> carries counters from loops of its own, timed on the thread's CPU
// clock in turns, the best turn of each kept: text_ns, floor_ns, ratio =
// text_ns / floor_ns, inline_floor_ns and inline_ratio. Run pinned to one core
// (taskset -c N).
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cpu_clock_loop.h"
#include "gfx/context.h"
#include "gfx/grx.h"
#include "gfx/text_reference.h"

namespace {

constexpr int CONTEXT_WIDTH = 800;  // the animation buffer of graphics mode 4
constexpr int CONTEXT_HEIGHT = 392;
constexpr int TEXT_X = 400, TEXT_Y = 200;
constexpr char CLOCK_TEXT[] = "1.2345";
constexpr int CLOCK_TEXT_LENGTH = 6;
constexpr GrColor FG = 6, BG = 1;

struct TextCase {
    const char* name;
    const GrFont* font;
    GrTextDirection direction;
};

const TextCase CASES[] = {
    {"8x8/up", &GrFont_PC8x8, GR_TEXT_UP},
    {"8x8/right", &GrFont_PC8x8, GR_TEXT_RIGHT},
    {"8x16/up", &GrFont_PC8x16, GR_TEXT_UP},
    {"8x16/right", &GrFont_PC8x16, GR_TEXT_RIGHT},
};

// A context as the animation buffer is, with the clock text's box known.
struct TextScene {
    GrContext* ctx = nullptr;
    GrTextOption opt;
    int box_w = 0, box_h = 0;
    std::vector<uint8_t> picture;  // the drawn box, rows of box_w pixels

    explicit TextScene(const TextCase& c) {
        if (!gfx_load_fonts()) {
            std::fprintf(stderr, "text_bench: %s\n", gfx_last_error());
            std::exit(1);
        }
        ctx = GrCreateContext(CONTEXT_WIDTH, CONTEXT_HEIGHT);
        GrSetContext(ctx);
        GrClearContext(BG);
        opt.font = c.font;
        opt.fg = FG;
        opt.bg = BG;
        opt.direction = c.direction;
        const int along = c.font->width * CLOCK_TEXT_LENGTH;
        box_w = c.direction == GR_TEXT_UP ? c.font->height : along;
        box_h = c.direction == GR_TEXT_UP ? along : c.font->height;
        draw();
        for (int y = 0; y < box_h; ++y)
            for (int x = 0; x < box_w; ++x)
                picture.push_back(static_cast<uint8_t>(GrPixel(TEXT_X + x, TEXT_Y + y)));
    }
    ~TextScene() {
        GrSetContext(nullptr);
        GrDestroyContext(ctx);
    }
    TextScene(const TextScene&) = delete;
    TextScene& operator=(const TextScene&) = delete;

    void draw() const { GrDrawString(CLOCK_TEXT, CLOCK_TEXT_LENGTH, TEXT_X, TEXT_Y, &opt); }
    void draw_per_pixel() const {
        gfx_detail::draw_string_per_pixel(CLOCK_TEXT, CLOCK_TEXT_LENGTH, TEXT_X, TEXT_Y, &opt);
    }
    // The floor: the same pixels, copied row by row as a blit copies them (one
    // memcpy a row of the box's width) ...
    void copy() const {
        const uint8_t* src = picture.data();
        for (int y = 0; y < box_h; ++y, src += box_w)
            std::memcpy(ctx->row(TEXT_Y + y) + TEXT_X, src, size_t(box_w));
    }
    // ... and with the width known to the compiler, which turns each row into a
    // few plain moves: the least any row-wise writer can do.
    template <int WIDTH>
    void copy_fixed() const {
        const uint8_t* src = picture.data();
        for (int y = 0; y < box_h; ++y, src += WIDTH) std::memcpy(ctx->row(TEXT_Y + y) + TEXT_X, src, WIDTH);
    }
    void copy_inline() const {
        switch (box_w) {
            case 8: return copy_fixed<8>();
            case 16: return copy_fixed<16>();
            case 48: return copy_fixed<48>();
            case 96: return copy_fixed<96>();
            default: return copy();
        }
    }
};

void bm_text(benchmark::State& st, const TextCase* c) {
    const TextScene scene(*c);
    for (auto _ : st) {
        scene.draw();
        benchmark::ClobberMemory();
    }
    // The figures in turns, the best loop of each kept: a turn that something
    // else disturbed drops out, and all of them see the same machine.
    auto text = [&] { scene.draw(); };
    auto floor = [&] { scene.copy(); };
    auto inline_floor = [&] { scene.copy_inline(); };
    const long text_n = calls_per_loop(text, 1024), floor_n = calls_per_loop(floor, 1024);
    const long inline_n = calls_per_loop(inline_floor, 1024);
    constexpr int TURNS = 10;
    double text_ns = INFINITY, floor_ns = INFINITY, inline_ns = INFINITY;
    for (int turn = 0; turn < TURNS; ++turn) {
        text_ns = std::min(text_ns, loop_ns(text, text_n) / static_cast<double>(text_n));
        floor_ns = std::min(floor_ns, loop_ns(floor, floor_n) / static_cast<double>(floor_n));
        inline_ns = std::min(inline_ns, loop_ns(inline_floor, inline_n) / static_cast<double>(inline_n));
    }
    st.counters["text_ns"] = text_ns;
    st.counters["floor_ns"] = floor_ns;
    st.counters["ratio"] = text_ns / floor_ns;
    st.counters["inline_floor_ns"] = inline_ns;
    st.counters["inline_ratio"] = text_ns / inline_ns;
}

void bm_floor(benchmark::State& st, const TextCase* c) {
    const TextScene scene(*c);
    for (auto _ : st) {
        scene.copy();
        benchmark::ClobberMemory();
    }
}

void bm_inline_floor(benchmark::State& st, const TextCase* c) {
    const TextScene scene(*c);
    for (auto _ : st) {
        scene.copy_inline();
        benchmark::ClobberMemory();
    }
}

void bm_per_pixel(benchmark::State& st, const TextCase* c) {
    const TextScene scene(*c);
    for (auto _ : st) {
        scene.draw_per_pixel();
        benchmark::ClobberMemory();
    }
}

const bool registered = [] {
    for (const TextCase& c : CASES) {
        benchmark::RegisterBenchmark((std::string("text/") + c.name).c_str(), bm_text, &c);
        benchmark::RegisterBenchmark((std::string("floor/") + c.name).c_str(), bm_floor, &c);
        benchmark::RegisterBenchmark((std::string("inline_floor/") + c.name).c_str(), bm_inline_floor, &c);
        benchmark::RegisterBenchmark((std::string("per_pixel/") + c.name).c_str(), bm_per_pixel, &c);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
