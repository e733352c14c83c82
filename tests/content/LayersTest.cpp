// Every project include of the headless layers points down the layer table:
// the report content sits under both outputs, and the viewer document and
// the printed report never include each other. The build's libraries hold
// the same order; this catches an include that a combined test binary would
// still link.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Layer {
    const char* folder;
    std::set<std::string> mayInclude;
};

const std::vector<Layer>& layers() {
    static const std::vector<Layer> kLayers = {
        {"platform", {"platform"}},
        {"data", {"data", "platform"}},
        {"engine", {"engine", "data", "platform"}},
        {"input", {"input", "engine", "data", "platform"}},
        {"content", {"content", "engine", "data", "platform"}},
        {"report", {"report", "content", "engine", "data", "platform"}},
        {"print", {"print", "content", "engine", "data", "platform"}},
    };
    return kLayers;
}

TEST(Layers, EveryIncludePointsDownTheLayerTable) {
    const fs::path root(HALVANE_SOURCE_DIR);
    const std::regex include(R"re(^\s*#\s*include\s*"([a-z]+)/)re");
    int files = 0;
    for (const Layer& layer : layers()) {
        for (const auto& entry : fs::recursive_directory_iterator(root / layer.folder)) {
            const fs::path& path = entry.path();
            if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp"))
                continue;
            // The Qt implementations of the platform interfaces belong to the window layer.
            if (path.string().find("/platform/qt/") != std::string::npos)
                continue;
            ++files;
            std::ifstream in(path);
            std::string line;
            int number = 0;
            while (std::getline(in, line)) {
                ++number;
                std::smatch m;
                if (std::regex_search(line, m, include) && layer.mayInclude.count(m[1].str()) == 0)
                    ADD_FAILURE() << fs::relative(path, root).string() << ":" << number << " includes " << m[1].str()
                                  << "/";
            }
        }
    }
    EXPECT_GT(files, 0);
}

} // namespace
