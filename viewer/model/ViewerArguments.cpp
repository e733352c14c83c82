#include "viewer/model/ViewerArguments.h"

namespace viewer {

ViewerArguments ParseViewerArguments(const std::vector<std::string>& args) {
    ViewerArguments out;
    // Asked for anywhere, these are answered alone: never taken for a document.
    for (const std::string& a : args) {
        out.help = out.help || a == "--help" || a == "-h";
        out.version = out.version || a == "--version";
    }
    if (out.help || out.version)
        return out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--pdf") {
            if (i + 1 >= args.size() || args[i + 1].empty())
                return out;
            out.pdfFile = args[++i];
        } else if (a.rfind("/ini", 0) == 0 && out.document.empty() && out.settingsFolder.empty() &&
                   i + 1 < args.size()) {
            // Only before the document: a document path may begin "/ini" too.
            out.settingsFolder = a.substr(4);
        } else if (a.size() > 1 && a.front() == '-') {
            // Never opened as a document: "./-x" names such a file.
            out.unknownOption = a;
            return out;
        } else if (out.document.empty()) {
            out.document = a;
        } else {
            return out;
        }
    }
    out.valid = !out.document.empty();
    return out;
}

} // namespace viewer
