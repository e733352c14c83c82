#include "data/Catalog.h"

#include "data/FileDamageText.h"

#include "data/UnitSystem.h"
#include "platform/Files.h"
#include "platform/Text.h"

#include <cassert>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

namespace files = halvane::files;

constexpr std::string_view kBlanks = " \t\r\n\v\f";
// A catalogue holds at most 300 entries of a few dozen numbers; 2 MB leaves
// several kilobytes an entry for blanks and names, and anything larger is
// refused before it is read.
constexpr std::size_t kMaxCatalogFileBytes = 2u << 20;

// The lines of a catalogue with their LF or CRLF ends removed. Lines of blanks
// only are skipped, as the scanning formats always skipped them.
class LineReader {
public:
    explicit LineReader(std::string_view text) : m_rest(text) {}

    bool next(std::string_view& line) {
        while (!m_rest.empty()) {
            const std::size_t end = m_rest.find('\n');
            line = m_rest.substr(0, end);
            m_rest = end == std::string_view::npos ? std::string_view() : m_rest.substr(end + 1);
            ++m_lineNumber;
            if (line.find_first_not_of(kBlanks) != std::string_view::npos)
                return true;
        }
        return false;
    }
    // The number of the last line read, blank lines counted, from 1.
    int lineNumber() const { return m_lineNumber; }
    bool atEnd() const { return m_rest.empty(); }

private:
    std::string_view m_rest;
    int m_lineNumber = 0;
};

// The blank-separated words of a line; words beyond the capacity are ignored,
// as a scanning format ignores what follows its last conversion.
class Words {
public:
    static constexpr int kCapacity = 12;

    explicit Words(std::string_view line) {
        std::size_t pos = line.find_first_not_of(kBlanks);
        while (pos != std::string_view::npos && m_count < kCapacity) {
            const std::size_t end = line.find_first_of(kBlanks, pos);
            m_words[m_count++] = line.substr(pos, end == std::string_view::npos ? end : end - pos);
            pos = end == std::string_view::npos ? end : line.find_first_not_of(kBlanks, end);
        }
    }

    int count() const { return m_count; }
    std::string_view operator[](int i) const { return m_words[i]; }

private:
    std::string_view m_words[kCapacity];
    int m_count = 0;
};

// A leading '+' is allowed as the scanning formats allow it; from_chars does
// not take it.
std::string_view withoutPlus(std::string_view s) {
    return s.size() > 1 && s[0] == '+' && s[1] != '-' ? s.substr(1) : s;
}

