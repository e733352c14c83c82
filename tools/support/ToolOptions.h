#pragma once
// --help (-h) and --version of the developer tools, answered before anything
// else (no project read, no display needed), on standard output, exit 0.

namespace halvane::tools {

struct ToolText {
    const char* name;          // "halvane-results"
    const char* usage;         // "halvane-results PROJECT [CHECK...]"
    const char* description;   // what it does and the options, lines ending in '\n'
};

// The usage line on standard error, for a bad command line; returns 2.
int BadCommandLine(const ToolText& text);
// 0 after printing when --help, -h or --version is among the arguments;
// -1 otherwise.
int AnswerInfoOptions(int argc, char** argv, const ToolText& text);
// status once standard output is flushed; 1, with the cause on standard
// error, when what was printed could not be written (a full disk, a closed
// pipe), so that a lost output never passes for a result.
int FinishStandardOutput(const ToolText& text, int status);

} // namespace halvane::tools
