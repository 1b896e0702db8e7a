// The one place where the code above the platform meets differences between
// the toolchains it is built with: the desktop's GCC with libstdc++, and
// Debian's emscripten (clang with libc++ 13) for the browser build.
//
// - bit_cast: libc++ 13 has no std::bit_cast; the builtin it would wrap is there.
// - to_chars_fixed: libc++ before 14 has no std::to_chars for double, and
//   callers then take their printf path (the same digits, only slower).
// - KELPRA_CONSTINIT_STRING: constinit for a record holding a std::string or a
//   std::vector; libc++ before 15 and Clang over libstdc++ 12 cannot
//   constant-evaluate their constructors, so there such a record is built at
//   start-up like any other global (nothing reaches it before main()).
#pragma once

#include <bit>
#include <charconv>
#include <type_traits>

namespace kelpra_compat {

template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
                  std::is_trivially_copyable_v<From>);
    return __builtin_bit_cast(To, from);
}

// std::to_chars(first, last, value, fixed, decimals) where the library has it;
// elsewhere an error result, so the caller's printf path writes the number.
inline std::to_chars_result to_chars_fixed(char* first, char* last, double value, int decimals) {
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
    (void)value;
    (void)decimals;
    (void)last;
    return {first, std::errc::not_supported};
#else
    return std::to_chars(first, last, value, std::chars_format::fixed, decimals);
#endif
}

}  // namespace kelpra_compat

#if (defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000) || \
    (defined(__clang__) && defined(_GLIBCXX_RELEASE) && _GLIBCXX_RELEASE < 13)
#define KELPRA_CONSTINIT_STRING
#else
#define KELPRA_CONSTINIT_STRING constinit
#endif
