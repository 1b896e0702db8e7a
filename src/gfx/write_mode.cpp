// The write-mode policies and the two loops that apply them.
#include "gfx/write_mode.h"

#include <cstring>

#include "gfx/grx.h"

namespace gfx_detail {
namespace {

struct WriteOp {
    static uint8_t apply(uint8_t, uint8_t src) { return src; }
};
struct XorOp {
    static uint8_t apply(uint8_t dst, uint8_t src) { return uint8_t(dst ^ src); }
};

template <class Op>
void fill_loop(uint8_t* p, int n, uint8_t v) {
    for (int i = 0; i < n; ++i) p[i] = Op::apply(p[i], v);
}

template <class Op>
void copy_loop(uint8_t* dst, const uint8_t* src, int n, bool backwards) {
    if (backwards) {
        for (int i = n - 1; i >= 0; --i) dst[i] = Op::apply(dst[i], src[i]);
    } else {
        for (int i = 0; i < n; ++i) dst[i] = Op::apply(dst[i], src[i]);
    }
}

// Plain writes are the bulk of every frame (clearing and copying the animation):
// the C library's block routines do them several times faster than a byte loop.
template <>
void fill_loop<WriteOp>(uint8_t* p, int n, uint8_t v) {
    std::memset(p, v, size_t(n));
}

template <>
void copy_loop<WriteOp>(uint8_t* dst, const uint8_t* src, int n, bool) {
    std::memmove(dst, src, size_t(n));
}

struct WriteModePolicy {
    GrColor mode;
    void (*fill)(uint8_t*, int, uint8_t);
    void (*copy)(uint8_t*, const uint8_t*, int, bool);
};

constexpr WriteModePolicy WRITE_MODES[] = {
    {GrWRITE, fill_loop<WriteOp>, copy_loop<WriteOp>},
    {GrXOR, fill_loop<XorOp>, copy_loop<XorOp>},
};

const WriteModePolicy& policy_of(GrColor c) {
    const GrColor mode = c & GR_WRITE_MODE_MASK;
    for (const auto& p : WRITE_MODES)
        if (p.mode == mode) return p;
    return WRITE_MODES[0];
}

}  // namespace

void fill_span(uint8_t* p, int n, GrColor c) {
    if (n > 0) policy_of(c).fill(p, n, uint8_t(c & GR_COLOR_INDEX_MASK));
}

void copy_span(uint8_t* dst, const uint8_t* src, int n, GrColor op, bool backwards) {
    if (n > 0) policy_of(op).copy(dst, src, n, backwards);
}

}  // namespace gfx_detail
