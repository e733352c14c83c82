#pragma once
// The viewer's command line: the report launcher passes the document, after
// an optional "/ini" + settings folder; "--pdf FILE" of our own renders the
// document into that PDF file without a window.

#include <string>
#include <vector>

namespace viewer {

struct ViewerArguments {
    std::string document;
    std::string settingsFolder;   // from "/ini<folder>"; the viewer reads no settings
    std::string pdfFile;          // empty: show the window
    bool valid = false;           // false: a switch without its value, a second document or an unknown option
    std::string unknownOption;    // the first argument of '-' the viewer does not know
    bool help = false;            // --help or -h anywhere: the usage, nothing else
    bool version = false;         // --version anywhere: the version, nothing else
};

// args: the arguments after the program name.
ViewerArguments ParseViewerArguments(const std::vector<std::string>& args);

} // namespace viewer
