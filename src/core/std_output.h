// Standard output that may be closed (kelpra | head -n1) or full (> /dev/full).
//
// The program ignores SIGPIPE, so a closed pipe is a failed write, never the
// end of the process and its running state; each write that fails is then a
// message on standard error and, where the output was the whole answer
// (--help, --version), a non-zero exit status.
#pragma once

#include <cstdio>
#include <string_view>

// A write to a closed pipe fails with EPIPE instead of killing the process.
void ignore_broken_pipe();

// Writes text to out and flushes it. False, with "<program>: cannot write to
// standard output: <reason>" on err, when any of it could not be written.
bool print_all(std::FILE* out, std::string_view text, std::FILE* err, const char* program);
