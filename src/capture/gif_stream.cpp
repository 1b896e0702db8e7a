/*
 * Turns whole palette pictures into GIF bytes in steps that can stop and resume. Pictures are
 * copied into a queue; work() takes the front one through start_job, one encode_row per row, and
 * end_job, after which its image waits in held_ until the next change or the end gives its delay.
 * canvas_ holds what a viewer shows after the held frame: new pictures are compared with it, and
 * it must not change until end_job. begin() comes first, since the canvas size also sets how much
 * of each picture is copied.
 */
#include "capture/gif_stream.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int64_t US_PER_CS = 10000;
constexpr int MAX_DELAY_CS = 65535;  // the field's width
constexpr uint8_t EXTENSION = 0x21, IMAGE = 0x2C, TRAILER = 0x3B;
constexpr uint8_t APPLICATION_LABEL = 0xFF, CONTROL_LABEL = 0xF9;
// A colour table of 256 entries (2^(7+1)), 8 bits of colour resolution.
constexpr uint8_t GLOBAL_TABLE_FLAGS = 0x80 | 0x70 | 0x07;
// Without the 0x70 of the global flags: in an image's flags those bits include the interlace flag.
constexpr uint8_t LOCAL_TABLE_FLAGS = 0x80 | 0x07;
constexpr uint8_t DISPOSE_DO_NOT = 1;  // each frame draws over the ones before
constexpr uint8_t TRANSPARENT_FLAG = 1;
constexpr uint8_t LOOP_FOREVER[] = {
    EXTENSION, APPLICATION_LABEL, 11, 'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0', 3, 1, 0, 0, 0};
// Comparing a picture with the canvas costs far less per pixel than coding it.
constexpr int64_t COMPARE_PIXELS_PER_UNIT = 8;

bool same_palette(const platform::Rgb* a, const platform::Rgb* b) {
    for (int i = 0; i < 256; ++i)
        if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b) return false;
    return true;
}

// Low byte first, as GIF stores numbers: 320 becomes 64, 1.
void put16(std::vector<uint8_t>& out, int v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void put_table(std::vector<uint8_t>& out, const platform::Rgb* palette) {
    for (int i = 0; i < 256; ++i) {
        out.push_back(palette[i].r);
        out.push_back(palette[i].g);
        out.push_back(palette[i].b);
    }
}

}  // namespace

void GifStream::begin(int w, int h, const platform::Rgb* palette) {
    w_ = w;
    h_ = h;
    std::copy(palette, palette + 256, global_.begin());
    palette_ = global_;
    // The zeros are never compared with a picture: the first frame is coded whole, and end_job
    // then fills the canvas.
    canvas_.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    row_.resize(static_cast<size_t>(w));
    const char signature[] = "GIF89a";
    out_.insert(out_.end(), signature, signature + 6);
    put16(out_, w);
    put16(out_, h);
    out_.push_back(GLOBAL_TABLE_FLAGS);
    out_.push_back(0);  // background colour
    out_.push_back(0);  // no aspect ratio
    put_table(out_, palette);
    out_.insert(out_.end(), std::begin(LOOP_FOREVER), std::end(LOOP_FOREVER));
}

void GifStream::add_frame(const uint8_t* pixels, const platform::Rgb* palette, int64_t time_us) {
    Frame f;
    if (!spare_.empty()) {
        f.pixels.swap(spare_.back());
        spare_.pop_back();
    }
    f.pixels.assign(pixels, pixels + canvas_.size());
    std::copy(palette, palette + 256, f.palette.begin());
    f.time_us = time_us;
    queue_.push_back(std::move(f));
}

// The budget is checked between steps, so a call may overrun by one step, and a positive budget
// always makes progress. A first 320 x 200 picture with 16384 units: start_job takes 16000, then
// two rows of 320 bring 384 down to -256, and the next call resumes at the third row.
bool GifStream::work(int64_t budget) {
    while (!queue_.empty() && budget > 0) {
        Frame& f = queue_.front();
        if (!job_.started) {
            budget -= start_job(f);
            if (!job_.started) {  // unchanged: nothing to encode
                spare_.push_back(std::move(f.pixels));
                queue_.pop_front();
            }
            continue;
        }
        if (job_.row < job_.r.y + job_.r.h) {
            budget -= encode_row(f);
            continue;
        }
        // Must precede the move of the pixels, which it copies to the canvas.
        end_job(f);
        spare_.push_back(std::move(f.pixels));
        queue_.pop_front();
    }
    return queue_.empty();
}

