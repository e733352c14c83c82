/*
 * Checks how the viewer's command line is sorted into a document, a settings folder and a PDF
 * file. The arguments are given without the program name, and the PDF switch may stand before or
 * after the document. Anything but exactly one document, a switch without its value or an unknown
 * option makes the result invalid.
 */
#include "viewer/model/ViewerArguments.h"

#include <gtest/gtest.h>

using viewer::ParseViewerArguments;

namespace {

TEST(ViewerArguments, ReadsTheLaunchersCommandLineAndThePdfSwitch) {
    struct Case {
        std::vector<std::string> args;
        bool valid;
        const char* document;
        const char* settings;
        const char* pdf;
    };
    // The settings folder follows "/ini" directly, so "/ini/tmp/ZRK1" gives "/tmp/ZRK1".
    // "/initrd/report.out" begins with the same four characters but has no slash after them, and
    // stays a document.
    const Case cases[] = {
        {{"/tmp/ZRK1/jetty.out"}, true, "/tmp/ZRK1/jetty.out", "", ""},
        {{"/ini/tmp/ZRK1", "/tmp/ZRK1/jetty.out"}, true, "/tmp/ZRK1/jetty.out", "/tmp/ZRK1", ""},
        {{"/tmp/a.out", "--pdf", "/tmp/a.pdf"}, true, "/tmp/a.out", "", "/tmp/a.pdf"},
        {{"--pdf", "/tmp/a.pdf", "/tmp/a.out"}, true, "/tmp/a.out", "", "/tmp/a.pdf"},
        {{"/initrd/report.out"}, true, "/initrd/report.out", "", ""},   // a document, not a switch
        {{}, false, "", "", ""},
        {{"/tmp/a.out", "--pdf"}, false, "/tmp/a.out", "", ""},
        {{"/tmp/a.out", "/tmp/b.out"}, false, "/tmp/a.out", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const viewer::ViewerArguments a = ParseViewerArguments(c.args);
        EXPECT_EQ(a.valid, c.valid);
        // The other fields are compared for valid command lines only; in the rows marked false
        // their texts are not checked.
        if (!c.valid)
            continue;
        EXPECT_EQ(a.document, c.document);
        EXPECT_EQ(a.settingsFolder, c.settings);
        EXPECT_EQ(a.pdfFile, c.pdf);
    }
    // An option the viewer does not know is never opened as a document.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--bogus"}, {"/tmp/a.out", "-x"}, {"-x", "/tmp/a.out", "--pdf", "/tmp/a.pdf"}}) {
        SCOPED_TRACE(testing::PrintToString(args));
        const viewer::ViewerArguments a = ParseViewerArguments(args);
        EXPECT_FALSE(a.valid);
        // The option is reported apart from valid, which tells this refusal from a missing or
        // second document.
        EXPECT_FALSE(a.unknownOption.empty());
        EXPECT_NE(a.document, "--bogus");
    }
}

} // namespace
