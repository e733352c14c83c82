#include "content/items/ListedItem.h"

#include "data/CheckState.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "tests/support/ScopedContentBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

namespace {

// Stand-in content: one line naming the check it was given, the check
// current while it was built and the words it was given.
void checkAndWords(content::ItemContent& out, const ItemContext& item) {
    const ItemWords& w = item.words;
    out.text(0, std::to_string(item.check) + "/" + std::to_string(g_CurrentCheck) + ":" + std::to_string(w[0]) + "," +
                    std::to_string(w[1]) + "," + std::to_string(w[2]));
}

SReportItem entry(int code, int check, int w0 = 0, int w1 = 0, int w2 = 0) {
    SReportItem e{};
    e.itemCode = code;
    e.page = 1;
    e.check = check;
    e.words[0] = w0;
    e.words[1] = w1;
    e.words[2] = w2;
    e.words[3] = 4;
    e.words[4] = 5;
    return e;
}

std::string firstText(const content::ItemContent& content) {
    return content.blocks().empty() ? std::string() : content.blocks().front().text;
}

// One entry's content for both outputs: built under the entry's check (a
// damaged check held to the design checks), with the words its item reads,
// and the check current before comes back afterwards.
TEST(ListedItem, BuildsUnderTheEntrysCheckAndPutsTheCurrentOneBack) {
    const auto document = std::make_unique<ProjectDocument>();
    const ScopedContentBuilder standIn({ReportItem::FreeReactionTable, ReportItem::ResultSummary}, checkAndWords);
    struct Case {
        SReportItem entry;
        ReportOutputKind output;
        bool shown;
        int check;
        std::string text;
    };
    const Case cases[] = {
        {entry(37, 3, 7, 8, 9), ReportOutputKind::Viewer, true, 3, "3/3:7,8,0"},   // reads two words
        {entry(37, 3, 7, 8, 9), ReportOutputKind::Printed, true, 3, "3/3:7,8,0"},
        {entry(37, -4), ReportOutputKind::Viewer, true, 0, "0/0:0,0,0"},
        {entry(37, 40), ReportOutputKind::Printed, true, kDesignCheckCount - 1, "8/8:0,0,0"},
        {entry(1100, 2), ReportOutputKind::Viewer, true, 2, "2/2:0,0,0"},
        {entry(1100, 2), ReportOutputKind::Printed, false, 2, ""},   // the printout has no summary
        {entry(7, 5), ReportOutputKind::Viewer, false, 5, ""},        // a code no item has
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry.itemCode);
        g_CurrentCheck = 6;
        {
            const ListedItem listed(*document, c.entry, c.output);
            EXPECT_EQ(listed.shown(), c.shown);
            EXPECT_EQ(listed.context().check, c.check);
            EXPECT_EQ(listed.context().document, document.get());
            EXPECT_EQ(firstText(listed.content()), c.text);
        }
        EXPECT_EQ(g_CurrentCheck, 6);
    }
    g_CurrentCheck = 0;
}

// Everything an item shows, block by block.
std::string dump(const content::ItemContent& content) {
    std::string s;
    for (const content::Block& b : content.blocks()) {
        s += std::to_string(static_cast<int>(b.kind)) + "|" + std::to_string(b.margin) + "|" +
             std::to_string(b.count) + "|" + b.text;
        for (const content::Field& f : b.fields)
            s += "|" + f.text;
        for (const content::TableCell& cell : b.table.cells)
            s += "|" + cell.text;
        for (const int a : b.figure.args)
            s += "|" + std::to_string(a);
        s += "\n";
    }
    return s;
}

// Every builder shows its context's check, whatever check is current: the
// example project's items built for each check are the same with any other
// check current. (A builder that still read the current check would show
// that one's data here.)
TEST(ListedItem, EveryBuilderFollowsTheContextsCheck) {
    for (const std::string_view name : {"jetty-si.pzs", "deck-conventional.pzm"}) {
        SCOPED_TRACE(name);
        const auto document = std::make_unique<ProjectDocument>();
        ASSERT_EQ(document->LoadProjectFile(std::string(HALVANE_SOURCE_DIR) + "/examples/" + std::string(name)),
                  LoadStatus::Ok);
        for (const ReportItemInfo& info : kReportItems) {
            const int code = ReportItemCode(info.item);
            const ContentBuilder builder = ContentBuilderOf(code);
            if (builder == nullptr)
                continue;
            for (int check = 0; check < kDesignCheckCount; ++check) {
                SCOPED_TRACE(testing::Message() << "item " << code << ", check " << check);
                const ItemContext context{.check = check, .document = document.get()};
                content::ItemContent same;
                g_CurrentCheck = check;
                builder(same, context);
                content::ItemContent other;
                g_CurrentCheck = (check + 4) % kDesignCheckCount;
                builder(other, context);
                EXPECT_EQ(dump(other), dump(same));
            }
        }
    }
    g_CurrentCheck = 0;
    ProjectDocument::ResetDesignData();
}

} // namespace
