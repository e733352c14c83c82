/*
 * Makes the inputs for the viewer tests and runs outside programs on the results. The DXF figure
 * is put together group by group in a string, then stored in the caller's folder beside a report
 * written through CMirelFile, which refers to its figures by bare file name. The expected texts
 * repeat words from both the report and the figure, so the three must change together. Text
 * extraction goes through the same process runner as other programs, which turns a hang into a
 * failure.
 */
#include "ViewerTestDocuments.h"

#include "platform/Files.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "report/document/MirelFile.h"
#include "report/document/ViewerLauncher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace viewertest {
namespace {

// One group of a DXF file: the code right-aligned in three places, as the
// figure writer pads it.
void group(std::string& out, int code, const std::string& value) {
    // The longest int takes 11 characters, so with CR LF and the terminator 14 bytes are enough.
    // Code 8 becomes "  8"; a code wider than three places is not cut.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%3d\r\n", code);
    out += buffer;
    out += value;
    out += "\r\n";
}

// The y and z codes follow from the x code: 10 gives 20 and 30, and 11 gives 21 and 31. z stays 0
// because the drawing is flat.
void point(std::string& out, int code, double x, double y) {
    group(out, code, std::to_string(x));
    group(out, code + 10, std::to_string(y));
    group(out, code + 20, "0");
}

void line(std::string& out, double x1, double y1, double x2, double y2) {
    group(out, 0, "LINE");
    group(out, 8, "0");
    point(out, 10, x1, y1);
    point(out, 11, x2, y2);
}

} // namespace

// A fatal ASSERT cannot be used in a constructor, so a failure is recorded and the test runs on.
Scratch::Scratch() { EXPECT_TRUE(halvane::process::MakeTempFolder("viewer-test-", m_folder)); }

Scratch::~Scratch() { std::filesystem::remove_all(m_folder); }

std::string sampleDxf() {
    std::string d;
    group(d, 0, "SECTION");
    group(d, 2, "HEADER");
    group(d, 9, "$ACADVER");
    group(d, 1, "AC1009");
    group(d, 9, "$DWGCODEPAGE");
    group(d, 3, "ANSI_932");
    // The extents span 0 to 700 by 0 to 300. The caption at y = -40 lies outside them on purpose,
    // so they alone don't bound what is drawn.
    group(d, 9, "$EXTMIN");
    point(d, 10, 0, 0);
    group(d, 9, "$EXTMAX");
    point(d, 10, 700, 300);
    group(d, 0, "ENDSEC");
    group(d, 0, "SECTION");
    group(d, 2, "ENTITIES");
    line(d, 50, 150, 650, 150);                       // the beam
    for (double x : {50.0, 650.0}) {                  // supports
        group(d, 0, "SOLID");
        group(d, 8, "0");
        point(d, 10, x, 150);
        point(d, 11, x - 20, 110);
        point(d, 12, x + 20, 110);
        // SOLID takes four corners; repeating the third makes a triangle. For x = 50 that is
        // (50,150), (30,110) and (70,110).
        point(d, 13, x + 20, 110);
    }
    line(d, 350, 260, 350, 160);                      // load arrow
    group(d, 0, "POLYLINE");
    group(d, 8, "0");
    // Flag 66 announces that VERTEX entities follow, up to SEQEND. The middle vertex (350,160)
    // meets the lower end of the load line and forms the arrow's tip.
    group(d, 66, "     1");
    point(d, 10, 0, 0);
    group(d, 70, "     0");
    for (const auto& [x, y] : {std::pair{340.0, 180.0}, {350.0, 160.0}, {360.0, 180.0}}) {
        group(d, 0, "VERTEX");
        group(d, 8, "0");
        point(d, 10, x, y);
    }
    group(d, 0, "SEQEND");
    group(d, 8, "0");
    group(d, 0, "CIRCLE");
    group(d, 8, "0");
    point(d, 10, 350, 150);
    group(d, 40, "6");
    group(d, 0, "TEXT");
    group(d, 8, "0");
    point(d, 10, 370, 230);
    group(d, 40, "22");
    group(d, 1, "P = 10.0 kN");
    group(d, 0, "TEXT");                              // caption below the extents, centred
    group(d, 8, "0");
    point(d, 10, 350, -40);
    group(d, 40, "22");
    // The bytes must match the ANSI_932 code page declared in the header, while the literal here
    // is UTF-8.
    group(d, 1, halvane::text::toCp932("単純ばり"));
    group(d, 72, "     1");
    point(d, 11, 350, -40);
    group(d, 73, "     2");
    group(d, 0, "ENDSEC");
    group(d, 0, "EOF");
    return d;
}

