#pragma once
// The content of one report item: a short list of blocks. An item's builder
// (content/items/ContentBuilders.h) reads the records once and decides here
// everything the item shows: which rows, which variant, which words, which
// numbers and how they are rounded, which verdict. The two outputs only emit
// the blocks: the viewer document (report/document/ContentWriter.h) and the
// printed page (print/sections/ContentPainter.h). Where they legitimately
// differ in layout (column x positions, fonts, frames, how rules and spans
// are made, heading numbers) the emitter holds the difference, keyed by the
// block kind or the table's named layout, never the builder.
//
// Texts are UTF-8 in the content mark-up (content/blocks/Markup.h). Heights
// are in print lines, 56 to a page; an item's height is the sum of its
// blocks' heights.
//
// A new kind of block: add it to BlockKind with its fields and height
// (Blocks.cpp), an ItemContent method that appends it, and its emission in
// both emitters; their tests show each kind once.

#include <string>
#include <variant>
#include <vector>

namespace content {

enum class BlockKind {
    ChapterTitle,   // the design check's title: 2 lines (count 1: the viewer writes no blank line under it)
    SectionTitle,   // a numbered section heading (index counts from 0): 1 line
    Subtitle,       // a subsection heading, its number part of the text: 1 line
    Text,           // a line of text at a column: 1 line
    Blank,          // blank lines
    Table,          // a grid under a named layout: its rows
    Legend,         // fields at their columns (a symbol and its meaning, a name and its value): 1 line
    Formula,        // a formula line: 2 lines with a fraction, else 1
    PageBreak,      // the viewer starts a new page here; the print pages by the list only: 0 lines
    Figure,         // a figure request: the lines the item gives the figure
    Heading,        // a listing's heading of a level (1 to 3, in count): 2, 2 and 1 lines
};

// The figures an item can ask for. The builder names the figure and its
// numbers; each output draws it its own way (the viewer a DXF file placed
// in a figure chart, the printed page on the device) through its figure
// table (report/document/ContentFigures.cpp, print/sections/ContentFigures.cpp)
// and takes exactly the lines of the request, so the counts hold on both.
// Each figure names the numbers it reads (FigureNumbers below).
enum class ContentFigure {
    None,
    StructureShape,   // ShapeNumbers
    BearingCapacityChart,   // the tip bearing of a diaphragm wall in sand: no numbers
    FloorLiveCase,   // LiveCaseNumbers: the loading and its section-force curve
    // The arbitrary loads of a beam member; FreeLoadNumbers.
    FreeLoadAcross,      // a floor member's loading and its moment or shear curve
    FreeLoadReaction,    // the loading across the girders for the largest girder reaction
    FreeLoadAlong,       // the main girder's loading and its moment or shear curve
    // The main-girder reactions; ReactionNumbers, read by ReactionFigureCaseOf
    // (content/sections/ReactionContent.h):
    LiveReactionInfluence,  // across the girders in a live-load case
    LiveReactionAlong,      // the N-th girder along its spans in a live-load case
    PileReactionLive,       // the pile line of a live-load case
    FreeReactionInfluence,  // across the girders under an arbitrary-load group, with its load list
    FreeReactionAlong,      // the N-th girder under an arbitrary-load group
    PileReactionFree,       // the pile line of an arbitrary-load group
    TLoadViews,        // LoadViewNumbers, the T-load (0 old, 1 A, 2 B); front and side
    TLoadPlan,         // LoadViewNumbers, the T-load
    LLoadViews,        // LoadViewNumbers, the L-load (0 old, 1 A, 2 B); side, plan and section
    CrawlerViews,      // LoadViewNumbers, the crawler case 0 to 3; side, plan and section
    TruckCraneViews,   // no numbers; front and side
    TruckCranePlan,    // no numbers
    TruckCraneWork,    // no numbers; on its outriggers
    // A live-load case of the main girder; LiveCaseNumbers.
    GirderLiveReaction,     // the load across the main girders, for a girder's largest reaction
    GirderLiveLoadAlong,    // the reactions placed along the girder
    GirderLiveForceAlong,   // their bending moment or shear force along it, captioned below
    DeadLoadReactionPair,   // DeadLoadNumbers, a DeadLoadPart (content/sections/GirderSupportContent.h)
    PileDeadReactionInfluence,   // DeadLoadNumbers, a PileDeadPart (content/sections/PileReactionContent.h)
    GirderSupportCase,   // SupportCaseNumbers (content/sections/GirderSupportContent.h)
};

// The numbers of a figure, one kind per family of figures; the check is the
// request's own.
struct NoNumbers {
    friend bool operator==(const NoNumbers&, const NoNumbers&) = default;
};
struct ShapeNumbers {
    bool along = false;   // with the outline along the main girders
    friend bool operator==(const ShapeNumbers&, const ShapeNumbers&) = default;
};
// A live-load case of a floor member or of the main girder.
struct LiveCaseNumbers {
    int effect = 0;
    int direction = 0;
    int member = 0;
    int listingKind = 0;   // 1 to 15
    friend bool operator==(const LiveCaseNumbers&, const LiveCaseNumbers&) = default;
};
struct FreeLoadNumbers {
    int effect = 0;   // 0 moment, 1 shear
    int member = 0;
    int part = 0;     // the load part 0 to 3
    friend bool operator==(const FreeLoadNumbers&, const FreeLoadNumbers&) = default;
};
// A main-girder reaction figure; the fields a figure does not use stay 0.
struct ReactionNumbers {
    int effect = 0;      // 0 the case of the largest moment, 1 of the largest shear
    int direction = 0;
    int part = 0;        // the second load of an L load: 1
    int kind = 0;        // live-load kind 0 to 11
    int group = 0;       // arbitrary loads: 0 point, 1 uniform, 2 varying across, 3 varying along
    int girder = 0;
    int rows = 0;        // loads in the arbitrary-load list
    friend bool operator==(const ReactionNumbers&, const ReactionNumbers&) = default;
};
// The load sheets: which T-load, L-load or crawler case.
struct LoadViewNumbers {
    int variant = 0;
    friend bool operator==(const LoadViewNumbers&, const LoadViewNumbers&) = default;
};
// A dead-load part of the girder support or of the piles.
struct DeadLoadNumbers {
    int part = 0;
    friend bool operator==(const DeadLoadNumbers&, const DeadLoadNumbers&) = default;
};
// A case of the girder support's beam, by its record.
struct SupportCaseNumbers {
    int effect = 0;
    int direction = 0;
    int record = 0;
    friend bool operator==(const SupportCaseNumbers&, const SupportCaseNumbers&) = default;
};
using FigureNumbers = std::variant<NoNumbers, ShapeNumbers, LiveCaseNumbers, FreeLoadNumbers, ReactionNumbers,
                                   LoadViewNumbers, DeadLoadNumbers, SupportCaseNumbers>;

// A figure travels with the check of the item that asks for it: the figure
// reads that check's records and names its files by it, whatever check is
// current while the outputs draw it.
struct FigureRequest {
    ContentFigure figure = ContentFigure::None;
    FigureNumbers numbers;
    int check = 0;
    friend bool operator==(const FigureRequest&, const FigureRequest&) = default;
};

// The request's numbers of kind T; numbers of another kind read as T's
// defaults, so a figure never reads one family's numbers as another's.
template <class T>
T NumbersOf(const FigureRequest& request) {
    const T* numbers = std::get_if<T>(&request.numbers);
    return numbers != nullptr ? *numbers : T{};
}

// The table layouts, named by family and number. A builder names the layout;
// its grid (widths, spans, broken rules) is content/blocks/TableLayouts.h,
// which each emitter turns into its own calls. A new layout: a constant here
// when a builder names it, a row in the grid table.
enum class TableFamily {
    Member,       // No, section name, section size, then the values
    MemberList,   // the same with the names of the self-weight list
    Value,        // No (or Σ), then the values
    Listing,      // the input listing's own grids
    Chart,        // filled whole by the builder, drawn in the member tables' grid
};
struct TableLayout {
    TableFamily family;
    int number;
    friend bool operator==(const TableLayout&, const TableLayout&) = default;
};

inline constexpr TableLayout kMemberFiveValues{TableFamily::Member, 0};      // values 12, 12, 12, 12, 6
inline constexpr TableLayout kMemberSectionValues{TableFamily::Member, 1};   // area and radius of gyration
inline constexpr TableLayout kMemberGradeAndStress{TableFamily::Member, 2};  // steel grade, one stress
inline constexpr TableLayout kMemberOneStress{TableFamily::Member, 3};       // one stress
inline constexpr TableLayout kMemberSlenderness{TableFamily::Member, 4};     // values 13, 13, 11, 11, 6
// Value tables: the soil-layer tables by bearing formula kind are numbers
// 20 to 29 (content/sections/BearingChoices.h), each with a wider variant
// kValueWithModulus further on for the column of the deformation moduli a
// computed k_H adds; the skin-friction tables of one pile member 30 to 34.
inline constexpr int kValueWithModulus = 100;

// A value layout whose widths change with k_H computed from the soil is
// numbered apart in that form: its number plus this.
inline constexpr int kValueWithKH = 100;

// The input listing's grids.
inline constexpr TableLayout kListingPositions{TableFamily::Listing, 0};   // No and two columns of 14
inline constexpr TableLayout kListingAxles{TableFamily::Listing, 1};       // No and three columns of 14
inline constexpr TableLayout kListingFloats{TableFamily::Listing, 2};      // No and one column of 14
inline constexpr TableLayout kListingFactors{TableFamily::Listing, 3};     // a label of 40, four of 10
inline constexpr TableLayout kListingFloorFreeLoads{TableFamily::Listing, 4};
inline constexpr TableLayout kListingBeamFreeLoads{TableFamily::Listing, 5};

struct TableCell {
    std::string text;
    bool verdict = false;   // "OK" or "OUT" from the outcome rule
    bool right = false;     // set right, else centred (or left)
    int spanTo = -1;        // the last column the cell spans; -1: its own
    int spanDown = -1;      // the last row the cell spans; -1: its own
    bool left = false;      // set left (Value and Listing tables), unless right
};

// An inner rule of a Value or Listing table, which draws these alone (their
// grids give the widths): the rule left of column index over rows [from,
// to], or the rule above row index over columns [from, to); -1: to the edge.
struct TableRule {
    bool column = false;
    int index = 0;
    int from = -1;
    int to = -1;
};

struct Table {
    TableLayout layout{TableFamily::Value, 0};
    int columns = 0;
    int headerRows = 0;
    int rows = 0;                    // the header rows included
    std::vector<TableCell> cells;    // row by row, columns each; empty texts leave a cell empty
    std::vector<TableRule> rules;    // Value and Listing tables

