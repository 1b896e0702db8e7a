// The classroom guide's pictures (doc/guide/) are the ones its session
// (doc/sessions/guide.ks) makes today: palette index for index and colour for
// colour, not byte for byte, so another libpng or zlib still agrees.
// tools/guide_pictures.sh makes them again when the program's picture changes.
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "../files/temp_folder.h"
#include "files/regular_file.h"
#include "harness/session_runner.h"

namespace {

// The limit passed for each file this test reads: the session script, the guide's text and the
// PNGs. 4 << 20 is 4,194,304 bytes.
constexpr std::size_t MAX_FILE_BYTES = 4 << 20;
// Pictures are numbered from 1, so 7 means show-1.png to show-7.png. A higher count needs a
// session that writes the extra file, a kept copy in doc/guide and a mention in doc/guide.md.
constexpr int GUIDE_PICTURES = 7;

std::string source_file(const std::string& name) { return std::string(KELPRA_SOURCE_DIR) + "/" + name; }

// The picture is complete only while error is empty; check that first, since a failure can leave
// the other members empty or half filled. Rows lie without padding: pixel (x, y) is indices[y *
// width + x].
struct IndexedPicture {
    int width = 0, height = 0;
    std::vector<uint8_t> indices;
    std::vector<png_color> palette;
    std::string error;
};

// Borrows the file's bytes, which must outlive the reading. Header and rows are read in separate
// calls that share this position, so one PngSource has to serve both.
struct PngSource {
    const std::string* bytes;
    std::size_t at = 0;
};

// Checks before copying, so at never passes the end: with 100 bytes and at = 96, a request for 8
// gives 104 > 100 and fails. png_error does not return.
void read_bytes(png_structp png, png_bytep out, png_size_t length) {
    auto* src = static_cast<PngSource*>(png_get_io_ptr(png));
    if (src->at + length > src->bytes->size()) png_error(png, "short file");
    std::memcpy(out, src->bytes->data() + src->at, length);
    src->at += length;
}

// libpng requires that its error handler never returns. The jump lands at the latest setjmp on
// this png, and the message is dropped because the callers report their own.
[[noreturn]] void on_error(png_structp png, png_const_charp) { png_longjmp(png, 1); }

// Frees the libpng structures on every return from the reader, including when only the first of
// them could be made.
struct PngReadGuard {
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~PngReadGuard() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    }
};

// libpng's parts alone, with nothing but plain values in their frames: its
// error jump lands there and must find no C++ object half way through a change.
bool read_header(png_structp png, png_infop info, PngSource* src, png_uint_32* w, png_uint_32* h, int* type,
                 int* depth) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, src, read_bytes);
    png_read_info(png, info);
    *w = png_get_image_width(png, info);
    *h = png_get_image_height(png, info);
    *type = png_get_color_type(png, info);
    *depth = png_get_bit_depth(png, info);
    return true;
}

// Sets its own jump target, because the one from read_header died when that function returned.
// rows needs one pointer per image row, each with room for a full row.
bool read_rows(png_structp png, png_bytep* rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    return true;
}

// A palette PNG of 8-bit indices; anything else is an error.
IndexedPicture read_indexed_png(const std::string& path) {
    IndexedPicture pic;
    const files::FileText file = files::read_regular_file(path, MAX_FILE_BYTES);
    if (file.problem != files::FileProblem::NONE) {
        pic.error = file.message;
        return pic;
    }
    PngSource src{&file.text};
    PngReadGuard g;
    g.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, nullptr);
    if (g.png) g.info = png_create_info_struct(g.png);
    png_uint_32 w = 0, h = 0;
    int type = 0, depth = 0;
    if (!g.png || !g.info || !read_header(g.png, g.info, &src, &w, &h, &type, &depth)) {
        pic.error = path + ": not a readable PNG";
        return pic;
    }
    // One byte per pixel is what the buffer sizes below rely on.
    if (type != PNG_COLOR_TYPE_PALETTE || depth != 8) {
        pic.error = path + ": not an 8-bit palette PNG";
        return pic;
    }
    pic.width = static_cast<int>(w);
    pic.height = static_cast<int>(h);
    png_colorp colours = nullptr;
    int count = 0;
    // The colours belong to libpng and go when the guard runs, hence the copy.
    png_get_PLTE(g.png, g.info, &colours, &count);
    pic.palette.assign(colours, colours + count);
    pic.indices.resize(std::size_t(w) * h);
    std::vector<png_bytep> rows(h);
    // These pointers lead into indices, which must not be resized from here on. With w = 640, row
    // 2 starts at byte 1280.
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = pic.indices.data() + std::size_t(y) * w;
    if (!read_rows(g.png, rows.data())) pic.error = path + ": a broken PNG";
    return pic;
}

// Order and length count too: the same colours in other slots are a difference.
bool same_colours(const std::vector<png_color>& a, const std::vector<png_color>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].red != b[i].red || a[i].green != b[i].green || a[i].blue != b[i].blue) return false;
    return true;
}

TEST(GuidePictures, AreTheOnesTheirSessionMakesToday) {
    const files::FileText session =
        files::read_regular_file(source_file("doc/sessions/guide.ks"), MAX_FILE_BYTES);
    ASSERT_EQ(session.problem, files::FileProblem::NONE) << session.message;
    TempFolder out;
    ASSERT_FALSE(out.path().empty());
    std::string script = session.text;
    for (std::size_t at = script.find("@OUT@"); at != std::string::npos; at = script.find("@OUT@", at))
        script.replace(at, 5, out.path());
    SessionRunner run;
    ASSERT_TRUE(run.ok()) << run.start_error();
    std::istringstream in(script);
    std::ostringstream log, err;
    ASSERT_TRUE(run.run_script(in, log, err)) << err.str();

    const files::FileText guide = files::read_regular_file(source_file("doc/guide.md"), MAX_FILE_BYTES);
    ASSERT_EQ(guide.problem, files::FileProblem::NONE) << guide.message;
    // An unreadable picture ends the test, while a differing one is noted and the remaining
    // pictures are still compared.
    for (int n = 1; n <= GUIDE_PICTURES; ++n) {
        const std::string name = "show-" + std::to_string(n) + ".png";
        const IndexedPicture kept = read_indexed_png(source_file("doc/guide/" + name));
        const IndexedPicture fresh = read_indexed_png(out / name);
        ASSERT_EQ(kept.error, "") << name;
        ASSERT_EQ(fresh.error, "") << name;
        EXPECT_EQ(kept.width, fresh.width) << name;
        EXPECT_EQ(kept.height, fresh.height) << name;
        EXPECT_TRUE(kept.indices == fresh.indices)
            << name << " differs from what doc/sessions/guide.ks makes now: run tools/guide_pictures.sh";
        EXPECT_TRUE(same_colours(kept.palette, fresh.palette)) << name << ": other colours";
        EXPECT_NE(guide.text.find("guide/" + name), std::string::npos) << "doc/guide.md shows no " << name;
    }
}

}  // namespace
