#include "capture/gif_encoder.h"

#include <gif_lib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr int64_t US_PER_CS = 10000;
constexpr int MAX_DELAY_CS = 65535;  // the field's width
constexpr GifByteType LOOP_APPLICATION[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
constexpr GifByteType LOOP_FOREVER[] = {1, 0, 0};  // sub-block 1, loop count 0: endless

bool same_palette(const platform::Rgb* a, const platform::Rgb* b) {
    for (int i = 0; i < 256; ++i)
        if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b) return false;
    return true;
}

// A giflib colour map of the palette; freed by the caller.
ColorMapObject* make_map(const platform::Rgb* palette) {
    GifColorType colours[256];
    for (int i = 0; i < 256; ++i) colours[i] = {palette[i].r, palette[i].g, palette[i].b};
    return GifMakeMapObject(256, colours);
}

std::string gif_error_text(int code) {
    const char* text = GifErrorString(code);
    return text ? text : "giflib error " + std::to_string(code);
}

}  // namespace

GifEncoder::~GifEncoder() {
    if (gif_ == nullptr) return;
    std::vector<uint8_t> discard;
    sink_ = &discard;
    EGifCloseFile(gif_, nullptr);
}

int GifEncoder::write_out(GifFileType* gif, const uint8_t* bytes, int length) {
    auto* self = static_cast<GifEncoder*>(gif->UserData);
    self->sink_->insert(self->sink_->end(), bytes, bytes + length);
    return length;
}

void GifEncoder::fail(const std::string& what, int error_number) {
    if (!error_.empty()) return;  // the first failure is the one that matters
    error_ = what;
    error_number_ = error_number;
}

bool GifEncoder::flush(std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (ok() && done < bytes.size()) {
        const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<size_t>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else {
            const int e = n < 0 ? errno : ENOSPC;  // a write of nothing: the disk took no more
            fail(std::strerror(e), e);
        }
    }
    bytes_written_ += done;
    bytes.clear();
    return ok();
}

