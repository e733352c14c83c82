// The code map (docs/ARCHITECTURE.md) names files, folders, classes, functions,
// records, libraries, programs and tests in backticks. Every one of them must
// still be there: a path exists (a bare file name somewhere in the tree, a
// pattern with * matches a file), a program is built by the build files, and
// every identifier of a name occurs in the sources or the build files, so
// that a rename or a removal that forgets the map fails here.

#include "tests/support/TestPaths.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The backticked spans of the map, each once.
std::set<std::string> backticked(const std::string& text) {
    std::set<std::string> spans;
    for (std::size_t at = text.find('`'); at != std::string::npos;) {
        const std::size_t end = text.find('`', at + 1);
        if (end == std::string::npos)
            break;
        spans.insert(text.substr(at + 1, end - at - 1));
        at = text.find('`', end + 1);
    }
    return spans;
}

bool isPath(const std::string& span) {
    static const std::regex path(
        R"([A-Za-z0-9_.*\-]+(/[A-Za-z0-9_.*\-]*)+|[A-Za-z0-9_\-]+\.(h|cpp|cmake|md|py|sh|txt))");
    return std::regex_match(span, path);
}

// A program of the build (`halvane-report`).
bool isProgram(const std::string& span) {
    static const std::regex program(R"([a-z]+(-[a-z]+)+)");
    return std::regex_match(span, program);
}

// The words of the naming rules, which name no code.
bool isNamingRule(const std::string& span) {
    static const std::set<std::string> rules = {"PascalCase", "camelCase", "kPascalCase", "m_camelCase", "m_", "g_"};
    return rules.count(span) != 0;
}

// A name of code: identifiers joined by ::, . or ->, maybe called (ends in
// "()" or "(…)"), maybe a template's.
bool isName(const std::string& span) {
    static const std::regex name(R"([A-Za-z_][A-Za-z0-9_]*((::|\.|->)[A-Za-z_~][A-Za-z0-9_]*)*(\(\))?)");
    return std::regex_match(span, name);
}

std::vector<std::string> identifiers(const std::string& span) {
    static const std::regex word(R"([A-Za-z_][A-Za-z0-9_]*)");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(span.begin(), span.end(), word); it != std::sregex_iterator(); ++it)
        out.push_back(it->str());
    return out;
}

// The tree as the test sees it: the identifiers of the map that occur in
// the sources, the tests and the build files, the names of all files, and
// the build files' text.
struct Tree {
    std::set<std::string> words;
    std::set<std::string> fileNames;
    std::string buildText;
};

// wanted: the identifiers to look for (a set of every word of the tree is
// slow to build in the sanitizer build).
Tree readTree(const fs::path& root, const std::unordered_set<std::string_view>& wanted) {
    static const std::set<std::string> extensions = {".h", ".cpp", ".cmake", ".txt", ".py", ".sh", ".ui", ".inc"};
    Tree tree;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const std::string name = it->path().filename().string();
        if (it->is_directory() && (name.starts_with(".") || name.starts_with("build"))) {
            it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file())
            continue;
        tree.fileNames.insert(name);
        const std::string extension = it->path().extension().string();
        if (!extensions.count(extension))
            continue;
        const std::string text = readFile(it->path());
        // By hand: a regular expression over the whole tree is slow in the
        // sanitizer build.
        const auto wordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
        for (std::size_t i = 0; i < text.size();) {
            if (!wordChar(text[i])) {
                ++i;
                continue;
            }
            std::size_t end = i;
            while (end < text.size() && wordChar(text[end]))
                ++end;
            const std::string_view word(text.data() + i, end - i);
            if (!std::isdigit(static_cast<unsigned char>(text[i])))
                if (const auto found = wanted.find(word); found != wanted.end())
                    tree.words.insert(std::string(*found));
            i = end;
        }
        if (extension == ".cmake" || name == "CMakeLists.txt")
            tree.buildText += text;
    }
    return tree;
}

// A path of the map that exists: as written, or as a header or source
// without its extension (`platform/qt/QtDevice`); a bare file name anywhere;
// a pattern (`content/pages/PageBuilders*.cpp`) when a file of its folder
// matches it.
bool pathExists(const fs::path& root, const Tree& tree, const std::string& span) {
    const fs::path p = root / span;
    if (const std::size_t star = span.find('*'); star != std::string::npos) {
        const std::string head = p.filename().string().substr(0, p.filename().string().find('*'));
        const std::string tail = span.substr(star + 1);
        if (!fs::is_directory(p.parent_path()))
            return false;
        for (const auto& entry : fs::directory_iterator(p.parent_path())) {
            const std::string name = entry.path().filename().string();
            if (name.size() >= head.size() + tail.size() && name.starts_with(head) && name.ends_with(tail))
                return true;
        }
        return false;
    }
    if (span.find('/') == std::string::npos)
        return tree.fileNames.count(span) != 0;
    return fs::exists(p) || fs::exists(p.string() + ".h") || fs::exists(p.string() + ".cpp");
}

TEST(ArchitectureMap, EveryNamedFileAndSymbolExists) {
    const fs::path root = HALVANE_SOURCE_DIR;
    const std::set<std::string> spans = backticked(readFile(root / "docs" / "ARCHITECTURE.md"));
    std::set<std::string> ids;
    for (const std::string& span : spans)
        for (const std::string& id : identifiers(span))
            ids.insert(id);
    const Tree tree = readTree(root, std::unordered_set<std::string_view>(ids.begin(), ids.end()));
    int paths = 0, names = 0;
    for (const std::string& span : spans) {
        // An ellipsis stands for a family of files (`content/sections/…Content.cpp`).
        if (span.find("…") != std::string::npos || isNamingRule(span))
            continue;
        if (isPath(span)) {
            ++paths;
            EXPECT_TRUE(pathExists(root, tree, span)) << "the map names a path that does not exist: " << span;
        } else if (isProgram(span)) {
            // The tools are made each of its own source (tools/NAME.cpp).
            const bool built =
                tree.buildText.find(span) != std::string::npos || pathExists(root, tree, "tools/" + span + ".cpp");
            EXPECT_TRUE(built) << "no build file makes the program " << span;
        } else if (isName(span)) {
            ++names;
            for (const std::string& id : identifiers(span))
                EXPECT_TRUE(tree.words.count(id)) << "the map names " << span << ", but no file holds " << id;
        }
    }
    // The map is read at all: it names both kinds.
    EXPECT_GT(paths, 0);
    EXPECT_GT(names, 0);
}

} // namespace
