/*
 * Text counts as written only once the flush succeeds too, since stdio may hold it in its buffer
 * until then.
 */
#include "core/std_output.h"

#include <cerrno>
#include <csignal>
#include <cstring>

void ignore_broken_pipe() { std::signal(SIGPIPE, SIG_IGN); }

bool print_all(std::FILE* out, std::string_view text, std::FILE* err, const char* program) {
    errno = 0;
    const bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0;
    if (ok) return true;
    // Saved before clearerr and fprintf can change it.
    const int e = errno;
    std::clearerr(out);
    std::fprintf(err, "%s: cannot write to standard output: %s\n", program,
                 e ? std::strerror(e) : "write failed");
    return false;
}
