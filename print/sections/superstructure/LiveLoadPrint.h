#pragma once
// The small printed pieces of the live-load chapters still drawn here: the
// one-line caption that names a load case, the heading of a run of cases
// (the first lines of item 22), and the results list of the live loads for
// item 311 (effect 2), painted from the live-load content.

#include <string>

struct PrintItemContext;

class LiveLoadPrint {
public:
    // kind: report load kind 1 to 16; subNumber < 0 prints two full-width
    // blanks in place of the number; the effect suffix only with withEffect
    // and the check's detailed output off. Two lines.
    static void PrintLoadCaseCaption(PrintItemContext& c, int kind, int subNumber, int direction, int effect,
                                     int withEffect);
    // words: numbering (load-case counter / effect), flags, case words 1
    // (member / direction), 2 (kind / subsection) and 3 (member-block
    // counter). Draws 0, 2 or 4 lines.
    static void PrintLiveMomentShearHeading(PrintItemContext& c, const int* words);
    // numbering: subsection index low, effect high (0 moment, 1 shear, 2
    // intermediate-pile reaction); flags: trailing blank low, member high.
    static void PrintLiveSummary(PrintItemContext& c, int numbering, int flags);
};

// The caption text of PrintLoadCaseCaption; detailOutput is the current
// check's detailed-output option.
std::string PrintLoadCaseCaptionText(int kind, int subNumber, int direction, int effect, int withEffect,
                                     int detailOutput);
