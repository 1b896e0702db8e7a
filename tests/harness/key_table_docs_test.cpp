// The documents' key tables are the key table's: the README's (the essential
// keys), the classroom guide's (every key) and the man page's key list hold,
// between their marker lines, exactly what key_table_docs.h writes today. A
// failure prints the text to put there.
#include "commands/key_table_docs.h"

#include <gtest/gtest.h>

#include <string>

#include "files/regular_file.h"

namespace {

constexpr std::size_t MAX_DOC_BYTES = 1 << 20;

struct Document {
    const char* path;  // in the repository
    const char* begin_marker;
    const char* end_marker;
    std::string (*written)();
};

constexpr const char* MARKDOWN_BEGIN =
    "<!-- key table: written from src/commands/key_table.cpp, checked by a test -->\n";
constexpr const char* MARKDOWN_END = "<!-- end of key table -->\n";
constexpr const char* MAN_BEGIN =
    ".\\\" key table: written from src/commands/key_table.cpp, checked by a test\n";
constexpr const char* MAN_END = ".\\\" end of key table\n";

const Document DOCUMENTS[] = {
    {"README.md", MARKDOWN_BEGIN, MARKDOWN_END, [] { return key_table_markdown(true); }},
    {"doc/guide.md", MARKDOWN_BEGIN, MARKDOWN_END, [] { return key_table_markdown(false); }},
    {"data/kelpra.1", MAN_BEGIN, MAN_END, key_table_man},
};

TEST(KeyTableDocs, EachDocumentHoldsTheTableAsWrittenToday) {
    for (const Document& doc : DOCUMENTS) {
        const files::FileText file =
            files::read_regular_file(std::string(KELPRA_SOURCE_DIR) + "/" + doc.path, MAX_DOC_BYTES);
        ASSERT_EQ(file.problem, files::FileProblem::NONE) << file.message;
        const std::size_t begin = file.text.find(doc.begin_marker);
        ASSERT_NE(begin, std::string::npos) << doc.path << " has no line " << doc.begin_marker;
        const std::size_t from = begin + std::string(doc.begin_marker).size();
        const std::size_t end = file.text.find(doc.end_marker, from);
        ASSERT_NE(end, std::string::npos) << doc.path << " has no line " << doc.end_marker;
        const std::string want = doc.written();
        EXPECT_EQ(file.text.substr(from, end - from), want)
            << doc.path << ": put this between its marker lines:\n"
            << want;
    }
}

}  // namespace
