#pragma once
// Test support of the figure tests: a recording component installed as the
// component of every new drawing, a scratch folder, and the reader check of
// written files with python3-ezdxf.

#include "report/figures/DxfDrawing.h"
#include "tests/support/RecordingDxf.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The test program links its own MakeDxfComponent in place of the program's:
// it makes what maker makes, a DxfWriter while maker is empty. An empty
// function puts the writer back.
void SetDxfComponentMakerForTesting(std::function<std::unique_ptr<DxfComponent>()> maker);

class DxfTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // New drawings record into calls; with writeFiles they also write their
    // files through the real writer.
    void recordDrawings(bool writeFiles = false);
    // A drawing with a recording component, ready to draw on.
    void startDrawing(CDxfDrawing& d);

    std::vector<std::string> described() const { return DescribeDxfCalls(calls); }
    // Calls of one operation ("line", "text", ...).
    std::vector<DxfCall> callsOf(const std::string& op) const;
    std::vector<std::string> describedOf(const std::string& op) const;
    int countOf(const std::string& op) const { return static_cast<int>(callsOf(op).size()); }
    // The line calls with each line that a label broke joined again
    // (consecutive pieces going on along one line in one direction), so that
    // a test finds a line whole whatever texts stand on it.
    std::vector<DxfCall> joinedLines() const;
    std::vector<std::string> describedJoinedLines() const { return DescribeDxfCalls(joinedLines()); }

    // Keeps the file as it stands, with the expectations of the drawing in
    // calls, for the checker: it reads every file the test kept back in one
    // run when the test ends (a Python start per file costs more than the
    // test's own work).
    void keepForReadBack(const std::string& path);

    std::string folder;                  // scratch folder, ends in '/'
    std::vector<DxfCall> calls;

private:
    void readBackKeptFiles();

    std::vector<std::string> m_readBack;   // the checker's arguments
    int m_keptFiles = 0;
};

// Runs tests/report/figures/check_dxf.py with these arguments; returns its
// output and sets passed. Skips (returns false) when python3 with ezdxf is
// not there.
bool RunDxfChecker(const std::vector<std::string>& args, std::string& output, bool& passed);

// The checker's expectations derived from a recorded drawing: one LINE per
// line call, a CIRCLE per mark, a TEXT per text and per number mark, ...
std::vector<std::string> ExpectationsFromCalls(const std::string& path, const std::vector<DxfCall>& calls);