// Finds the smallest rectangle holding every changed pixel; r is left alone when nothing changed.
bool GifStream::changed_rect(const uint8_t* pixels, Rect& r) const {
    const size_t w = static_cast<size_t>(w_);
    int top = 0, bottom = h_ - 1;
    while (top < h_ && std::memcmp(pixels + top * w, canvas_.data() + top * w, w) == 0) ++top;
    if (top == h_) return false;
    while (std::memcmp(pixels + bottom * w, canvas_.data() + bottom * w, w) == 0) --bottom;
    // Both start outside the picture, and each row can only widen the span, so pixels already
    // inside it are not looked at again. Changes at x 3 and 7 in one row and 5 in the next give
    // left 3, right 7, width 5.
    int left = w_, right = -1;
    for (int y = top; y <= bottom; ++y) {
        const uint8_t* a = pixels + y * w;
        const uint8_t* b = canvas_.data() + y * w;
        int x = 0;
        while (x < left && a[x] == b[x]) ++x;
        left = std::min(left, x);
        int xr = w_ - 1;
        while (xr > right && a[xr] == b[xr]) --xr;
        right = std::max(right, xr);
    }
    r = {left, top, right - left + 1, bottom - top + 1};
    return true;
}

// Returns the units spent. job_.started staying false tells work() that the picture needs no
// frame.
int64_t GifStream::start_job(Frame& f) {
    const uint8_t* pixels = f.pixels.data();
    const int64_t compared = static_cast<int64_t>(canvas_.size()) / COMPARE_PIXELS_PER_UNIT;
    const bool first = frames_ == 0;
    const bool new_palette = !same_palette(f.palette.data(), palette_.data());
    Rect r{0, 0, w_, h_};
    // After a palette change the whole picture, since the old pixels keep their old colours.
    if (!first && !new_palette && !changed_rect(pixels, r)) {
        last_time_us_ = f.time_us;  // unchanged: the held frame lasts longer
        return compared;
    }
    if (first) first_time_us_ = f.time_us;
    // Must run before end_job replaces the held image and its transparency. This picture's time
    // ends the held frame, including any unchanged pictures in between.
    write_held_frame(f.time_us);
    palette_ = f.palette;
    // Compared with the global table, not the previous palette: going back to the first palette
    // needs a whole picture but no local table.
    local_table_ = !same_palette(palette_.data(), global_.data());

    // The transparent index must be one no changed pixel takes.
    int transparent = -1;
    // A whole picture gets no transparency: there is nothing beneath the first, and after a
    // palette change an equal index may mean another colour.
    if (!first && !new_palette) {
        bool used[256] = {};
        bool unchanged_inside = false;
        const size_t w = static_cast<size_t>(w_);
        for (int y = r.y; y < r.y + r.h; ++y) {
            const uint8_t* now = pixels + y * w;
            const uint8_t* shown = canvas_.data() + y * w;
            for (int x = r.x; x < r.x + r.w; ++x) {
                if (now[x] != shown[x])
                    used[now[x]] = true;
                else
                    unchanged_inside = true;
            }
        }
        // Searched only if the rectangle has unchanged pixels to hide. If changed pixels use 255
        // and 254, 253 is taken; if they use all 256, only the plain encoding is made. Unchanged
        // pixels may hold the chosen index, as they become transparent anyway.
        for (int i = 255; unchanged_inside && i >= 0 && transparent < 0; --i)
            if (!used[i]) transparent = i;
    }
    job_ = {true, r, transparent, r.y};
    plain_.clear();
    put_image_start(plain_, r, local_table_);
    plain_lzw_.begin(&plain_);
    if (transparent >= 0) {
        see_through_.clear();
        put_image_start(see_through_, r, local_table_);
        see_through_lzw_.begin(&see_through_);
    }
    return compared + static_cast<int64_t>(r.w) * r.h / COMPARE_PIXELS_PER_UNIT;
}

