// The choice of a language from the environment, codes, and the lookup.
#include "language/language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// A test assigns the whole map before asking for a language, so variables left from the case
// before are gone, and the lookup below reads this map instead of the process's own variables.
std::map<std::string, std::string> environment;
// Answers as getenv does, with null for a variable that is not set. The pointer leads into the
// map's own string, so it holds only until the map is assigned again.
const char* from_environment(const char* name) {
    const auto it = environment.find(name);
    return it == environment.end() ? nullptr : it->second.c_str();
}

struct EnvCase {
    std::map<std::string, std::string> vars;
    const char* code;  // the language chosen: "" for the program's own texts
};
// LC_ALL beats LC_MESSAGES, which beats LANG. LANGUAGE goes before them as a list read from the
// left: "it:pt:en" passes over two languages without a catalog and gives "en", while "it:pt" runs
// out and leaves the choice to LANG. "fr:de" stops at French, the language of the program's own
// texts, and so gives "".
const EnvCase ENV_CASES[] = {
    {{}, ""},
    {{{"LANG", "C"}}, ""},
    {{{"LANG", "C.UTF-8"}}, ""},
    {{{"LANG", "POSIX"}}, ""},
    {{{"LANG", "en_GB.UTF-8"}}, "en"},
    {{{"LANG", "de_AT.UTF-8@euro"}}, "de"},
    {{{"LANG", "es_MX"}}, "es"},
    {{{"LANG", "fr_FR.UTF-8"}}, ""},
    {{{"LANG", "it_IT.UTF-8"}}, ""},
    {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}}, "es"},
    {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}, {"LC_ALL", "en_US.UTF-8"}}, "en"},
    {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "es:de"}}, "es"},
    {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "it:pt:en"}}, "en"},
    {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "it:pt"}}, "de"},
    {{{"LANGUAGE", "es"}}, "es"},
    {{{"LANGUAGE", "fr:de"}}, ""},
    // As in gettext, a C locale makes LANGUAGE count for nothing.
    {{{"LANGUAGE", "de"}, {"LC_ALL", "C"}}, ""},
    {{{"LANGUAGE", "de"}, {"LANG", "C.UTF-8"}}, ""},
};

TEST(Language, TheEnvironmentChoosesInGettextsOrder) {
    for (const EnvCase& c : ENV_CASES) {
        environment = c.vars;
        std::string shown;
        for (const auto& [k, v] : c.vars) shown += k + "=" + v + " ";
        EXPECT_STREQ(language_code(language_from_environment(from_environment)), c.code) << shown;
    }
}

TEST(Language, CodesFindTheirCatalogsAndUnknownOnesNone) {
    // Index 0 means the program's own texts, reached by "" and by "fr" alike, while -1 means no
    // such language.
    EXPECT_EQ(find_language(""), 0);
    EXPECT_EQ(find_language("fr"), 0);
    for (const char* code : {"en", "de", "es"}) {
        const int i = find_language(code);
        ASSERT_GT(i, 0) << code;
        EXPECT_STREQ(language_code(i), code);
        EXPECT_EQ(find_language(std::string(code) + "-XX"), i);
    }
    EXPECT_EQ(find_language("xx"), -1);
    // A code must match as a whole: "english" begins with "en" but is not taken for it.
    EXPECT_EQ(find_language("english"), -1);
    EXPECT_EQ(language_codes_list(), "en, de, es");
}

TEST(Language, TranslateFollowsTheChoiceAndKeepsUnknownTexts) {
    ASSERT_TRUE(set_language("de"));
    EXPECT_STREQ(translate(N_("Exit ? (y/n)")), "Ende ? (j/n)");
    EXPECT_STREQ(translate(NC_("the key that answers yes to the exit prompt", "y")), "j");
    const char* unknown = "no such text";
    // On two char pointers EXPECT_EQ compares addresses, so a text without a translation must come
    // back as the very pointer passed in.
    EXPECT_EQ(translate(unknown), unknown);
    // A refused code leaves the earlier choice in force, here "de".
    EXPECT_FALSE(set_language("xx"));
    EXPECT_STREQ(language_code(language_index()), "de");
    // The choice outlives the call, so index 0 is set to get the untranslated texts back.
    set_language(0);
    const char* prompt = "Exit ? (y/n)";
    EXPECT_EQ(translate(prompt), prompt);
    EXPECT_STREQ(language_name(find_language("es")), "Español");
}

TEST(Language, FillInPutsValuesInOrder) {
    EXPECT_EQ(fill_in("a %s b %s c %% d", {"1", "2"}), "a 1 b 2 c % d");
    // A placeholder with no value left is filled with nothing.
    EXPECT_EQ(fill_in("%s%s", {"x"}), "x");
}

}  // namespace
