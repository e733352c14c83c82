/*
 * Keeps the crane tables in memory in step with their catalogue files, with one template serving
 * crawler and truck cranes. Load fills the table through the file reader and turns to the text
 * parser here only when that reader yields nothing. The state Load leaves decides whether Register
 * and Delete may touch the table, since both rewrite the whole file from it. Overloads on the
 * table's type pick the file functions.
 */
#include "data/input/CraneCatalog.h"

#include "data/Catalog.h"
#include "platform/Files.h"
#include "platform/Text.h"

#include <charconv>
#include <cstring>
#include <string>

namespace {

namespace files = halvane::files;

constexpr std::string_view kBlanks = " \t\r\n\v\f";

// Lines without their ends; lines of blanks only are skipped, as the file
// reader skips them.
class Lines {
public:
    // Holds only a view, so the text must outlive this object and the lines taken from it.
    explicit Lines(std::string_view text) : m_rest(text) {}
    bool next(std::string_view& line) {
        while (!m_rest.empty()) {
            const std::size_t end = m_rest.find('\n');
            line = m_rest.substr(0, end);
            // A last line without '\n' is still delivered: find gives npos, substr takes the rest,
            // and the remainder becomes empty, which ends the loop.
            m_rest = end == std::string_view::npos ? std::string_view() : m_rest.substr(end + 1);
            if (line.find_first_not_of(kBlanks) != std::string_view::npos)
                return true;
        }
        return false;
    }

private:
    std::string_view m_rest;
};

// Takes the next blank-separated word off the front of line.
std::string_view nextWord(std::string_view& line) {
    const std::size_t start = line.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) {
        line = {};
        return {};
    }
    line.remove_prefix(start);
    const std::size_t end = line.find_first_of(kBlanks);
    const std::string_view word = line.substr(0, end);
    // The rest keeps its leading blank, which the next call skips: "A1 38.5" gives "A1" and leaves
    // " 38.5".
    line = end == std::string_view::npos ? std::string_view() : line.substr(end);
    return word;
}

template <class Number>
bool parseNumber(std::string_view& line, Number& out) {
    std::string_view word = nextWord(line);
    // std::from_chars accepts a minus sign but no plus sign, so a plus is dropped first.
    if (!word.empty() && word.front() == '+')
        word.remove_prefix(1);
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
    // The whole word must be the number: "12x" fails, and so does "3.5" for an int, where parsing
    // stops at the point.
    return error == std::errc() && end == word.data() + word.size() && !word.empty();
}

// Takes pointers because the record's fields need not lie side by side; their order is the order
// of the words. A failure leaves the earlier fields written, so callers drop the record.
bool parseDoubles(std::string_view& line, double* const* fields, int count) {
    for (int i = 0; i < count; ++i)
        if (!parseNumber(line, *fields[i]))
            return false;
    return true;
}

bool parseArrayLine(Lines& lines, double* values, int count) {
    std::string_view line;
    if (!lines.next(line))
        return false;
    for (int i = 0; i < count; ++i)
        if (!parseNumber(line, values[i]))
            return false;
    return true;
}

void setName(char (&field)[kCraneNameSize], std::string_view word) {
    halvane::text::setFieldText(field, sizeof field, word);
}

// The entry formats of the catalogue files, for the one case the file reader
// refuses whole: a file announcing more than 50 cranes, of which we show the
// first 50.
bool parseEntry(Lines& lines, SCrawlerCrane& c) {
    std::string_view line;
    if (!lines.next(line))
        return false;
    const std::string_view name = nextWord(line);
    double* const values[] = {&c.selfWeight, &c.liftedLoad,       &c.tumblerDistance,
                              &c.shoeWidth,  &c.shoeSpacing,      &c.frontCentreRatio,
                              &c.sideShare,  &c.obliqueShare,     &c.obliqueCentreRatio};
    if (!parseDoubles(line, values, 9))
        return false;
    setName(c.name, name);
    return true;
}

bool parseEntry(Lines& lines, STruckCrane& c) {
    std::string_view line;
    if (!lines.next(line))
        return false;
    // The first of five lines holds the name, the axle count and nine numbers; the four array
    // lines follow.
    const std::string_view name = nextWord(line);
    int axles = 0;
    // The count is held to the size of the per-axle arrays before it is stored.
    if (!parseNumber(line, axles) || axles < 0 || axles > kMaxTruckAxles)
        return false;
    double* const values[] = {&c.vehicleWeight,      &c.treadWidth,        &c.contactLength,
                              &c.workingWeight,      &c.workingLiftedLoad, &c.floatSpacingAlong,
                              &c.floatSpacingAcross, &c.floatContactWidth, &c.floatContactLength};
    if (!parseDoubles(line, values, 9))
        return false;
    setName(c.name, name);
    c.axleCount = axles;
    // These lines need their full number of values whatever the axle count is; spacings lie
    // between axles, hence one fewer.
    return parseArrayLine(lines, c.contactWidth, kMaxTruckAxles) &&
           parseArrayLine(lines, c.axleLoadRatio, kMaxTruckAxles) &&
           parseArrayLine(lines, c.axleSpacing, kMaxTruckAxles - 1) &&
           parseArrayLine(lines, c.floatLoadRatio, kOutriggerFloatCount);
}