// A whole word as a decimal integer; from_chars reads no locale.
bool parseInt(std::string_view word, int& out) {
    word = withoutPlus(word);
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// A whole word as a finite number.
bool parseDouble(std::string_view word, double& out) {
    word = withoutPlus(word);
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Parses words first .. first + count - 1 into the given fields.
template <typename Record>
bool parseDoubles(const Words& words, int first, Record& record, double Record::*const fields[], int count) {
    if (words.count() < first + count)
        return false;
    for (int i = 0; i < count; ++i)
        if (!parseDouble(words[first + i], record.*fields[i]))
            return false;
    return true;
}

bool parseArray(std::string_view line, double* values, int count) {
    const Words words(line);
    if (words.count() < count)
        return false;
    for (int i = 0; i < count; ++i)
        if (!parseDouble(words[i], values[i]))
            return false;
    return true;
}

// printf-style fields written without printf, so that no locale can change
// the decimal point: right-aligned in width, fixed with precision decimals.
void appendRight(std::string& out, std::string_view text, int width) {
    if (static_cast<int>(text.size()) < width)
        out.append(static_cast<std::size_t>(width) - text.size(), ' ');
    out.append(text);
}

void appendFixed(std::string& out, double value, int width, int precision) {
    char buffer[512];   // the longest double in fixed notation with few decimals
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    assert(ec == std::errc() && "fixed notation of a double fits the buffer");
    appendRight(out, std::string_view(buffer, static_cast<std::size_t>(ptr - buffer)), width);
}

void appendInt(std::string& out, int value, int width) {
    char buffer[16];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    assert(ec == std::errc());
    appendRight(out, std::string_view(buffer, static_cast<std::size_t>(ptr - buffer)), width);
}

// The values of one line, each "%10.3lf", separated by one blank.
void appendValueLine(std::string& out, const double* values, int count) {
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            out += ' ';
        appendFixed(out, values[i], 10, 3);
    }
    out += '\n';
}

void appendName(std::string& out, const char (&name)[kCraneNameSize]) {
    appendRight(out, halvane::text::fieldText(name, sizeof name), 30);
}

// The first line of a crane file: the number of entries that follow, checked
// against the table's capacity. -1 when the file holds no usable count.
int readCraneCount(LineReader& lines) {
    std::string_view line;
    int count = 0;
    if (!lines.next(line) || !parseInt(Words(line)[0], count))
        return -1;
    return count >= 0 && count <= kCraneCatalogCapacity ? count : -1;
}

// Reads a whole crane file into a staging copy of the caller's table and hands
// it over only when every entry parsed.
template <typename Crane, typename ParseEntry>
int readCraneFile(const std::string& name, Crane table[], ParseEntry parseEntry) {
    std::string text;
    if (!files::ReadWholeFile(files::DataFileForReading(name), text, kMaxCatalogFileBytes))
        return 0;
    LineReader lines(text);
    const int count = readCraneCount(lines);
    if (count <= 0)
        return 0;
    std::vector<Crane> staged(table, table + count);
    for (Crane& crane : staged)
        if (!parseEntry(lines, crane))
            return 0;
    // Entries past the count would be lost by the next write: not whole.
    if (std::string_view extra; lines.next(extra))
        return 0;
    std::memcpy(table, staged.data(), sizeof(Crane) * staged.size());
    return count;
}

template <typename Crane, typename AppendEntry>
int writeCraneFile(const std::string& name, const Crane table[], int count, AppendEntry appendEntry,
                   std::string* failure) {
    assert(count <= kCraneCatalogCapacity && "a crane catalogue holds at most 50 entries");
    if (count <= 0) {
        // Nothing registered: no file of the user's, so the next reset keeps
        // the built-in crane. A file an older version left in the program
        // folder would be read again: an empty catalogue stands in front of it.
        if (!files::RemoveDataFile(name)) {
            if (failure)
                *failure = files::FileErrorMessage(files::DataFileForReading(name), files::FileErrorFromErrno(errno));
            return -1;
        }
        if (files::FileExists(files::DataFileForReading(name)) &&
            files::SaveDataFile(name, "0\n", failure) != files::FileError::None)
            return -1;
        return 0;
    }
    if (count > kCraneCatalogCapacity)
        count = kCraneCatalogCapacity;
    // A name the reader would take otherwise (a blank column, two words)
    // turns the whole file unreadable: write nothing rather than that.
    for (int i = 0; i < count; ++i) {
        const std::string_view entryName = halvane::text::fieldText(table[i].name, sizeof table[i].name);
        if (entryName.empty() || CraneNameAsRead(entryName) != entryName) {
            if (failure)
                *failure = files::FileErrorMessage(name, files::FileError::Damaged);
            return 0;
        }
    }
    std::string text;
    appendInt(text, count, 0);
    text += '\n';
    for (int i = 0; i < count; ++i)
        appendEntry(text, table[i]);
    if (files::SaveDataFile(name, text, failure) != files::FileError::None)
        return 0;
    return count;
}

// False for a name that reads as empty, or that the field would not hold as
// read (a NUL inside it): the entry is malformed. What is accepted here is
// what the writer writes back.
bool setName(char (&field)[kCraneNameSize], std::string_view word) {
    const std::string name = CraneNameAsRead(word);
    halvane::text::setFieldText(field, sizeof field, name);
    return !name.empty() && halvane::text::fieldText(field, sizeof field) == name;
}

// Crawler crane: name, then W, T, L, B, H and the four lifting values.
double SCrawlerCrane::*const kCrawlerValues[] = {
    &SCrawlerCrane::selfWeight,   &SCrawlerCrane::liftedLoad,       &SCrawlerCrane::tumblerDistance,
    &SCrawlerCrane::shoeWidth,    &SCrawlerCrane::shoeSpacing,      &SCrawlerCrane::frontCentreRatio,
    &SCrawlerCrane::sideShare,    &SCrawlerCrane::obliqueShare,     &SCrawlerCrane::obliqueCentreRatio,
};
constexpr int kCrawlerValueCount = sizeof kCrawlerValues / sizeof kCrawlerValues[0];

bool parseCrawlerCrane(LineReader& lines, SCrawlerCrane& crane) {
    std::string_view line;
    if (!lines.next(line))
        return false;
    const Words words(line);
    if (!parseDoubles(words, 1, crane, kCrawlerValues, kCrawlerValueCount))
        return false;
    return setName(crane.name, words[0]);
}

void appendCrawlerCrane(std::string& out, const SCrawlerCrane& crane) {
    appendName(out, crane.name);
    for (double SCrawlerCrane::*field : kCrawlerValues) {
        out += ' ';
        appendFixed(out, crane.*field, 10, 3);
    }
    out += '\n';
}

// Truck crane, first line: name, axle count, then these nine values.
double STruckCrane::*const kTruckValues[] = {
    &STruckCrane::vehicleWeight,      &STruckCrane::treadWidth,         &STruckCrane::contactLength,
    &STruckCrane::workingWeight,      &STruckCrane::workingLiftedLoad,  &STruckCrane::floatSpacingAlong,
    &STruckCrane::floatSpacingAcross, &STruckCrane::floatContactWidth,  &STruckCrane::floatContactLength,
};
constexpr int kTruckValueCount = sizeof kTruckValues / sizeof kTruckValues[0];

bool parseTruckCrane(LineReader& lines, STruckCrane& crane) {
    std::string_view line;
    if (!lines.next(line))
        return false;
    const Words words(line);
    int axles = 0;
    // The axle count bounds every loop over the axle arrays.
    if (words.count() < 2 || !parseInt(words[1], axles) || axles < 0 || axles > kMaxTruckAxles)
        return false;
    if (!parseDoubles(words, 2, crane, kTruckValues, kTruckValueCount) || !setName(crane.name, words[0]))
        return false;
    crane.axleCount = axles;
    return lines.next(line) && parseArray(line, crane.contactWidth, kMaxTruckAxles) &&
           lines.next(line) && parseArray(line, crane.axleLoadRatio, kMaxTruckAxles) &&
           lines.next(line) && parseArray(line, crane.axleSpacing, kMaxTruckAxles - 1) &&
           lines.next(line) && parseArray(line, crane.floatLoadRatio, kOutriggerFloatCount);
}

void appendTruckCrane(std::string& out, const STruckCrane& crane) {
    appendName(out, crane.name);
    out += ' ';
    appendInt(out, crane.axleCount, 10);
    for (double STruckCrane::*field : kTruckValues) {
        out += ' ';
        appendFixed(out, crane.*field, 10, 3);
    }
    out += '\n';
    appendValueLine(out, crane.contactWidth, kMaxTruckAxles);
    appendValueLine(out, crane.axleLoadRatio, kMaxTruckAxles);
    appendValueLine(out, crane.axleSpacing, kMaxTruckAxles - 1);
    appendValueLine(out, crane.floatLoadRatio, kOutriggerFloatCount);
}

// Member line: type, then H, B, t1, t2, A, w, I, i, Z.
double SMemberSection::*const kMemberValues[] = {
    &SMemberSection::H,          &SMemberSection::B,                &SMemberSection::t1,
    &SMemberSection::t2,         &SMemberSection::area,             &SMemberSection::unitWeight,
    &SMemberSection::secondMoment, &SMemberSection::radiusOfGyration, &SMemberSection::sectionModulus,
};
constexpr int kMemberValueCount = sizeof kMemberValues / sizeof kMemberValues[0];

bool parseMember(std::string_view line, SMemberSection& member) {
    const Words words(line);
    member = SMemberSection{};
    if (words.count() < 1 + kMemberValueCount || !parseInt(words[0], member.shapeType))
        return false;
    if (member.shapeType < 0 || member.shapeType >= kCatalogShapeTypeCount)
        return false;
    return parseDoubles(words, 1, member, kMemberValues, kMemberValueCount);
}

// The count line's number (-1 when none), then the leading entries that
// parse, at most limit.
template <typename Crane, typename ParseEntry>
int parseCraneEntries(std::string_view text, Crane table[], int limit, int& announced, ParseEntry parseEntry) {
    LineReader lines(text);
    std::string_view first;
    announced = -1;
    if (!lines.next(first) || !parseInt(Words(first)[0], announced))
        announced = -1;
    int count = 0;
    while (count < limit) {
        Crane entry{};
        if (!parseEntry(lines, entry))
            break;
        table[count++] = entry;
    }
    return count;
}

} // namespace

