// Every project include of every source file points down the layer table
// (docs/ARCHITECTURE.md): a layer includes itself and the layers it is allowed to
// see, and nothing of the headless core includes Qt. The same table holds
// the build: each layer's library links only the layers it may see, which
// the second test checks on the link lines the build files were written with.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Layer {
    const char* folder;               // a top-level folder, a sub-folder that forms its own layer, or a program's source
    std::set<std::string> mayInclude; // top-level folders (or sub-folders) below it, itself included
    bool qt;                          // may include Qt headers
    std::vector<std::string> targets; // the build's libraries and programs made of it
};

// The most specific folder comes first: a file belongs to the first layer
// whose folder holds it.
const std::vector<Layer>& layers() {
    static const std::set<std::string> core = {"input", "print", "report", "content", "engine", "data", "platform"};
    const auto with = [](std::set<std::string> s, std::initializer_list<const char*> more) {
        s.insert(more.begin(), more.end());
        return s;
    };
    static const std::vector<Layer> table = {
        {"platform/qt", {"platform/qt", "platform"}, true, {"halvane_qt"}},
        {"platform", {"platform"}, false, {"halvane_platform"}},
        {"data", {"data", "platform"}, false, {"halvane_data"}},
        {"engine", {"engine", "data", "platform"}, false, {"halvane_engine"}},
        {"input", {"input", "engine", "data", "platform"}, false, {"halvane_input"}},
        {"content", {"content", "engine", "data", "platform"}, false, {"halvane_content"}},
        {"report", {"report", "content", "engine", "data", "platform"}, false, {"halvane_viewerdoc"}},
        {"print", {"print", "content", "engine", "data", "platform"}, false, {"halvane_print"}},
        // The stand-in viewer is a program of its own that reads documents:
        // it sees none of the program's layers.
        {"viewer/model", {"viewer/model", "platform"}, false, {"halvane_viewer_model"}},
        {"viewer", {"viewer", "viewer/model", "platform/qt", "platform"}, true,
         {"halvane_viewer_render", "halvane_viewer"}},
        // Widgets and dialogs never see the program that opens them.
        {"ui", with(core, {"ui", "platform/qt"}), true, {"halvane_ui"}},
        {"app", with(core, {"app", "ui", "platform/qt"}), true, {"halvane_app", "halvane"}},
        // The developer tools: the window tool sees the program, the drawing
        // tool the Qt device, the rest (and their support) only the core.
        {"tools/halvane-screens.cpp", with(core, {"tools", "tools/screens", "app", "ui", "platform/qt"}), true,
         {"halvane-screens"}},
        {"tools/halvane-print.cpp", with(core, {"tools", "platform/qt"}), true, {"halvane-print"}},
        {"tools/screens", with(core, {"tools/screens", "tools", "ui", "platform/qt"}), true, {}},
        {"tools/manual", {"tools/manual", "tools", "platform"}, true, {"halvane-manual"}},
        {"tools", with(core, {"tools"}), false,
         {"halvane_tool_support", "halvane_tool_options", "halvane-report", "halvane-results", "make-examples"}},
    };
    return table;
}

bool under(const std::string& path, const std::string& folder) {
    if (path == folder)
        return true; // a program's source that forms a layer of its own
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

// What each target links directly, as the build was configured
// (tests/layers/LinkGraph.cmake writes it beside the test programs).
std::map<std::string, std::vector<std::string>> readLinkGraph(const std::string& file) {
    std::map<std::string, std::vector<std::string>> graph;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t colon = line.find(": ");
        if (colon == std::string::npos)
            continue;
        std::vector<std::string>& links = graph[line.substr(0, colon)];
        std::size_t from = colon + 2;
        while (from <= line.size()) {
            std::size_t end = line.find(';', from);
            if (end == std::string::npos)
                end = line.size();
            std::string item = line.substr(from, end - from);
            // A link item kept in a wrapper such as $<LINK_ONLY:name>.
            while (item.rfind("$<", 0) == 0 && item.back() == '>' && item.find(':') != std::string::npos)
                item = item.substr(item.find(':') + 1, item.size() - item.find(':') - 2);
            if (!item.empty())
                links.push_back(item);
            from = end + 1;
        }
    }
    return graph;
}

const Layer* layerOfTarget(const std::string& target) {
    for (const Layer& l : layers())
        for (const std::string& t : l.targets)
            if (t == target)
                return &l;
    return nullptr;
}

TEST(IncludeDirection, EveryLibraryLinksOnlyTheLayersItMaySee) {
    const std::string file = std::string(HALVANE_RUNTIME_DIR) + "/halvane-link-graph.txt";
    const auto graph = readLinkGraph(file);
    ASSERT_TRUE(graph.count("halvane_platform") != 0) << "no link graph at " << file;
    // The window layer, when it is built, is the platform's Qt part and two
    // libraries: the widgets and dialogs below, the program above.
    if (graph.count("halvane_qt") != 0) {
        EXPECT_TRUE(graph.count("halvane_ui") != 0 && graph.count("halvane_app") != 0);
    }

    std::vector<std::string> faults;
    for (const auto& [target, direct] : graph) {
        const Layer* own = layerOfTarget(target);
        if (own == nullptr)
            continue; // tests, benchmarks, resources, the core's bundles: only their libraries are layers
        // Everything the target links, through libraries of no layer too.
        std::set<std::string> seen;
        std::vector<std::pair<std::string, std::string>> todo; // (target, the first link that reaches it)
        for (const std::string& d : direct)
            todo.push_back({d, d});
        while (!todo.empty()) {
            const auto [name, via] = todo.back();
            todo.pop_back();
            if (!seen.insert(name).second)
                continue;
            const Layer* l = layerOfTarget(name);
            if (l != nullptr && own->mayInclude.count(l->folder) == 0)
                faults.push_back(target + " (" + own->folder + ") links " + name + " (" + l->folder + ")" +
                                 (via != name ? " through " + via : ""));
            const auto next = graph.find(name);
            if (next != graph.end())
                for (const std::string& d : next->second)
                    todo.push_back({d, via});
        }
    }
    std::string all;
    for (const std::string& f : faults)
        all += "\n  " + f;
    EXPECT_TRUE(faults.empty()) << faults.size() << " links against the layer table:" << all;
}

} // namespace