std::string writeSampleReport(const std::string& folder) {
    EXPECT_TRUE(halvane::files::WriteFileAtomically(folder + "/beam.dxf", sampleDxf()));
    // The name says DXF but the content starts with the PNG signature, so only reading the file
    // shows that it is no drawing.
    EXPECT_TRUE(halvane::files::WriteFileAtomically(folder + "/notdxf.dxf", "\x89PNG\r\n\x1a\n not a drawing"));

    CReportFont text;
    text.faceName = "ＭＳ 明朝";
    text.size = 10.0;
    text.externalLeading = 5;
    CReportFont title = text;
    title.faceName = "ＭＳ ゴシック";
    CMirelFile f;
    f.SetOutputFolder(folder);
    f.SetReportFonts(title, text, text, text);
    const std::string path = f.OpenReportFile("sample.out");
    EXPECT_FALSE(path.empty());

    f.WriteReportTitle(1, "１．床組の設計");
    f.WriteReportTitle(2, "1.1 設計条件");
    f.WriteReportText(6, "覆工板と受桁の応力度を照査する。");
    f.WriteTabbedText(8, "σ@_{ca}", 16, "：許容圧縮応力度", 40, "140.0 N/mm@^{2}");
    f.WriteTabbedText(8, "H×B×t@_{1}×t@_{2}", 28, "300×300×10×15");
    f.WriteBlankLines(1);
    const int widths[] = {16, 12, 12, 10};
    f.BeginReportTable(widths, 4, 4);
    // The first two numbers are column and row, the last two the column and row where a span ends,
    // -1 for none. This cell covers rows 0 and 1, and the stress heading covers columns 1 and 2.
    f.SetTableCell(0, 0, "部材", 1, -1, 1);
    f.SetTableCell(1, 0, "応力度（N/mm@^{2}）", 1, 2, -1);
    f.SetTableCell(3, 0, "判定", 1, -1, 1);
    f.SetTableCell(1, 1, "σ", 1, -1, -1);
    f.SetTableCell(2, 1, "σ@_{a}", 1, -1, -1);
    f.SetTableCell(0, 2, "受桁", 0, -1, -1);
    f.SetTableCell(1, 2, "92.4", 2, -1, -1);
    f.SetTableCell(2, 2, "140.0", 2, -1, -1);
    f.SetTableCell(3, 2, "OK", 1, -1, -1);
    f.SetTableCell(0, 3, "覆工板", 0, -1, -1);
    f.SetTableCell(1, 3, "118.7", 2, -1, -1);
    f.SetTableCell(2, 3, "140.0", 2, -1, -1);
    f.SetTableCell(3, 3, "OK", 1, -1, -1);
    // Hidden rules are the ones drawn: column rules, the rule under the
    // spanned heading and the one under the heading rows.
    for (int c = 1; c < 4; ++c)
        f.HideVerticalRule(c, -1, -1);
    f.HideHorizontalRule(1, 1, 3);
    f.HideHorizontalRule(2, -1, -1);
    f.WriteReportTable(6, -1, -1, 1);
    f.WriteBlankLines(1);
    // Between them the three formulas have scripts inside fractions, a fourth root over a
    // fraction, and brackets.
    f.WriteEquation(8, "σ = @frac{M}{Z} = @frac{12.5×10^{6}}{1.36×10^{5}} = 92.4 N/mm^{2}");
    f.WriteEquation(8, "β = ^{4}@sqrt{@frac{k_{h}･D}{4EI}} = 0.312 m^{-1}");
    f.WriteEquation(8, "M = @(P･L@)／4 = 22.5 kN･m");
    f.WriteReportTitle(2, "1.2 荷重図");
    f.WriteFigureLine("beam.dxf", 9, 8, 6);
    f.WritePageBreaks(1);

    // No file of this name is written to the folder. Its name is among the expected texts, as is
    // that of the false DXF below.
    f.WriteFigureLine("missing.dxf", 8, 8, 6);
    // The temporary vector lives until the end of this statement, so the span is valid during the
    // call.
    f.BeginReportTable(std::span<const int>(std::vector<int>{45, 45}), 2, 8);
    f.SetFigureCell(0, 0, "beam.dxf", 1, 0, 8);
    f.SetFigureCell(1, 0, "notdxf.dxf", 1, 1, 8);
    f.WriteReportLine("@Font;FontSize=1.5;Text=");
    f.WriteReportTable(6, -1, -1, 0);
    f.WritePageBreaks(1);
    f.WriteReportText(6, "以上");
    f.CloseReportFile();
    return path;
}