int ParseCraneEntries(std::string_view text, SCrawlerCrane table[], int limit, int& announced) {
    return parseCraneEntries(text, table, limit, announced, parseCrawlerCrane);
}

int ParseCraneEntries(std::string_view text, STruckCrane table[], int limit, int& announced) {
    return parseCraneEntries(text, table, limit, announced, parseTruckCrane);
}

std::string CraneNameAsRead(std::string_view cp932) {
    const std::string_view word = Words(cp932)[0];
    return std::string(halvane::text::cutCp932(word, kCraneNameSize - 1));
}

std::string CrawlerCraneFileName() { return CatalogFileName(CatalogFile::CrawlerCranes, g_UnitSystem); }
std::string TruckCraneFileName() { return CatalogFileName(CatalogFile::TruckCranes, g_UnitSystem); }
std::string MemberFileName() { return CatalogFileName(CatalogFile::Members, g_UnitSystem); }

int ReadCrawlerCraneFile(SCrawlerCrane table[kCraneCatalogCapacity]) {
    return readCraneFile(CrawlerCraneFileName(), table, parseCrawlerCrane);
}

int WriteCrawlerCraneFile(const SCrawlerCrane table[], int count, std::string* failure) {
    return writeCraneFile(CrawlerCraneFileName(), table, count, appendCrawlerCrane, failure);
}

