#include "tests/app/ShellFixture.h"

#include "app/ManualPdf.h"

#include <QFile>

// A fresh desktop has no PDF viewer: the opener ends with an error (xdg-open
// says 3 when no application handles the file), or is not installed. The
// command says so and where the manual is; a viewer that opens it is quiet.
TEST_F(ShellTest, ManualWithoutAPdfViewerSaysSoAndWhereItIs) {
    makeApp();
    const QString manual = CManualPDF::ManualPath();
    ASSERT_TRUE(manual.startsWith(programFolder()));
    QFile pdf(manual);
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.close();
    struct Case {
        const char* what;
        int status;
        bool said;
    };
    const Case cases[] = {
        {"no application for PDF files", 3, true},
        {"no opener installed", FakeOpener::kMissing, true},
        {"a viewer opens it", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        const FakeOpener opener(workFolder(), c.status);
        ASSERT_TRUE(opener.isValid());
        CManualPDF::OpenManual();
        FakeOpener::waitForOpeners();
        ASSERT_EQ(messages.shown().size(), c.said ? 1u : 0u);
        if (c.said) {
            EXPECT_NE(messages.shown()[0].text.find(manual.toStdString()), std::string::npos)
                << messages.shown()[0].text;
        }
    }
}