bool GifEncoder::begin(int fd, int w, int h, const platform::Rgb* palette) {
    fd_ = fd;
    w_ = w;
    h_ = h;
    std::copy(palette, palette + 256, global_.begin());
    palette_ = global_;
    canvas_.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    row_.resize(static_cast<size_t>(w));
    std::vector<uint8_t> header;
    sink_ = &header;
    int code = 0;
    gif_ = EGifOpen(this, write_out, &code);
    if (gif_ == nullptr) {
        fail(gif_error_text(code), ENOMEM);
        return false;
    }
    EGifSetGifVersion(gif_, true);
    ColorMapObject* map = make_map(palette);
    const bool described = map != nullptr && EGifPutScreenDesc(gif_, w, h, 8, 0, map) == GIF_OK;
    GifFreeMapObject(map);
    const bool looped = described && EGifPutExtensionLeader(gif_, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
                        EGifPutExtensionBlock(gif_, sizeof LOOP_APPLICATION, LOOP_APPLICATION) == GIF_OK &&
                        EGifPutExtensionBlock(gif_, sizeof LOOP_FOREVER, LOOP_FOREVER) == GIF_OK &&
                        EGifPutExtensionTrailer(gif_) == GIF_OK;
    if (!looped) {
        fail(gif_error_text(gif_->Error), EINVAL);
        return false;
    }
    return flush(header);
}

bool GifEncoder::changed_rect(const uint8_t* pixels, Rect& r) const {
    const size_t w = static_cast<size_t>(w_);
    int top = 0, bottom = h_ - 1;
    while (top < h_ && std::memcmp(pixels + top * w, canvas_.data() + top * w, w) == 0) ++top;
    if (top == h_) return false;
    while (std::memcmp(pixels + bottom * w, canvas_.data() + bottom * w, w) == 0) --bottom;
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

bool GifEncoder::encode_image(const uint8_t* pixels, Rect r, bool local_table, int transparent) {
    ColorMapObject* map = local_table ? make_map(palette_.data()) : nullptr;
    const bool described =
        (!local_table || map != nullptr) && EGifPutImageDesc(gif_, r.x, r.y, r.w, r.h, false, map) == GIF_OK;
    GifFreeMapObject(map);
    if (!described) {
        fail(gif_error_text(gif_->Error), EINVAL);
        return false;
    }
    const size_t w = static_cast<size_t>(w_);
    for (int y = r.y; y < r.y + r.h; ++y) {
        const uint8_t* now = pixels + y * w + r.x;
        const uint8_t* shown = canvas_.data() + y * w + r.x;
        if (transparent < 0) {
            std::memcpy(row_.data(), now, static_cast<size_t>(r.w));
        } else {
            for (int x = 0; x < r.w; ++x)
                row_[x] = now[x] == shown[x] ? static_cast<uint8_t>(transparent) : now[x];
        }
        if (EGifPutLine(gif_, row_.data(), r.w) != GIF_OK) {
            fail(gif_error_text(gif_->Error), EINVAL);
            return false;
        }
    }
    // giflib keeps its copy of a local table after the image and never frees the last one.
    if (gif_->Image.ColorMap != nullptr) {
        GifFreeMapObject(gif_->Image.ColorMap);
        gif_->Image.ColorMap = nullptr;
    }
    return true;
}

bool GifEncoder::write_held_frame(int64_t until_us, bool last) {
    if (!holding_) return ok();
    const int64_t end_cs = (until_us - first_time_us_ + US_PER_CS / 2) / US_PER_CS;
    // Viewers show a last frame of 0 cs for a default time of their own (a hitch in the loop).
    const int64_t least_cs = last ? 1 : 0;
    const int delay = static_cast<int>(std::clamp<int64_t>(end_cs - written_cs_, least_cs, MAX_DELAY_CS));
    written_cs_ += delay;
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = DISPOSE_DO_NOT;  // each frame draws over the ones before
    gcb.UserInputFlag = false;
    gcb.DelayTime = delay;
    gcb.TransparentColor = held_transparent_ ? held_transparent_index_ : NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    EGifGCBToExtension(&gcb, extension);
    sink_ = &control_;
    if (EGifPutExtension(gif_, GRAPHICS_EXT_FUNC_CODE, sizeof extension, extension) != GIF_OK) {
        fail(gif_error_text(gif_->Error), EINVAL);
        return false;
    }
    holding_ = false;
    return flush(control_) && flush(held_);
}

bool GifEncoder::add_frame(const uint8_t* pixels, const platform::Rgb* palette, int64_t time_us) {
    if (!ok() || gif_ == nullptr) return false;
    const bool first = frames_ == 0;
    const bool new_palette = !same_palette(palette, palette_.data());
    Rect r{0, 0, w_, h_};
    // After a palette change the whole picture, since the old pixels keep their old colours.
    if (!first && !new_palette && !changed_rect(pixels, r)) {
        last_time_us_ = time_us;  // unchanged: the held frame lasts longer
        return true;
    }
    if (first) first_time_us_ = time_us;
    if (!write_held_frame(time_us)) return false;
    std::copy(palette, palette + 256, palette_.begin());
    const bool local_table = !same_palette(palette_.data(), global_.data());

    // The transparent index must be one no changed pixel takes.
    int transparent = -1;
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
        for (int i = 255; unchanged_inside && i >= 0 && transparent < 0; --i)
            if (!used[i]) transparent = i;
    }
    sink_ = &plain_;
    plain_.clear();
    if (!encode_image(pixels, r, local_table, -1)) return false;
    held_transparent_ = false;
    if (transparent >= 0) {
        sink_ = &see_through_;
        see_through_.clear();
        if (!encode_image(pixels, r, local_table, transparent)) return false;
        held_transparent_ = see_through_.size() < plain_.size();
        held_transparent_index_ = transparent;
    }
    held_.swap(held_transparent_ ? see_through_ : plain_);
    holding_ = true;
    last_time_us_ = time_us;
    ++frames_;
    const size_t w = static_cast<size_t>(w_);
    for (int y = r.y; y < r.y + r.h; ++y)
        std::memcpy(canvas_.data() + y * w + r.x, pixels + y * w + r.x, static_cast<size_t>(r.w));
    return true;
}

bool GifEncoder::finish(int64_t time_us) {
    if (gif_ == nullptr) return false;
    if (ok() && time_us > last_time_us_) last_time_us_ = time_us;
    const bool written = ok() && write_held_frame(last_time_us_, true);
    std::vector<uint8_t> trailer;
    sink_ = &trailer;
    int code = 0;
    const bool closed = EGifCloseFile(gif_, &code) == GIF_OK;
    gif_ = nullptr;
    if (written && !closed) fail(gif_error_text(code), EINVAL);
    return written && closed && flush(trailer);
}