int ReadTruckCraneFile(STruckCrane table[kCraneCatalogCapacity]) {
    return readCraneFile(TruckCraneFileName(), table, parseTruckCrane);
}

int WriteTruckCraneFile(const STruckCrane table[], int count, std::string* failure) {
    return writeCraneFile(TruckCraneFileName(), table, count, appendTruckCrane, failure);
}

// The members of a catalogue's text into a zero-filled staging table; 0 when
// the text holds none or a malformed line.
int parseMemberText(std::string_view text, std::vector<SMemberSection>& staged) {
    staged.assign(kMemberCatalogCapacity, SMemberSection{});
    LineReader lines(text);
    std::string_view line;
    int count = 0;
    // The catalogue holds 300 members; lines after them are not read.
    while (count < kMemberCatalogCapacity && lines.next(line))
        if (!parseMember(line, staged[count++]))
            return 0;
    return count;
}

int ReadMemberFile(SMemberSection catalogue[kMemberCatalogCapacity]) {
    std::string text;
    if (!files::ReadWholeFile(files::DataFileForReading(MemberFileName()), text, kMaxCatalogFileBytes))
        return 0;
    std::vector<SMemberSection> staged;
    const int count = parseMemberText(text, staged);
    if (count == 0)
        return 0;
    std::memcpy(catalogue, staged.data(), sizeof(SMemberSection) * kMemberCatalogCapacity);
    return count;
}