int readFile(SCrawlerCrane* table) { return ReadCrawlerCraneFile(table); }
int readFile(STruckCrane* table) { return ReadTruckCraneFile(table); }
int writeFile(const SCrawlerCrane* table, int count) { return WriteCrawlerCraneFile(table, count); }
int writeFile(const STruckCrane* table, int count) { return WriteTruckCraneFile(table, count); }
std::string fileName(const SCrawlerCrane*) { return CrawlerCraneFileName(); }
std::string fileName(const STruckCrane*) { return TruckCraneFileName(); }

} // namespace

template <class Crane>
void CraneCatalog<Crane>::Load() {
    std::memset(static_cast<void*>(m_table), 0, sizeof m_table);
    m_count = 0;
    m_state = CatalogFileState::Whole;
    const int read = readFile(m_table);
    if (read > 0) {
        m_count = read;
        return;
    }
    std::string text;
    if (!files::ReadWholeFile(files::DataFileForReading(fileName(m_table)), text))
        return;  // no catalogue yet
    Lines lines(text);
    std::string_view first;
    // Stays -1 when the first word is no number, which then takes the early return below with an
    // empty table.
    int announced = -1;
    if (lines.next(first) && parseNumber(first, announced) && announced == 0)
        return;  // an empty catalogue, harmless to rewrite
    // Something is there that the reader refused: keep it as it is.
    m_state = CatalogFileState::NotWhole;
    // The count is not what made the reader refuse, so no entries are shown.
    if (announced <= kCraneCatalogLimit)
        return;
    while (m_count < kCraneCatalogLimit) {
        // Parsed into a local, so a half-read crane never enters the table: if the twelfth entry
        // is broken, the first eleven remain.
        Crane entry{};
        if (!parseEntry(lines, entry))
            break;
        m_table[m_count++] = entry;
    }
}

template <class Crane>
std::string_view CraneCatalog<Crane>::Name(int index) const {
    return halvane::text::fieldText(m_table[index].name, sizeof m_table[index].name);
}

template <class Crane>
int CraneCatalog<Crane>::Find(std::string_view name) const {
    for (int i = 0; i < m_count; ++i)
        if (Name(i) == name)
            return i;
    return -1;
}

template <class Crane>
bool CraneCatalog<Crane>::writeFile() const {
    // The leading :: is needed because this member's name hides the free overloads.
    return ::writeFile(m_table, m_count) == m_count;
}

template <class Crane>
RegisterStatus CraneCatalog<Crane>::Register(const Crane& crane, const CatalogQuestion& askOverwrite) {
    const std::string_view name = halvane::text::fieldText(crane.name, sizeof crane.name);
    if (name.empty())
        return RegisterStatus::EmptyName;
    if (m_state != CatalogFileState::Whole)
        return RegisterStatus::FileNotWhole;
    // Looked up before the limit is tested, so a full table can still have an entry replaced.
    if (const int found = Find(name); found >= 0) {
        if (!askOverwrite())
            return RegisterStatus::Declined;
        m_table[found] = crane;
        (void)writeFile();  // a failed write is not reported; the table keeps the change
        return RegisterStatus::Overwritten;
    }
    if (m_count >= kCraneCatalogLimit)
        return RegisterStatus::Full;
    // The newest crane goes to the front. With 49 entries, slots 0 to 48 move to 1 to 49, the last
    // slot of the limit; the ranges overlap, hence memmove.
    std::memmove(static_cast<void*>(m_table + 1), m_table, sizeof(Crane) * static_cast<std::size_t>(m_count));
    m_table[0] = crane;
    ++m_count;
    (void)writeFile();
    return RegisterStatus::Added;
}

template <class Crane>
DeleteStatus CraneCatalog<Crane>::Delete(std::string_view name, const CatalogQuestion& askDelete) {
    if (m_state != CatalogFileState::Whole)
        return DeleteStatus::FileNotWhole;
    const int found = Find(name);
    if (found < 0)
        return DeleteStatus::NotFound;
    if (!askDelete())
        return DeleteStatus::Declined;
    // Closes the gap: with 5 entries and found 1, the 3 entries behind it move up one slot.
    std::memmove(static_cast<void*>(m_table + found), m_table + found + 1,
                 sizeof(Crane) * static_cast<std::size_t>(m_count - found - 1));
    --m_count;
    // The vacated last slot still holds a copy of the last entry, so it is cleared.
    m_table[m_count] = Crane{};
    (void)writeFile();  // count 0 removes the file
    return DeleteStatus::Deleted;
}

// The member bodies are only in this source file, so another crane type needs its own
// instantiation here, along with overloads of parseEntry, readFile, writeFile and fileName.
template class CraneCatalog<SCrawlerCrane>;
template class CraneCatalog<STruckCrane>;
