/*
 * Collects a report item as a list of blocks and answers how tall each block is and where a page
 * may not turn. The ItemContent methods append through add and then fill the fields their kind
 * uses. The count field changes meaning with the kind (lines, heading level, section index, extra
 * rows), so BlockHeight and takeLines must look at the kind before using it. Heights assume the
 * order of appending, since a table set beside another counts only what it adds to its
 * predecessor.
 */
#include "content/blocks/Blocks.h"

#include "content/blocks/Markup.h"
#include "content/blocks/TableLayouts.h"

#include <algorithm>
#include <string_view>
#include <utility>

namespace content {

int BlockHeight(const Block& block) {
    switch (block.kind) {
    case BlockKind::ChapterTitle: return 2;
    case BlockKind::SectionTitle: return 1;
    case BlockKind::Subtitle:
    case BlockKind::Text:
    case BlockKind::Legend: return std::max(block.count, 1);
    case BlockKind::Blank: return block.count;
    // The table on the left has already counted its own rows, so this one adds only its excess: 5
    // rows beside 8 give 5 + 3 = 8 lines.
    case BlockKind::Table: return block.beside ? block.count : block.table.rows;
    case BlockKind::Formula: return FormulaLines(block.text);
    case BlockKind::PageBreak: return 0;
    case BlockKind::Figure: return block.count;
    case BlockKind::Heading: return block.count >= 3 ? 1 : 2;
    }
    return 0;
}

bool KeepsWithNext(const std::vector<Block>& blocks, size_t i) {
    if (i >= blocks.size())
        return false;
    // Past the end the next kind reads as Blank, so a formula or text that ends the item keeps
    // with nothing.
    const BlockKind next = i + 1 < blocks.size() ? blocks[i + 1].kind : BlockKind::Blank;
    switch (blocks[i].kind) {
    case BlockKind::SectionTitle:
    case BlockKind::Subtitle:
    case BlockKind::Heading:
        // Blank lines under a heading go with it; a break of the item's own
        // ends what it heads. A heading last in its item heads the next.
        for (size_t j = i + 1; j < blocks.size(); ++j) {
            if (blocks[j].kind == BlockKind::PageBreak)
                return false;
            if (blocks[j].kind != BlockKind::Blank)
                return true;
        }
        // Only blank lines, or nothing at all, follow the heading in this item.
        return true;
    case BlockKind::Formula: return next == BlockKind::Formula;
    case BlockKind::Text: return next == BlockKind::Formula || next == BlockKind::Table;
    // Two tables side by side start from one top, so no page may turn between them.
    case BlockKind::Table: return i + 1 < blocks.size() && blocks[i + 1].beside;
    default: return false;
    }
}

Block& ItemContent::add(BlockKind kind, int margin) {
    // The reference lasts only until the next append, which may move the vector's storage; callers
    // fill the block at once.
    Block& b = m_blocks.emplace_back();
    b.kind = kind;
    b.margin = margin;
    return b;
}

void ItemContent::chapterTitle(std::string text, bool bare) {
    Block& b = add(BlockKind::ChapterTitle, 0);
    b.text = std::move(text);
    b.count = bare ? 1 : 0;
}

void ItemContent::sectionTitle(std::string text, int index) {
    Block& b = add(BlockKind::SectionTitle, 0);
    b.text = std::move(text);
    b.count = index;
}

void ItemContent::subtitle(std::string text) { add(BlockKind::Subtitle, 0).text = std::move(text); }

void ItemContent::text(int margin, std::string text) { add(BlockKind::Text, margin).text = std::move(text); }

void ItemContent::blank(int lines) {
    if (lines > 0)
        add(BlockKind::Blank, 0).count = lines;
}

void ItemContent::table(int margin, Table table) {
    FitNumbersToColumns(table);
    add(BlockKind::Table, margin).table = std::move(table);
}

void ItemContent::tableBeside(int margin, Table table) {
    // This pointer goes stale when add grows the list, so the left table's rows are copied out
    // first and later only its being null or not matters. The new table's rows are likewise read
    // before it is moved away.
    const Block* left = !m_blocks.empty() && m_blocks.back().kind == BlockKind::Table ? &m_blocks.back() : nullptr;
    const int leftRows = left != nullptr ? left->table.rows : 0;
    const int rows = table.rows;
    FitNumbersToColumns(table);
    Block& b = add(BlockKind::Table, margin);
    b.table = std::move(table);
    b.beside = left != nullptr;
    b.count = b.beside ? std::max(rows - leftRows, 0) : 0;
}

void ItemContent::legend(int margin, std::string symbol, int column, std::string meaning) {
    legend({{margin, std::move(symbol)}, {column, std::move(meaning)}});
}

void ItemContent::legend(std::vector<Field> fields) {
    const int margin = fields.empty() ? 0 : fields.front().column;
    add(BlockKind::Legend, margin).fields = std::move(fields);
}

void ItemContent::formula(int margin, std::string text) { add(BlockKind::Formula, margin).text = std::move(text); }

void ItemContent::pageBreak() { add(BlockKind::PageBreak, 0); }

void ItemContent::figure(ContentFigure figure, int check, FigureNumbers numbers, int lines) {
    Block& b = add(BlockKind::Figure, 0);
    b.figure = {figure, numbers, check};
    b.count = lines;
}

void ItemContent::heading(int level, std::string text) {
    Block& b = add(BlockKind::Heading, 0);
    b.text = std::move(text);
    b.count = level;
}

void ItemContent::takeLines(int lines) {
    if (m_blocks.empty())
        return;
    Block& last = m_blocks.back();
    // Other kinds are left alone because their count holds something else: overwriting it would
    // turn a heading's level or a section's index into a line count.
    if (last.kind == BlockKind::Subtitle || last.kind == BlockKind::Text || last.kind == BlockKind::Legend)
        last.count = lines;
}

int ItemContent::lines() const {
    int sum = 0;
    for (const Block& b : m_blocks)
        sum += BlockHeight(b);
    return sum;
}

} // namespace content