namespace {

// Why a catalogue's text cannot be read whole, said after the file's name.
constexpr char kLineCut[] = "%1行目の途中で切れています。";
constexpr char kLineUnreadable[] = "%1行目が読めません。";
constexpr char kNoCraneCount[] = "1行目に登録数がありません。";
constexpr char kCraneCountOutOfRange[] = "登録数 %1 が 0～50 の範囲にありません。";
constexpr char kCraneEntriesCut[] = "登録数 %1 に対して、%2件目の途中でﾌｧｲﾙが終わっています。";
constexpr char kCraneEntryUnreadable[] = "%2件目 (%1行目) が読めません。";
constexpr char kCraneEntriesBeyondCount[] = "登録数 %1 に対して、%2行目以降にも登録が続いています。";
constexpr char kMembersBeyondLimit[] = "部材が 300 件を超えています (%1行目以降)。";
// Lines of one entry: a crawler crane has one, a truck crane five.
constexpr int kCrawlerEntryLines = 1;
constexpr int kTruckEntryLines = 5;

bool blankOnly(std::string_view text) { return text.find_first_not_of(kBlanks) == std::string_view::npos; }

// The line the reader stopped at: a last line without its line end is where
// the file was cut.
std::string lineFault(const LineReader& lines, std::string_view text) {
    const bool cut = lines.atEnd() && !text.empty() && text.back() != '\n';
    return file_damage::WithNumbers(cut ? kLineCut : kLineUnreadable, {lines.lineNumber()});
}

// Mirrors parseMemberText: empty when the text reads.
std::string memberTextFault(std::string_view text) {
    if (blankOnly(text))
        return file_damage::kEmptyFile;
    LineReader lines(text);
    std::string_view line;
    SMemberSection member{};
    for (int count = 0; count < kMemberCatalogCapacity && lines.next(line); ++count)
        if (!parseMember(line, member))
            return lineFault(lines, text);
    // Members past the 300 the program holds would be lost by a rewrite.
    if (lines.next(line))
        return file_damage::WithNumbers(kMembersBeyondLimit, {lines.lineNumber()});
    return {};
}

// The nonblank lines left, counted up to limit.
int linesLeft(LineReader lines, int limit) {
    std::string_view line;
    int n = 0;
    while (n < limit && lines.next(line))
        ++n;
    return n;
}

// Mirrors what the crane catalogue takes as whole: a count of 0 to 50 and as
// many entries that parse. Empty when the text reads.
template <typename Crane, typename ParseEntry>
std::string craneTextFault(std::string_view text, ParseEntry parseEntry, int entryLines) {
    if (blankOnly(text))
        return file_damage::kEmptyFile;
    LineReader lines(text);
    std::string_view first;
    int count = 0;
    if (!lines.next(first) || !parseInt(Words(first)[0], count))
        return kNoCraneCount;
    if (count < 0 || count > kCraneCatalogCapacity)
        return file_damage::WithNumbers(kCraneCountOutOfRange, {count});
    for (int i = 0; i < count; ++i) {
        Crane crane{};
        // The file ends inside the entry when its lines run out, or its last
        // line has no end; a whole line that does not read is malformed.
        const bool allLines = linesLeft(lines, entryLines) == entryLines;
        if (parseEntry(lines, crane))
            continue;
        if (!allLines || (lines.atEnd() && text.back() != '\n'))
            return file_damage::WithNumbers(kCraneEntriesCut, {count, i + 1});
        return file_damage::WithNumbers(kCraneEntryUnreadable, {lines.lineNumber(), i + 1});
    }
    if (std::string_view extra; lines.next(extra))
        return file_damage::WithNumbers(kCraneEntriesBeyondCount, {count, lines.lineNumber()});
    return {};
}

} // namespace

std::string CatalogFileName(CatalogFile file, int unitSystem) {
    const char* const digit = unitSystem == 1 ? "1" : "0";
    switch (file) {
    case CatalogFile::Members:
        return std::string("Wx4Buzai") + digit + ".dat";
    case CatalogFile::CrawlerCranes:
        return std::string("Qm7cc") + digit + ".dat";
    case CatalogFile::TruckCranes:
        return std::string("Qm7tc") + digit + ".dat";
    }
    return {};
}