    TableCell& at(int column, int row) { return cells[static_cast<size_t>(row * columns + column)]; }
    const TableCell& at(int column, int row) const { return cells[static_cast<size_t>(row * columns + column)]; }
};

// One field of a legend line; columns count half-width characters.
struct Field {
    int column = 0;
    std::string text;
};

struct Block {
    BlockKind kind = BlockKind::Blank;
    int margin = 0;              // column of the text, formula or table's left edge
    int count = 0;               // Blank: lines; SectionTitle: section index; Subtitle, Text,
                                 // Legend: the lines the printed page gives it (0: one); a Table
                                 // beside another: the rows it reaches below that one
    bool beside = false;         // Table: stands right of the table before it, both from one top
    std::string text;            // title, line or formula
    std::vector<Field> fields;   // Legend, ascending columns
    Table table;                 // Table
    FigureRequest figure;        // Figure; its lines in count
};

int BlockHeight(const Block& block);

// Whether no page may turn between block i and the next block that shows
// something (blank lines between them stay with them): a heading keeps with
// what follows it (the next item's first lines when it ends its item, unless
// a page break of the item's own follows it), a formula's lines keep
// together, and a text line directly above a formula or a table is its
// heading and keeps with it.
bool KeepsWithNext(const std::vector<Block>& blocks, size_t i);

class ItemContent {
public:
    // A bare title stands alone in the viewer document, without the blank
    // line under it; the printed page sets it the same either way.
    void chapterTitle(std::string text, bool bare = false);
    void sectionTitle(std::string text, int index);
    void subtitle(std::string text);
    void text(int margin, std::string text);
    void blank(int lines = 1);
    void table(int margin, Table table);
    // A table set right of the table just added, from the same top (a long
    // list continued in a second column); what follows goes on under the
    // taller of the two. Without a table before it, a table of its own.
    void tableBeside(int margin, Table table);
    void legend(int margin, std::string symbol, int column, std::string meaning);
    void legend(std::vector<Field> fields);
    void formula(int margin, std::string text);
    void pageBreak();
    // check: the asking item's (its context's), never the current one.
    void figure(ContentFigure figure, int check, FigureNumbers numbers, int lines);
    void heading(int level, std::string text);
    // The last Subtitle, Text or Legend block takes lines on the printed
    // page, the rest left blank under it; the viewer writes the line alone.
    void takeLines(int lines);

    const std::vector<Block>& blocks() const { return m_blocks; }
    // The sum of the blocks' heights.
    int lines() const;

private:
    Block& add(BlockKind kind, int margin);

    std::vector<Block> m_blocks;
};

} // namespace content
