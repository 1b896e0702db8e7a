// The page's address read as the command line: each query and what the
// program does with it.
#include "core/page_query.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PageQuery, WordsAreOptionsByTheCommandLinesRules) {
    struct Case {
        const char* query;
        bool run;
        bool full_speed;
        const char* refused_word;  // as the page names it; nullptr when none is refused
    };
    const Case cases[] = {
        {"", true, false, nullptr},
        {"?", true, false, nullptr},
        {"?&&", true, false, nullptr},
        {"?full-speed", true, true, nullptr},
        {"?full-speed&", true, true, nullptr},
        {"?&full-speed&fullscreen", true, true, nullptr},
        {"?full%2Dspeed", true, true, nullptr},
        // Once read as full speed by a pattern; now words the program does not take.
        {"?full-speed=0", false, false, "full-speed=0"},
        {"?full-speed=no", false, false, "full-speed=no"},
        {"?full-speed=", false, false, "full-speed="},
        {"?xfull-speed", false, false, "xfull-speed"},
        {"?full-speed&bogus", false, false, "bogus"},
        {"?full+speed", false, false, "full speed"},
        {"?-h", false, false, "-h"},
        {"?%", false, false, "%"},
        {"?full-speed%2", false, false, "full-speed%2"},
        {"?%zz", false, false, "%zz"},
        // What a refused word carries reaches the page escaped.
        {"?%1B%5B2J", false, false, "\\x1B[2J"},
        {"?caf%C3%A9%FF", false, false, "caf\xc3\xa9\\xFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const CommandLine line = parse_page_query(c.query);
        EXPECT_EQ(line.run, c.run);
        EXPECT_EQ(line.full_speed, c.full_speed);
        if (c.refused_word == nullptr) {
            EXPECT_EQ(line.err, "");
            continue;
        }
        EXPECT_EQ(line.exit_status, 2);
        EXPECT_EQ(line.err, std::string("kelpra: the page's address has an unknown word '") + c.refused_word +
                                "' (its words are kelpra's options without --: index.html?full-speed)\n");
    }
    // help answers as on the desktop, and the program does not start.
    const CommandLine help = parse_page_query("?help");
    EXPECT_FALSE(help.run);
    EXPECT_EQ(help.exit_status, 0);
    EXPECT_NE(help.out.find("Usage: kelpra"), std::string::npos);
}

}  // namespace
