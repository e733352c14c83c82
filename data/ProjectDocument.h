#pragma once
// The project document as data: what one open project owns besides the global
// design records (the steel-member catalogue of the current unit system, the
// output choices per design check, the report-item list and the page tables),
// the reset of the design data, and loading and saving the project file. The
// window layer's CQm7Doc owns one and adds the path, title, modified flag and
// the questions and dialogs around them.

#include "data/CheckRecords.h"
#include "data/CommonRecords.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

class ByteReader;
class ByteWriter;
enum class LoadStatus;

inline constexpr int kOutputGroupPairs = 20;     // item pairs per check; the file keeps 16
inline constexpr int kStoredOutputGroups = 16;
// Selectable section groups of checks 0 to 8.
inline constexpr int kOutputGroupCount[kDesignCheckCount] = {18, 18, 18, 10, 6, 9, 5, 4, 2};
inline constexpr int kMaxReportItems = 3000;
inline constexpr int kPageRangeCount = 11;       // checks 0 to 8, input data, summary table
inline constexpr int kPageRangeInputData = 9;
inline constexpr int kPageRangeSummary = 10;
inline constexpr int kMaxCatalogMembers = 300;

// Output choices of one design check.
struct SOutputItemSelection {
    int32_t mode;                       // 0 list A, 1 list B, 2 input data only; 0 after a load
    int32_t listA[kOutputGroupPairs];   // group applies and is listed; rebuilt before every use
    int32_t listB[kOutputGroupPairs];   // the user's stored choice
    int32_t reservedOption;
    int32_t drawFrame;
    int32_t sectionNumbers;
    int32_t subsectionNumbers;
    int32_t pageNumbers;
    int32_t firstPageNumber;
    int32_t totalPages;                 // 0: the device's page count
    int32_t fromPage;                   // 0 means 1
    int32_t toPage;                     // 0 means the last page
    int32_t pageNumberPosition;         // 0 to 3
    int32_t pageNumberStyle;            // 0 to 6
    int32_t pageNumberFill;
    // The detailed-output option; 1 after every reset and load.
    int32_t headingOption;
};
static_assert(std::is_trivially_copyable_v<SOutputItemSelection> && sizeof(SOutputItemSelection) == 54 * 4);

// One entry of the report-item list.
struct SReportItem {
    int32_t kind;                       // the item code again; nothing reads it
    int32_t page;
    int32_t itemCode;                   // the report item (its content builder)
    int32_t check;                      // DesignCheck
    int32_t words[5];
};
static_assert(std::is_trivially_copyable_v<SReportItem> && sizeof(SReportItem) == 36);

class ProjectDocument {
public:
    ProjectDocument();

    // Every design and result record to the state of a new project.
    static void ResetDesignData();
    void ResetOutputSelection();
    // Rebuilds list A of the output choices of g_CurrentCheck.
    void FitOutputSelectionToCheck();
    // Ignores an index outside the table: callers stop at the limit.
    void SetReportItem(int index, int kind, int page, int itemCode, int check, int w0, int w1, int w2, int w3,
                       int w4);
    // Whether the report lists check: calculated and chosen for output. The
    // page list, the summary and the chapter numbers all ask this, whatever
    // the stored flag's value (the frame stores a check's state there).
    bool IsCheckIncluded(int check) const;
    // check's place among the checks the report includes, from 0; a check
    // not included: the last one's.
    int GetCheckOrdinal(int check) const;
    // Fills the other-axis values of a member from the catalogue; keepUnits 0
    // converts I and Z of the catalogue to the members' units.
    void FindCatalogMember(SMemberSection* member, int keepUnits) const;
    // The data side of a refused load: the design data and output choices of
    // a new project. The window layer shows LoadStatusMessage, clears the
    // modified flag and resets the title and path.
    void AbortLoad();

    // Reads the member catalogue of g_UnitSystem into m_memberCatalog and
    // m_memberFileCatalog; both are left as they were when the file yields
    // no member.
    [[nodiscard]] bool LoadMemberCatalog();
    // The same read when a unit switch changes the catalogue (heldUnits: the
    // unit system of the catalogue held so far). The members this program
    // holds unwritten (see m_memberFileCatalog) are not dropped: those of the
    // catalogue left are set aside until its unit system is current again,
    // and those of the catalogue read are merged onto the file as read, so
    // that the next write still takes them into the file.
    [[nodiscard]] bool ReloadMemberCatalog(int heldUnits);

    // The project file. Storing writes version 13 from the current records and
    // changes nothing in memory. Loading commits nothing unless the whole file
    // is sound; on any other status the project is a new project (AbortLoad
    // has run) and the caller must drop the path and title. Files are read
    // through data/ProjectFileAccess.h.
    void Serialize(ByteWriter& out) const;
    [[nodiscard]] LoadStatus Serialize(ByteReader& in);
    // Writes a temporary file beside the target and renames it over the
    // target; false (old file untouched) when that fails.
    [[nodiscard]] bool SaveProjectFile(const std::string& path) const;

    int m_viewerOutput = 0;
    int m_pageRange[kPageRangeCount][2] = {};
    int m_outputInclude[kDesignCheckCount] = {};
    int m_outputInputData = 0;
    int m_outputSummary = 0;
    SOutputItemSelection m_itemSelection[kDesignCheckCount] = {};
    SReportItem m_reportItems[kMaxReportItems] = {};
    int m_printPages[4][4][5][41] = {};
    int m_reportItemCount = 0;
    int m_memberCatalogCount = 0;
    SMemberSection m_memberCatalog[kMaxCatalogMembers] = {};
    // The catalogue as last read from or written to the member file. What
    // m_memberCatalog holds beyond it is this program's own, not yet written
    // (a write failed or was refused): a registration's merge counts it as
    // this program's change, never as another program's removal, and a
    // re-read of the file keeps it (ReloadMemberCatalog, loading a project).
    int m_memberFileCatalogCount = 0;
    SMemberSection m_memberFileCatalog[kMaxCatalogMembers] = {};
    std::string m_headingPrefix = "§";

private:
    // Takes `read`, the member file of unitSystem as just read, as the
    // catalogue, as ReloadMemberCatalog says.
    void adoptMemberCatalog(int heldUnits, int unitSystem, const SMemberSection* read, int readCount);
    bool holdsUnwrittenMembers() const;

    // The other unit system's catalogue while it holds members unwritten: as
    // last read from or written to its file, and as this program holds it.
    // Both empty otherwise.
    std::vector<SMemberSection> m_asideFileCatalog;
    std::vector<SMemberSection> m_asideCatalog;
};