void GifStream::put_image_start(std::vector<uint8_t>& bytes, Rect r, bool local_table) const {
    bytes.push_back(IMAGE);
    put16(bytes, r.x);
    put16(bytes, r.y);
    put16(bytes, r.w);
    put16(bytes, r.h);
    bytes.push_back(local_table ? LOCAL_TABLE_FLAGS : 0);
    if (local_table) put_table(bytes, palette_.data());
}

int64_t GifStream::encode_row(const Frame& f) {
    const Rect r = job_.r;
    const size_t at = static_cast<size_t>(job_.row) * static_cast<size_t>(w_) + static_cast<size_t>(r.x);
    const uint8_t* now = f.pixels.data() + at;
    plain_lzw_.add(now, static_cast<size_t>(r.w));
    int64_t cost = r.w;
    // Both encodings advance by the same row, so a row costs twice its width here.
    if (job_.transparent >= 0) {
        const uint8_t* shown = canvas_.data() + at;
        const auto index = static_cast<uint8_t>(job_.transparent);
        for (int x = 0; x < r.w; ++x) row_[x] = now[x] == shown[x] ? index : now[x];
        see_through_lzw_.add(row_.data(), static_cast<size_t>(r.w));
        cost += r.w;
    }
    ++job_.row;
    return cost;
}

void GifStream::end_job(Frame& f) {
    const Rect r = job_.r;
    plain_lzw_.end();
    held_transparent_ = false;
    if (job_.transparent >= 0) {
        see_through_lzw_.end();
        // On equal sizes the plain encoding wins.
        held_transparent_ = see_through_.size() < plain_.size();
        held_transparent_index_ = job_.transparent;
    }
    held_.swap(held_transparent_ ? see_through_ : plain_);
    holding_ = true;
    last_time_us_ = f.time_us;
    ++frames_;
    const size_t w = static_cast<size_t>(w_);
    // The rectangle is enough, since pixels outside it already match.
    for (int y = r.y; y < r.y + r.h; ++y)
        std::memcpy(canvas_.data() + y * w + r.x, f.pixels.data() + y * w + r.x, static_cast<size_t>(r.w));
    job_ = {};
}

void GifStream::write_held_frame(int64_t until_us, bool last) {
    if (!holding_) return;
    // Rounds the end time since the first frame, not the single delay. Pictures at 0, 16667, 33333
    // and 50000 us end frames at 2, 3 and 5 cs, giving delays of 2, 1 and 2.
    const int64_t end_cs = (until_us - first_time_us_ + US_PER_CS / 2) / US_PER_CS;
    // Viewers show a last frame of 0 cs for a default time of their own (a hitch in the loop).
    const int64_t least_cs = last ? 1 : 0;
    const int delay = static_cast<int>(std::clamp<int64_t>(end_cs - written_cs_, least_cs, MAX_DELAY_CS));
    // Adds the clamped delay, so time cut off at the maximum passes to the next frame, if there is
    // one.
    written_cs_ += delay;
    out_.push_back(EXTENSION);
    out_.push_back(CONTROL_LABEL);
    out_.push_back(4);
    // Disposal sits two bits up: the byte is 4, or 5 with transparency.
    out_.push_back(static_cast<uint8_t>(DISPOSE_DO_NOT << 2 | (held_transparent_ ? TRANSPARENT_FLAG : 0)));
    put16(out_, delay);
    out_.push_back(held_transparent_ ? static_cast<uint8_t>(held_transparent_index_) : 0);
    out_.push_back(0);
    out_.insert(out_.end(), held_.begin(), held_.end());
    held_.clear();
    holding_ = false;
}

void GifStream::finish(int64_t time_us) {
    while (!work(INT64_MAX)) {
    }
    // An end earlier than the last picture is ignored, so recorded time never shrinks.
    if (time_us > last_time_us_) last_time_us_ = time_us;
    write_held_frame(last_time_us_, true);
    out_.push_back(TRAILER);
}
