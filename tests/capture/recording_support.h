// For the recording tests: the file tests' temporary folder, and a GIF read back
// with giflib's reader and played as a viewer plays it (each frame drawn over the
// ones before, transparent pixels leaving what was there).
#pragma once

#include <gif_lib.h>

#include <array>
#include <string>
#include <vector>

#include "../files/temp_folder.h"
#include "platform/platform.h"

namespace recording_test {

// The rectangle is kept as stored in the file while picture is the accumulated result, so a test
// can check both what was encoded and what a viewer would see.
struct ShownFrame {
    std::vector<uint8_t> picture;              // the whole picture after this frame, indices
    std::array<platform::Rgb, 256> palette{};  // the colour table the frame was drawn with
    bool local_table = false;
    int left = 0, top = 0, w = 0, h = 0;  // the frame's own rectangle
    // Stays -1 when the frame has no transparent index; an index is 0 to 255, so -1 matches no
    // pixel.
    int transparent = -1;
    int delay_cs = 0;
    int disposal = 0;
};

// Both failure returns come before the size and frames are filled in, so check error before
// indexing frames.
struct ReadGif {
    std::string error;  // "" when read
    int w = 0, h = 0;
    bool loops_forever = false;
    std::vector<ShownFrame> frames;
};

inline ReadGif read_gif(const std::string& path) {
    ReadGif out;
    int code = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &code);
    if (gif == nullptr) {
        out.error = std::string("open: ") + GifErrorString(code);
        return out;
    }
    // Decodes every image into SavedImages. On failure the error code is read before closing,
    // because closing frees gif.
    if (DGifSlurp(gif) != GIF_OK) {
        out.error = std::string("read: ") + GifErrorString(gif->Error);
        DGifCloseFile(gif, nullptr);
        return out;
    }
    out.w = gif->SWidth;
    out.h = gif->SHeight;
    // One canvas lasts through all frames and disposal is only reported, not applied, which suits
    // frames stored as DISPOSE_DO_NOT.
    std::vector<uint8_t> canvas(static_cast<size_t>(out.w) * out.h, 0);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        // The loop setting spans two neighbouring blocks: the 11-byte identifier, then 1 and a
        // 16-bit repeat count, where 0 means forever.
        for (int k = 0; k + 1 < image.ExtensionBlockCount; ++k) {
            const ExtensionBlock& b = image.ExtensionBlocks[k];
            const ExtensionBlock& next = image.ExtensionBlocks[k + 1];
            if (b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11 &&
                std::string(reinterpret_cast<const char*>(b.Bytes), 11) == "NETSCAPE2.0" &&
                next.ByteCount == 3 && next.Bytes[0] == 1 && next.Bytes[1] == 0 && next.Bytes[2] == 0)
                out.loops_forever = true;
        }
        ShownFrame f;
        GraphicsControlBlock gcb{};
        if (DGifSavedExtensionToGCB(gif, i, &gcb) == GIF_OK) {
            f.delay_cs = gcb.DelayTime;
            f.transparent = gcb.TransparentColor;
            f.disposal = gcb.DisposalMode;
        }
        const GifImageDesc& d = image.ImageDesc;
        f.left = d.Left;
        f.top = d.Top;
        f.w = d.Width;
        f.h = d.Height;
        f.local_table = d.ColorMap != nullptr;
        // A frame's own table takes precedence over the shared one; entries beyond the table's end
        // stay zero.
        const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
        for (int c = 0; map && c < map->ColorCount && c < 256; ++c)
            f.palette[c] = {map->Colors[c].Red, map->Colors[c].Green, map->Colors[c].Blue};
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x) {
                // With a 16-wide canvas and a 5-wide frame at left 5, top 2, pixel (1, 1) is read
                // from 6 and lands at 3 * 16 + 6 = 54.
                const uint8_t v = image.RasterBits[y * d.Width + x];
                if (v != f.transparent && d.Left + x < out.w && d.Top + y < out.h)
                    canvas[static_cast<size_t>(d.Top + y) * out.w + d.Left + x] = v;
            }
        // Copied, not moved, since the next frame draws over this canvas.
        f.picture = canvas;
        out.frames.push_back(std::move(f));
    }
    DGifCloseFile(gif, nullptr);
    return out;
}

// Needs 256 readable entries at b, and compares unused ones too.
inline bool same_palette(const std::array<platform::Rgb, 256>& a, const platform::Rgb* b) {
    for (int i = 0; i < 256; ++i)
        if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b) return false;
    return true;
}

}  // namespace recording_test
