// What a present costs the desktop program with the software renderer, on a
// sequence of pictures the program itself presented (during the automatic show,
// and after SPACE and the introduction: show 2/7 with 21 clocks): the changed
// pixels found and converted (ChangedRows), then drawn into a framebuffer as
// the window's is drawn: 800 x 600 at factor 1 (a copy of the changed pixels)
// and full screen 1920 x 1080 (the sharp scaler). Either the band of changed
// rows across the whole width, as before the parts were tracked, or only the
// parts. What the X server does with the rectangles sent is not in here
// (bench/real_window_pace.sh measures it). Counters: present_us on the
// thread's CPU clock (the present alone), the best of several turns; sent_kpx and rects, the
// output pixels and rectangles a present sends, on average.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "cpu_clock_loop.h"
#include "harness/session_runner.h"
#include "platform/changed_rows.h"
#include "platform/sharp_scaler.h"

namespace {

constexpr int AUTOMATIC_SHOW_PASSES = 300;
constexpr int INTRO_PASSES = 400;
constexpr int PICTURES = 120;
constexpr int TURNS = 10;

enum class When { AUTOMATIC_SHOW, AFTER_THE_INTRO };
enum class Output { WINDOW_800X600, FULL_SCREEN_1920X1080 };
enum class Drawn { BAND_OF_ROWS, PARTS };

struct Pictures {
    int w = 0, h = 0;
    std::vector<std::vector<uint8_t>> pixels;
    std::vector<std::array<platform::Rgb, 256>> palettes;
};

// Empty when the program could not start.
Pictures presented(When when) {
    Pictures p;
    SessionRunner runner;
    if (!runner.ok()) return p;
    if (when == When::AFTER_THE_INTRO) {
        std::ostringstream ignored;
        std::string error;
        runner.run_command("key SPACE", ignored, error);
        runner.passes(INTRO_PASSES);
    } else {
        runner.passes(AUTOMATIC_SHOW_PASSES);
    }
    p.w = runner.headless().picture_width();
    p.h = runner.headless().picture_height();
    for (int i = 0; i < PICTURES; ++i) {
        runner.passes(1);
        p.pixels.push_back(runner.headless().picture());
        p.palettes.push_back(runner.headless().palette());
    }
    return p;
}

struct Presenter {
    const Pictures& pictures;
    Output output;
    Drawn drawn;
    platform::ChangedRows changed;
    platform::SharpScaler scaler;
    platform::PictureFit fit;
    std::array<uint32_t, 256> lut{};
    std::vector<uint8_t> screen;
    std::vector<uint32_t> framebuffer;
    int out_w, out_h;
    double sent_px = 0, rects = 0, presents = 0;

    Presenter(const Pictures& p, Output o, Drawn d)
        : pictures(p),
          output(o),
          drawn(d),
          out_w(o == Output::WINDOW_800X600 ? p.w : 1920),
          out_h(o == Output::WINDOW_800X600 ? p.h : 1080) {
        fit = platform::fit_picture(out_w, out_h, p.w, p.h);
        scaler.set_fit(fit);
        framebuffer.resize(static_cast<std::size_t>(out_w) * out_h);
    }

    void send(int w, int h) {
        sent_px += double(w) * h;
        ++rects;
    }

    // At factor 1 the picture's rectangle is copied as it is.
    void copy(const platform::PictureRect& r) {
        for (int y = r.y; y < r.y + r.h; ++y)
            std::memcpy(&framebuffer[static_cast<std::size_t>(y) * out_w + r.x],
                        changed.converted_row(y) + r.x, static_cast<std::size_t>(r.w) * sizeof(uint32_t));
        send(r.w, r.h);
    }

    void draw(const platform::PictureRect& r) {
        const platform::OutputPart part = scaler.draw_part(changed.converted_row(0), pictures.w, {r.x, r.w},
                                                           {r.y, r.h}, framebuffer.data(), out_w);
        send(part.columns.count, part.rows.count);
    }

