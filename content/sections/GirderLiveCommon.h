#pragma once
// What the two items of the main girder's live-load cases share: the
// blocks of a case (tables, legends and formulas at their columns) and the
// case they read, for GirderLiveContent.cpp and GirderLiveReactionBlocks.cpp.
// Not for use elsewhere.

#include "content/ReportFormats.h"
#include "content/blocks/Blocks.h"
#include "content/items/ContentBuilders.h"
#include "content/sections/BeamEnvelopes.h"
#include "content/sections/ValueTableContent.h"
#include "data/ResultRecords.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace girder_live {

using content::ItemContent;

inline constexpr int kGirderLiveMargin = 8;
inline constexpr int kGirderLiveSymbolColumn = 12;
inline constexpr int kGirderLiveTextColumn = 16;

// The layouts of the load tables: a range heads a wide first column.
inline constexpr int kRangeLayout = 41;
inline constexpr int kGirderLivePointLayout = 43;

// How a table column shows its entry value; the influence-line ordinates
// have no unit.
using Fmt = content::EntryCell;

struct TableColumn {
    Fmt cell;
    int field;   // relative to the table's column offset
};

struct LoadTable {
    int layout;
    int columns;
    TableColumn column[5];
};

std::string girderLiveSectionUnit(int effect, int bracketed);

// The section-force symbols in their effect-1 form: M becomes S.
std::string forEffect(std::string symbol, int effect);

// A case of the main girder's records and what its blocks read.
struct GirderCase {
    int check;
    const SGirderCaseRecord* record;
    int effect;
    int direction;
    int listingKind;
};

int boundedCount(int count);

// The blocks of one case: tables and legends at margin 8, symbols at 12,
// values at 16.
class CaseBlocks {
public:
    CaseBlocks(ItemContent& out, int effect, UnitNotation notation)
        : m_out(out), m_effect(effect), m_notation(notation) {}

    // A table of the entries rows[0 .. count) from column offset; the Σ row
    // holds sigma in its last column. One blank line follows.
    void table(const LoadTable& t, std::initializer_list<const char*> symbols, const double (*rows)[kGirderEntryValues],
               int count, int offset, double sigma) const {
        const size_t given = symbols.size();
        std::vector<content::EntryColumn> columns;
        columns.reserve(static_cast<size_t>(t.columns));
        for (int j = 0; j < t.columns; ++j) {
            const size_t at = static_cast<size_t>(j);
            columns.push_back({at < given ? forEffect(symbols.begin()[at], m_effect) : std::string(),
                               t.column[j].cell, offset + t.column[j].field});
        }
        const content::EntryRows entries{&rows[0][0], kGirderEntryValues, boundedCount(count)};
        m_out.table(kGirderLiveMargin, content::EntryTable(t.layout, columns, entries, sigma, m_effect, m_notation));
        m_out.blank();
    }

    void legend(const char* symbol, const std::string& text) const {
        m_out.legend(kGirderLiveSymbolColumn, forEffect(symbol, m_effect), kGirderLiveTextColumn, text);
    }
    std::string sectionText() const {
        return (m_effect == 0 ? "：x@_{max}に生じる曲げモーメント" : "：x@_{max}に生じるせん断力") +
               girderLiveSectionUnit(m_effect, 1);
    }
    void formula(int margin, const std::string& text) const { m_out.formula(margin, text); }
    void valueLine(const char* symbol, const ReportFormatPair& fmt, double value) const {
        m_out.legend(kGirderLiveSymbolColumn, symbol, kGirderLiveTextColumn, FormatRounded(fmt, value));
    }
    void blank() const { m_out.blank(); }
    ItemContent& out() const { return m_out; }
    UnitNotation notation() const { return m_notation; }

private:
    ItemContent& m_out;
    int m_effect;
    UnitNotation m_notation;
};

// Item 22's blocks of the case's load kind: the tables, legends and
// formulas under the figure.
void addReactionBlocks(const CaseBlocks& blocks, const GirderCase& c, int listingKind);

} // namespace girder_live
