// Fuzzes the page's query (location.search) as the program reads it: any
// bytes. Beyond the sanitizers: a program that runs has nothing to say, one
// that does not says one line, with no raw control character in it.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/page_query.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view query(reinterpret_cast<const char*>(data), size);
    const CommandLine line = parse_page_query(query);
    if (line.run && (!line.err.empty() || !line.out.empty() || line.exit_status != 0)) std::abort();
    if (line.exit_status == 2) {
        if (line.err.empty() || line.err.back() != '\n') std::abort();
        for (std::size_t i = 0; i + 1 < line.err.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(line.err[i]);
            if (c < 0x20 || c == 0x7f) std::abort();
        }
    }
    return 0;
}
