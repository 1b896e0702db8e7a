// Standard output that cannot be written: a message and false, never silence.
#include "core/std_output.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Reads from the start whatever the position, so the stream must be open for reading too, as
// tmpfile streams are.
std::string read_back(std::FILE* f) {
    std::rewind(f);
    std::string text;
    for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) text += static_cast<char>(c);
    return text;
}

TEST(StdOutput, FullDeviceIsAMessageAndAFailure) {
    // Opening this device succeeds and writing fails with ENOSPC, but a short text can wait in the
    // stdio buffer, so the failure may not show before a flush.
    std::FILE* full = std::fopen("/dev/full", "w");
    if (full == nullptr) GTEST_SKIP() << "no /dev/full";
    std::FILE* err = std::tmpfile();
    EXPECT_FALSE(print_all(full, "kelpra 7.2.4b\n", err, "kelpra"));
    EXPECT_EQ(read_back(err), "kelpra: cannot write to standard output: No space left on device\n");
    std::fclose(full);

    std::FILE* fine = std::tmpfile();
    EXPECT_TRUE(print_all(fine, "kelpra 7.2.4b\n", err, "kelpra"));
    EXPECT_EQ(read_back(fine), "kelpra 7.2.4b\n");
    std::fclose(fine);
    std::fclose(err);
}

}  // namespace
