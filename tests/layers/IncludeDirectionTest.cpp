// Every project include of every source file points down the layer table
// (ARCHITECTURE.md): a layer includes itself and the layers it is allowed to
// see, and nothing of the headless core includes Qt. The build links each
// layer only to the layers below it; this catches a header-only include
// running upwards, which the linker never sees.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Layer {
    const char* folder;               // a top-level folder, or a sub-folder that forms its own layer
    std::set<std::string> mayInclude; // top-level folders (or sub-folders) below it, itself included
    bool qt;                          // may include Qt headers
};

// The most specific folder comes first: a file belongs to the first layer
// whose folder holds it.
const std::vector<Layer>& layers() {
    static const std::vector<Layer> table = {
        {"platform/qt", {"platform/qt", "platform"}, true},
        {"platform", {"platform"}, false},
        {"data", {"data", "platform"}, false},
        {"engine", {"engine", "data", "platform"}, false},
        {"input", {"input", "engine", "data", "platform"}, false},
        {"content", {"content", "engine", "data", "platform"}, false},
        {"report", {"report", "content", "engine", "data", "platform"}, false},
        {"print", {"print", "content", "engine", "data", "platform"}, false},
        // The stand-in viewer is a program of its own that reads documents:
        // it sees none of the program's layers.
        {"viewer/model", {"viewer/model", "platform"}, false},
        {"viewer", {"viewer", "viewer/model", "platform/qt", "platform"}, true},
        {"ui", {"ui", "app", "input", "print", "report", "content", "engine", "data", "platform/qt", "platform"},
         true},
        {"app", {"app", "ui", "input", "print", "report", "content", "engine", "data", "platform/qt", "platform"},
         true},
    };
    return table;
}

bool under(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

const Layer* layerOf(const std::string& path) {
    for (const Layer& l : layers())
        if (under(path, l.folder))
            return &l;
    return nullptr;
}

// The layer folder an included path names, or "" for an include of no layer
// (generated headers, the file's own folder by a bare name).
std::string includedLayer(const std::string& included) {
    const Layer* l = layerOf(included);
    return l != nullptr ? l->folder : "";
}

struct Include {
    int line;
    std::string path;
    bool angled;
};

std::vector<Include> includesOf(const fs::path& file) {
    std::vector<Include> out;
    std::ifstream in(file);
    std::string text;
    int n = 0;
    while (std::getline(in, text)) {
        ++n;
        std::size_t i = text.find_first_not_of(" \t");
        if (i == std::string::npos || text[i] != '#')
            continue;
        i = text.find_first_not_of(" \t", i + 1);
        if (i == std::string::npos || text.compare(i, 7, "include") != 0)
            continue;
        i = text.find_first_of("\"<", i + 7);
        if (i == std::string::npos)
            continue;
        const char close = text[i] == '"' ? '"' : '>';
        const std::size_t e = text.find(close, i + 1);
        if (e != std::string::npos)
            out.push_back({n, text.substr(i + 1, e - i - 1), close == '>'});
    }
    return out;
}

bool isQtHeader(const std::string& path) {
    return (path.size() > 1 && path[0] == 'Q' && std::isupper(static_cast<unsigned char>(path[1]))) ||
           path.rfind("Qt", 0) == 0 || path.rfind("qt", 0) == 0;
}

TEST(IncludeDirection, EveryIncludePointsDownTheLayerTable) {
    const fs::path root = HALVANE_SOURCE_DIR;
    std::vector<std::string> faults;
    int files = 0;
    for (const Layer& top : layers()) {
        if (std::string(top.folder).find('/') != std::string::npos || !fs::exists(root / top.folder))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top.folder)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
                continue;
            const std::string rel = fs::relative(entry.path(), root).generic_string();
            const Layer* own = layerOf(rel);
            ASSERT_NE(own, nullptr) << rel;
            ++files;
            for (const Include& inc : includesOf(entry.path())) {
                if (inc.angled) {
                    if (!own->qt && isQtHeader(inc.path))
                        faults.push_back(rel + ":" + std::to_string(inc.line) + " includes Qt <" + inc.path + ">");
                    continue;
                }
                const std::string target = includedLayer(inc.path);
                if (!target.empty() && own->mayInclude.count(target) == 0)
                    faults.push_back(rel + ":" + std::to_string(inc.line) + " (" + own->folder + ") includes \"" +
                                     inc.path + "\" (" + target + ")");
            }
        }
    }
    EXPECT_GT(files, 100) << "the source tree was not found at " << root;
    std::string all;
    for (const std::string& f : faults)
        all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " includes against the layer table:" << all;
}

} // namespace
