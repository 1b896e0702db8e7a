// Cost of the sharp scaler for the software renderer: an 800 x 600 picture
// shown maximised or in full screen on 1920 x 1080 (1440 x 1080 from 1600 x
// 1200) and 320 x 200 there (1728 x 1080 from 1920 x 1200), drawn whole (a new
// size, a palette change, an expose) and as bands of changed rows: the
// animation area of the program (392 rows from the top) and one text line,
// and as one part of changed pixels: a clock's digits, 16 columns of those rows.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/sharp_scaler.h"

namespace {

struct Setup {
    platform::PictureFit fit;
    std::vector<uint32_t> picture, output;
    platform::SharpScaler scaler;
    Setup(int pic_w, int pic_h, int out_w, int out_h)
        : fit(platform::fit_picture(out_w, out_h, pic_w, pic_h)),
          picture(static_cast<std::size_t>(pic_w) * pic_h),
          output(static_cast<std::size_t>(out_w) * out_h) {
        uint32_t s = 1;
        for (uint32_t& p : picture) p = (s = s * 1664525u + 1013904223u) >> 8;
        scaler.set_fit(fit);
    }
};

void draw_all(benchmark::State& state, int pic_w, int pic_h) {
    Setup s(pic_w, pic_h, 1920, 1080);
    for (auto _ : state) {
        s.scaler.draw_all(s.picture.data(), pic_w, s.output.data(), 1920);
        benchmark::ClobberMemory();
    }
    state.counters["out_px"] = static_cast<double>(s.fit.w) * s.fit.h;
}

void draw_band(benchmark::State& state, int pic_w, int pic_h, int first_row, int row_count) {
    Setup s(pic_w, pic_h, 1920, 1080);
    int rows = 0;
    for (auto _ : state) {
        rows = s.scaler.draw_rows(s.picture.data(), pic_w, first_row, row_count, s.output.data(), 1920).count;
        benchmark::ClobberMemory();
    }
    state.counters["out_rows"] = rows;
}

void draw_part(benchmark::State& state, int pic_w, int pic_h, platform::PixelRun columns,
               platform::PixelRun rows) {
    Setup s(pic_w, pic_h, 1920, 1080);
    platform::OutputPart part;
    for (auto _ : state) {
        part = s.scaler.draw_part(s.picture.data(), pic_w, columns, rows, s.output.data(), 1920);
        benchmark::ClobberMemory();
    }
    state.counters["out_px"] = static_cast<double>(part.columns.count) * part.rows.count;
}

BENCHMARK_CAPTURE(draw_all, 800x600_on_1920x1080, 800, 600)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(draw_all, 320x200_on_1920x1080, 320, 200)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(draw_band, 800x600_animation_392_rows, 800, 600, 0, 392)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(draw_band, 800x600_text_line_16_rows, 800, 600, 500, 16)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(draw_part, 800x600_animation_16_columns, 800, 600, {400, 16}, {0, 392})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
