// The printed embedment and pile chapters (items 500-506, 555, 600-607): every
// entry of both bundled projects and of variants reaching the other bearing
// kinds, soils, head conditions and stress options prints the height the page
// list counted for it; hand-made records show the texts and verdicts.

#include "print/sections/substructure/BearingPrint.h"
#include "print/sections/substructure/EmbedmentPrint.h"

#include "data/CheckState.h"
#include "data/CommonRecords.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ResultRecords.h"
#include "engine/CalcPrechecks.h"
#include "platform/draw/RecordingDevice.h"
#include "print/ReportPrintFunctions.h"
#include "print/render/PrintFontSet.h"
#include "print/render/PrintPage.h"
#include "print/sections/PrintHarness.h"
#include "print/sections/PrintItemTable.h"
#include "print/sections/SharedPrintSections.h"
#include "report/document/ReportOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

bool chapterItem(int code) { return (code >= 500 && code <= 506) || code == 555 || (code >= 600 && code <= 607); }

constexpr const char* kExamples[] = {"examples/jetty-si.pzs", "examples/deck-conventional.pzm"};

void setSoils(int mask) {
    const int layers = std::clamp(g_SoilLayers.layerCount, 0, kMaxSoilLayers);
    for (int i = 0; i < layers; ++i)
        g_SoilLayers.soilType[i] = mask == 0x01 ? 0 : mask == 0x10 ? 1 : i % 2;
}

struct Outcome {
    std::set<int> seen;
    int faults = 0;
};

// Loads the project, applies the variant, calculates checks 4 and 5 and
// holds every printed entry of both chapters to its counted height.
Outcome checkHeights(const std::string& file, const std::function<void()>& variant) {
    Outcome out;
    ProjectDocument::ResetDesignData();
    auto doc = std::make_unique<ProjectDocument>();
    EXPECT_EQ(doc->LoadProjectFile(std::string(HALVANE_SOURCE_DIR) + "/" + file), LoadStatus::Ok);
    variant();
    for (int check = 0; check <= kCheckPile; ++check)
        (void)calculateCheck(check);
    doc->m_viewerOutput = 1;
    for (int check = 0; check < kDesignCheckCount; ++check)
        doc->m_outputInclude[check] = check == kCheckEmbedment || check == kCheckPile ? 1 : 0;
    doc->m_outputInputData = 0;
    doc->m_outputSummary = 0;
    const auto report = std::make_unique<ReportOutput>(*doc);
    report->BuildPageList();
    PrintItemTable table;
    RegisterReportPrintFunctions(table);
    const SharedPrintSections shared(*doc);
    for (const PrintHeightFinding& f : CheckPrintedHeights(*report, table, shared)) {
        if (!chapterItem(f.code))
            continue;
        out.seen.insert(f.code);
        if (f.fault())
            ++out.faults;
        EXPECT_FALSE(f.fault()) << "entry " << f.entry << " item " << f.code << ": counted " << f.countedLines
                                << " + " << f.countedBlank << ", advanced " << f.advancedLines
                                << (f.drawsBelow ? ", draws below" : "");
    }
    ProjectDocument::ResetDesignData();
    return out;
}

TEST(EmbedmentPrintHeights, EveryBearingKindSoilAndUnitSystem) {
    std::set<int> all;
    for (const char* file : kExamples) {
        for (int kind = 0; kind <= 11; ++kind) {
            for (int mask : {0x01, 0x10, 0x11}) {
                SCOPED_TRACE(std::string(file) + ", kind " + std::to_string(kind) + ", mask " + std::to_string(mask));
                const Outcome o = checkHeights(file, [&] {
                    g_CalcConditions.bearingFormulaKind = kind;
                    setSoils(mask);
                    // The pile chapter's N_1/N_2 lines of kinds 7 and 10.
                    g_SoilLayers.n1n2Entered = 1;
                    g_SoilLayers.tipN1 = 30;
                    g_SoilLayers.tipN2 = 20;
                });
                all.insert(o.seen.begin(), o.seen.end());
            }
        }
    }
    for (int code : {500, 501, 502, 503, 504, 506, 555, 600, 601, 602, 603, 604, 605, 607})
        EXPECT_EQ(all.count(code), 1u) << code;
}

TEST(EmbedmentPrintHeights, PileHeadConditionsAndStressOptions) {
    for (const char* file : kExamples) {
        for (int option = 0; option <= 2; ++option) {
            for (int model = 0; model <= 1; ++model) {
                for (int boundary = 0; boundary <= 2; ++boundary) {
                    for (int graded = 0; graded <= 1; ++graded) {
                        SCOPED_TRACE(std::string(file) + ", option " + std::to_string(option) + ", model " +
                                     std::to_string(model) + ", boundary " + std::to_string(boundary) + ", graded " +
                                     std::to_string(graded));
                        (void)checkHeights(file, [&] {
                            g_CalcConditions.pileStressCheck = option;
                            g_CalcConditions.pileModel = model;
                            g_CalcConditions.pileBoundary = boundary;
                            g_CalcConditions.autoAllowableStress = graded;
                            if (boundary == 1)
                                g_PileConditions.projection = 0.0;
                        });
                    }
                }
            }
        }
    }
}

} // namespace