std::string DamagedUserCatalogFile(CatalogFile file, int unitSystem) {
    const std::string name = CatalogFileName(file, unitSystem);
    if (!files::UserDataFileExists(name))
        return {};
    const std::string path = files::DataFileForReading(name);
    std::string text;
    if (const files::FileError error = files::ReadRegularFile(path, kMaxCatalogFileBytes, text);
        error != files::FileError::None) {
        std::string message = files::FileErrorMessage(path, error);
        if (error == files::FileError::TooLarge)
            message += file_damage::WithNumbers(file_damage::kTooLargeLimit,
                                                {static_cast<long long>(kMaxCatalogFileBytes >> 20)});
        return message;
    }
    std::string fault;
    switch (file) {
    case CatalogFile::Members:
        fault = memberTextFault(text);
        break;
    case CatalogFile::CrawlerCranes:
        fault = craneTextFault<SCrawlerCrane>(text, parseCrawlerCrane, kCrawlerEntryLines);
        break;
    case CatalogFile::TruckCranes:
        fault = craneTextFault<STruckCrane>(text, parseTruckCrane, kTruckEntryLines);
        break;
    }
    return fault.empty() ? std::string() : files::FileErrorMessage(path, files::FileError::Damaged) + fault;
}

bool ReadMemberFileForChange(SMemberSection catalogue[kMemberCatalogCapacity], int& count, std::string& problem) {
    count = 0;
    problem.clear();
    const std::string path = files::DataFileForReading(MemberFileName());
    std::string text;
    const files::FileError error = files::ReadRegularFile(path, kMaxCatalogFileBytes, text);
    if (error == files::FileError::Missing) {
        count = -1;
        std::memset(catalogue, 0, sizeof(SMemberSection) * kMemberCatalogCapacity);
        return true;
    }
    if (error != files::FileError::None) {
        problem = files::FileErrorMessage(path, error);
        return false;
    }
    if (const std::string fault = blankOnly(text) ? std::string() : memberTextFault(text); !fault.empty()) {
        problem = files::FileErrorMessage(path, files::FileError::Damaged) + fault;
        return false;
    }
    std::vector<SMemberSection> staged;
    count = parseMemberText(text, staged);
    std::memcpy(catalogue, staged.data(), sizeof(SMemberSection) * kMemberCatalogCapacity);
    return true;
}

std::string DamagedUserMemberFile(int unitSystem) { return DamagedUserCatalogFile(CatalogFile::Members, unitSystem); }

int WriteMemberFile(const SMemberSection catalogue[], int count) { return WriteMemberFile(catalogue, count, nullptr); }

// One member line: type, then H, B, t1, t2, A, W, I, R, Z at the file's
// widths and decimals. False, out untouched, when a value is not finite: the
// reader refuses a file with a value that is not a number.
static bool appendMemberLine(std::string& out, const SMemberSection& m) {
    // Unit weights: kgf/m with two decimals, N/m with one.
    const int weightDecimals = g_UnitSystem == 1 ? 1 : 2;
    const struct {
        double value;
        int width, precision;
    } fields[] = {
        {m.H, 5, 0},           {m.B, 5, 0},
        {m.t1, 5, 1},          {m.t2, 5, 1},
        {m.area, 10, 1},       {m.unitWeight, 10, weightDecimals},
        {m.secondMoment, 10, 2}, {m.radiusOfGyration, 10, 1},
        {m.sectionModulus, 10, 2},
    };
    for (const auto& f : fields)
        if (!std::isfinite(f.value))
            return false;
    appendInt(out, m.shapeType, 3);
    for (const auto& f : fields) {
        out += ' ';
        appendFixed(out, f.value, f.width, f.precision);
    }
    out += '\n';
    return true;
}

SMemberSection MemberAsFiled(const SMemberSection& member) {
    std::string line;
    SMemberSection read{};
    if (!appendMemberLine(line, member) || !parseMember(line, read))
        return member;
    return read;
}

int WriteMemberFile(const SMemberSection catalogue[], int count, std::string* failure) {
    assert(count <= kMemberCatalogCapacity && "the member catalogue holds at most 300 entries");
    if (count > kMemberCatalogCapacity)
        count = kMemberCatalogCapacity;
    std::string text;
    for (int i = 0; i < count; ++i) {
        // Writing a value that is not a number would lose the whole
        // catalogue, the old file too.
        if (!appendMemberLine(text, catalogue[i])) {
            if (failure)
                *failure =
                    files::FileErrorMessage(files::UserDataFolder() + MemberFileName(), files::FileError::Damaged);
            return 0;
        }
    }
    if (files::SaveDataFile(MemberFileName(), text, failure) != files::FileError::None)
        return 0;
    return 1;
}