    // Picture i, from the screen as the program has just drawn it (in the
    // cache, as the renderers leave it): the present's thread CPU time in ns.
    double present(int i) {
        screen = pictures.pixels[i];
        const double start = thread_cpu_ns();
        present(screen.data(), i);
        return thread_cpu_ns() - start;
    }

    void present(const uint8_t* pixels, int i) {
        const platform::RowBand band =
            changed.update(pixels, pictures.w, pictures.h, pictures.w, pictures.palettes[i].data());
        ++presents;
        if (band.row_count == 0) return;
        if (band.palette_changed)
            for (int c = 0; c < 256; ++c) {
                const platform::Rgb rgb = changed.palette()[c];
                lut[c] = uint32_t{rgb.r} << 16 | uint32_t{rgb.g} << 8 | rgb.b;
            }
        changed.take(pixels, pictures.w, band, lut.data());
        const bool window = output == Output::WINDOW_800X600;
        if (band.whole || drawn == Drawn::BAND_OF_ROWS) {
            const platform::PictureRect rows{0, band.first_row, pictures.w, band.row_count};
            window ? copy(rows) : draw(rows);
            return;
        }
        for (const platform::PictureRect& part : changed.parts()) window ? copy(part) : draw(part);
    }
};

void bm_present(benchmark::State& st, When when, Output output, Drawn drawn) {
    const Pictures pictures = presented(when);
    if (pictures.pixels.empty()) {
        st.SkipWithError("the program could not start");
        return;
    }
    Presenter presenter(pictures, output, drawn);
    int i = 0;
    for (auto _ : st) {
        presenter.present(i);
        i = (i + 1) % PICTURES;
        benchmark::ClobberMemory();
    }
    presenter.sent_px = presenter.rects = presenter.presents = 0;
    double best_ns = 1e300;
    for (int turn = 0; turn < TURNS; ++turn) {
        double ns = 0;
        for (int k = 0; k < PICTURES; ++k) ns += presenter.present(k);
        best_ns = std::min(best_ns, ns / PICTURES);
    }
    st.counters["present_us"] = best_ns / 1000.0;
    st.counters["sent_kpx"] = presenter.sent_px / presenter.presents / 1000.0;
    st.counters["rects"] = presenter.rects / presenter.presents;
}

#define PRESENT_BENCHMARK(name, when, output, drawn)                              \
    BENCHMARK_CAPTURE(bm_present, name, When::when, Output::output, Drawn::drawn) \
        ->Unit(benchmark::kMicrosecond)

PRESENT_BENCHMARK(automatic_show_window_band_of_rows, AUTOMATIC_SHOW, WINDOW_800X600, BAND_OF_ROWS);
PRESENT_BENCHMARK(automatic_show_window_parts, AUTOMATIC_SHOW, WINDOW_800X600, PARTS);
PRESENT_BENCHMARK(automatic_show_full_screen_band_of_rows, AUTOMATIC_SHOW, FULL_SCREEN_1920X1080,
                  BAND_OF_ROWS);
PRESENT_BENCHMARK(automatic_show_full_screen_parts, AUTOMATIC_SHOW, FULL_SCREEN_1920X1080, PARTS);
PRESENT_BENCHMARK(after_intro_window_band_of_rows, AFTER_THE_INTRO, WINDOW_800X600, BAND_OF_ROWS);
PRESENT_BENCHMARK(after_intro_window_parts, AFTER_THE_INTRO, WINDOW_800X600, PARTS);
PRESENT_BENCHMARK(after_intro_full_screen_band_of_rows, AFTER_THE_INTRO, FULL_SCREEN_1920X1080, BAND_OF_ROWS);
PRESENT_BENCHMARK(after_intro_full_screen_parts, AFTER_THE_INTRO, FULL_SCREEN_1920X1080, PARTS);

}  // namespace

BENCHMARK_MAIN();