// Fragments are chosen without section numbers or mark-up. The beam caption and the load text
// occur only in the figure, so finding them shows that the drawing's texts were output too.
std::vector<std::string> sampleReportTexts() {
    return {"床組の設計", "設計条件", "許容圧縮応力度", "受桁", "覆工板", "118.7", "単純ばり", "P = 10.0 kN",
            "missing.dxf", "notdxf.dxf", "以上"};
}

// argv must not be empty, since its first entry is the program to start. The pointers borrow the
// caller's strings, which outlive the spawn.
int runProgram(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    // Qt and fontconfig keep caches to the end: leak reports of the child
    // would only turn its exit status; its other checks stay on.
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e)
        if (std::strncmp(*e, "ASAN_OPTIONS=", 13) != 0)
            env.emplace_back(*e);
    env.emplace_back("ASAN_OPTIONS=detect_leaks=0");
    // Pointers are taken only once env is complete; adding to it later could move the strings and
    // leave them dangling.
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    pid_t pid = 0;
    // A name without a slash is looked up on PATH. Failure comes back as a non-zero return value.
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), envp.data()) != 0)
        return -1;
    int status = 0;
    // 600 polls with 100 ms between them make the one-minute limit. WNOHANG returns 0 while the
    // child still runs.
    for (int waited = 0; waited < 600; ++waited) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        // A child ended by a signal has no exit status and also gives -1.
        if (done == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (done < 0)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    kill(pid, SIGKILL);
    // The killed child is still waited for, so no zombie remains.
    waitpid(pid, &status, 0);
    return -1;
}

std::string viewerPath() { return CViewerLauncher(HALVANE_RUNTIME_DIR).ViewerExecutablePath(); }

std::vector<viewer::ReportPage> pagesOf(const viewer::PagedDocument& document) {
    std::vector<viewer::ReportPage> pages;
    for (int i = 0; i < document.pageCount(); ++i)
        pages.push_back(document.page(i));
    return pages;
}

// Each node gives its own text, then its children, then its denominator, with no separator:
// children "M" over denominator "Z" read "MZ". An empty list ends the recursion.
std::string shownText(const std::vector<viewer::MarkupNode>& nodes) {
    std::string out;
    for (const viewer::MarkupNode& node : nodes)
        out += node.text + shownText(node.children) + shownText(node.denominator);
    return out;
}

bool pdfText(const std::string& pdf, std::string& text) {
    // The output lands beside the PDF, "a.pdf" giving "a.pdf.txt". If pdftotext fails, text is
    // left as it was.
    const std::string out = pdf + ".txt";
    if (runProgram({"pdftotext", "-enc", "UTF-8", pdf, out}) != 0)
        return false;
    return halvane::files::ReadWholeFile(out, text);
}

} // namespace viewertest
