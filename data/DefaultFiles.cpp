#include "data/DefaultFiles.h"

#include "data/DesignCodes.h"
#include "data/FileDamageText.h"
#include "data/ScreenFieldRules.h"
#include "data/ScreenFields.h"
#include "data/TrialInterval.h"
#include "data/UnitSystem.h"
#include "platform/Files.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <cstdio>
#include <cstdlib>
#include <cerrno>
#include <climits>
#include <locale.h>
#include <string_view>

namespace {

// A default-value file holds a line or two of numbers (the load names a list
// of short words); 1 MB is far beyond any of them and bounds what is read.
constexpr std::size_t kMaxDefaultFileBytes = 1u << 20;
constexpr int kConditionIntCount = 14;
constexpr int kConditionDoubleCount = 9;
constexpr int kTLoadValueCount = 15;
constexpr int kLLoadValueCount = 4;
constexpr double kMinIncreaseFactor = 0.001;

// The window layer may have set the user's locale; the files always use a
// decimal point. The scope switches only this thread, and only while it lives.
class CLocaleScope {
public:
    CLocaleScope() : m_c(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr))) {
        if (m_c)
            m_previous = uselocale(m_c);
    }
    ~CLocaleScope() {
        if (!m_c)
            return;
        uselocale(m_previous);
        freelocale(m_c);
    }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t m_c = nullptr;
    locale_t m_previous = nullptr;
};

int dataUnitDigit() { return g_DataUnitSystem == 1 ? 1 : 0; }
int processUnitDigit() { return g_UnitSystem == 1 ? 1 : 0; }

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// Splits text into lines at LF; a CR before the LF belongs to the line end.
// Calls visit(line) for each line and stops when it returns false.
template <typename Visit>
void forEachLine(std::string_view text, Visit visit) {
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!visit(line))
            return;
        if (end == std::string_view::npos)
            return;
        text.remove_prefix(end + 1);
    }
}

std::string_view nextToken(std::string_view& line) {
    std::size_t start = 0;
    while (start < line.size() && isBlank(line[start]))
        ++start;
    std::size_t end = start;
    while (end < line.size() && !isBlank(line[end]))
        ++end;
    const std::string_view token = line.substr(start, end - start);
    line.remove_prefix(end);
    return token;
}

bool parseDouble(std::string_view token, double& out) {
    if (token.empty() || token.size() > 64)
        return false;
    char buffer[72];
    token.copy(buffer, token.size());
    buffer[token.size()] = '\0';
    char* end = nullptr;
    const double value = std::strtod(buffer, &end);
    if (end != buffer + token.size() || !std::isfinite(value))
        return false;
    out = value;
    return true;
}

bool parseInt(std::string_view token, int& out) {
    if (token.empty() || token.size() > 16)
        return false;
    char buffer[24];
    token.copy(buffer, token.size());
    buffer[token.size()] = '\0';
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(buffer, &end, 10);
    if (end != buffer + token.size() || errno != 0 || value < INT_MIN || value > INT_MAX)
        return false;
    out = static_cast<int>(value);
    return true;
}

// Texts of what is wrong with a default-value file, after its path.
constexpr char kValuesCut[] = "途中で切れています (値 %1 個、%2 個必要)。";
constexpr char kValueUnreadable[] = "%1番目の値が数値として読めません。";
constexpr char kValuesLeftOver[] = "%1 個の値の後に余分な値があります。";
constexpr char kChoiceOutOfRange[] = "%1番目の値 %2 が %3～%4 の範囲にありません。";

// The first non-blank line of a default-value file, with the file's path for
// what the reader finds wrong in it.
struct DefaultLine {
    std::string path;
    std::string content;
    std::string_view line;
    std::string* failure = nullptr;

    // Always false: the reader returns it at once.
    bool damaged(const std::string& cause) const {
        if (failure)
            *failure = halvane::files::FileErrorMessage(path, halvane::files::FileError::Damaged) + cause;
        return false;
    }
};

// Reads the first non-blank line of a default-value file. False when the file
// is missing (silently: the first use has none) or cannot be read or holds no
// such line; the latter two give `failure` "PATH: cause".
bool readFirstLine(const std::string& name, DefaultLine& in) {
    namespace files = halvane::files;
    in.path = files::DataFileForReading(name);
    if (!files::FileExists(in.path))
        return false;
    if (const files::FileError error = files::ReadRegularFile(in.path, kMaxDefaultFileBytes, in.content);
        error != files::FileError::None) {
        if (in.failure && error != files::FileError::Missing) {
            *in.failure = files::FileErrorMessage(in.path, error);
            if (error == files::FileError::TooLarge)
                *in.failure += file_damage::WithNumbers(file_damage::kTooLargeLimit,
                                                        {static_cast<long long>(kMaxDefaultFileBytes >> 20)});
        }
        return false;
    }
    bool found = false;
    forEachLine(in.content, [&](std::string_view candidate) {
        std::string_view rest = candidate;
        if (nextToken(rest).empty())
            return true;
        in.line = candidate;
        found = true;
        return false;
    });
    return found || in.damaged(file_damage::kEmptyFile);
}

// Parses exactly count numbers from the rest of a line; anything missing,
// malformed, not finite or left over makes the whole line unusable. `before`
// values of the line were taken already (for the position in the cause).
bool scanDoubles(const DefaultLine& in, std::string_view line, double* values, int count, int before = 0) {
    for (int i = 0; i < count; ++i) {
        const std::string_view token = nextToken(line);
        if (token.empty())
            return in.damaged(file_damage::WithNumbers(kValuesCut, {before + i, before + count}));
        if (!parseDouble(token, values[i]))
            return in.damaged(file_damage::WithNumbers(kValueUnreadable, {before + i + 1}));
    }
    return nextToken(line).empty() || in.damaged(file_damage::WithNumbers(kValuesLeftOver, {before + count}));
}

// Writes the user's copy; an empty text is a line that could not be
// formatted, and fails as well. The caller holds the user-data lock.
bool saveDataFile(const std::string& name, std::string_view text, std::string* failure) {
    namespace files = halvane::files;
    if (text.empty()) {
        if (failure)
            *failure = files::FileErrorMessage(name, files::FileError::Failed);
        return false;
    }
    return files::SaveDataFile(name, text, failure) == files::FileError::None;
}

// False, with "PATH: cause" in `failure`, when the user-data lock was not had.
bool haveLock(const halvane::files::UserDataChangeLock& lock, const std::string& name, std::string* failure) {
    namespace files = halvane::files;
    if (lock.error() == files::FileError::None)
        return true;
    if (failure)
        *failure = files::FileErrorMessage(files::UserDataFolder() + name, lock.error());
    return false;
}

// A whole file of saved values, written under the user-data lock so that it
// never lands in the middle of another program's change there.
bool writeDataFile(const std::string& name, std::string_view text, std::string* failure) {
    const halvane::files::UserDataChangeLock lock;
    return haveLock(lock, name, failure) && saveDataFile(name, text, failure);
}

// Formats one line of a default-value file in the C locale. Empty on failure.
template <typename... Args>
std::string formatLine(const char* format, Args... args) {
    const CLocaleScope cLocale;
    char buffer[512];
    const int n = std::snprintf(buffer, sizeof buffer, format, args...);
    if (n < 0 || n >= static_cast<int>(sizeof buffer))
        return {};
    return std::string(buffer, static_cast<std::size_t>(n));
}

bool isIn(double x, double lo, double hi) {
    return x >= lo && x <= hi;   // written so that NaN is outside
}

std::string formatName(const char* format, int a, int b = 0, int c = 0) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

} // namespace

std::string ConditionDefaultsFileName(int unit) {
    return formatName("Qm7D%d.def", unit);
}

std::string TLoadDefaultsFileName(int kind, int vehicles, int unit) {
    return formatName("Qm7T%d%d%d.def", kind + 1, vehicles, unit);
}

std::string LLoadDefaultsFileName(int kind, int unit) {
    return formatName("Qm7L%d%d.def", kind + 1, unit);
}

std::string MiscLoadNamesFileName() {
    return "Qm7Zatu.def";
}

std::string BoltDefaultsFileName(int unit) {
    return formatName("Qm7bolt%d.def", unit);
}

// --- Calculation conditions ---------------------------------------------------

static bool readConditionFile(SCalcConditions* rec, std::string* failure) {
    DefaultLine in;
    in.failure = failure;
    if (!readFirstLine(ConditionDefaultsFileName(dataUnitDigit()), in))
        return false;
    std::string_view line = in.line;

    // The choices are checked before anything is taken, against their
    // screens' lists: the vehicle counts name the T-load files and the
    // formula kind indexes the formula lists.
    using Choice = int32_t SCalcConditions::*;
    static constexpr Choice kInts[kConditionIntCount] = {
        &SCalcConditions::overhangMethodAlong, &SCalcConditions::overhangMethodAcross,
        &SCalcConditions::considerAdjacentSpan, &SCalcConditions::tLoadWheelMode,
        &SCalcConditions::crawlerLoadMode, &SCalcConditions::autoAllowableStress,
        &SCalcConditions::bendingVariant, &SCalcConditions::pileStressCheck,
        &SCalcConditions::pileModel, &SCalcConditions::pileBoundary,
        &SCalcConditions::bearingFormulaKind, &SCalcConditions::oldTLoadVehicles,
        &SCalcConditions::tLoadVehicles, &SCalcConditions::computeGirderReactions,
    };
    int ints[kConditionIntCount];
    for (int i = 0; i < kConditionIntCount; ++i) {
        const std::string_view token = nextToken(line);
        if (token.empty())
            return in.damaged(file_damage::WithNumbers(kValuesCut, {i, kConditionIntCount + kConditionDoubleCount}));
        if (!parseInt(token, ints[i]))
            return in.damaged(file_damage::WithNumbers(kValueUnreadable, {i + 1}));
        const ChoiceField& choice = *ConditionChoiceOf(kInts[i]);
        if (!InChoiceList(choice, ints[i]))
            return in.damaged(file_damage::WithNumbers(
                kChoiceOutOfRange, {i + 1, ints[i], choice.first, choice.first + choice.count - 1}));
    }
    double doubles[kConditionDoubleCount];
    if (!scanDoubles(in, line, doubles, kConditionDoubleCount, kConditionIntCount))
        return false;

    for (int i = 0; i < kConditionIntCount; ++i)
        rec->*kInts[i] = ints[i];
    rec->youngModulus = doubles[0];
    // The range the conditions screen accepts: a saved default it took must
    // come back as it was saved.
    rec->trialInterval = IsTrialIntervalInRange(doubles[1]) ? doubles[1] : 0.1;
    for (int k = 0; k < 3; ++k) {
        const double divisor = doubles[2 + 2 * k];
        const double limit = doubles[3 + 2 * k];
        const FieldBounds divisors = BoundsOf(CheckFieldOf(CheckFieldKey::DeflectionDivisor));
        const FieldBounds limits = BoundsOf(CheckFieldOf(CheckFieldKey::DeflectionLimit));
        rec->deflectionDivisor[k] = isIn(divisor, divisors.lower, divisors.upper) ? divisor : 400.0;
        rec->deflectionLimitMm[k] = isIn(limit, limits.lower, limits.upper) ? limit : 25.0;
    }
    rec->reservedValue = doubles[8];
    return true;
}

void ReadConditionDefaults(SCalcConditions* rec, std::string* failure) {
    const CLocaleScope cLocale;
    if (failure)
        failure->clear();
    if (readConditionFile(rec, failure))
        return;
    rec->considerAdjacentSpan = 1;
    rec->autoAllowableStress = 1;
    rec->pileStressCheck = 1;
    rec->oldTLoadVehicles = 3;
    rec->tLoadVehicles = 3;
    rec->computeGirderReactions = 1;
    rec->trialInterval = 0.1;
    for (int k = 0; k < 3; ++k) {
        rec->deflectionDivisor[k] = 400.0;
        rec->deflectionLimitMm[k] = 25.0;
    }
}

bool WriteConditionDefaults(const SCalcConditions* rec, std::string* failure) {
    const std::string line = formatLine(
        "%3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %3d %15.1lf %6.3lf %3.0lf %3.0lf %3.0lf %3.0lf "
        "%3.0lf %3.0lf %10.3lf\n",
        rec->overhangMethodAlong, rec->overhangMethodAcross, rec->considerAdjacentSpan, rec->tLoadWheelMode,
        rec->crawlerLoadMode, rec->autoAllowableStress, rec->bendingVariant, rec->pileStressCheck,
        rec->pileModel, rec->pileBoundary, rec->bearingFormulaKind, rec->oldTLoadVehicles, rec->tLoadVehicles,
        rec->computeGirderReactions, rec->youngModulus, rec->trialInterval, rec->deflectionDivisor[0],
        rec->deflectionLimitMm[0], rec->deflectionDivisor[1], rec->deflectionLimitMm[1],
        rec->deflectionDivisor[2], rec->deflectionLimitMm[2], rec->reservedValue);
    return writeDataFile(ConditionDefaultsFileName(dataUnitDigit()), line, failure);
}

// --- T-loads ------------------------------------------------------------------

static bool isValidTLoadFile(int kind, int vehicles) {
    return kind >= 0 && kind < kTLoadRecordCount && vehicles >= 1 && vehicles <= 3;
}

static bool readTLoadFile(STLoad* rec, int kind, int vehicles, std::string* failure) {
    if (!isValidTLoadFile(kind, vehicles))
        return false;
    DefaultLine in;
    in.failure = failure;
    if (!readFirstLine(TLoadDefaultsFileName(kind, vehicles, dataUnitDigit()), in))
        return false;
    double values[kTLoadValueCount];
    if (!scanDoubles(in, in.line, values, kTLoadValueCount))
        return false;
    for (int i = 0; i < 7; ++i)
        rec->loadData[i] = values[i];
    for (int k = 0; k < kLiveLoadCheckCount; ++k) {
        for (int d = 0; d < 2; ++d) {
            const double factor = values[7 + 2 * k + d];
            rec->increaseFactor[k][d] = factor < kMinIncreaseFactor ? 1.0 : factor;
        }
    }
    return true;
}

void ReadTLoadDefaults(STLoad* rec, int kind, int vehicles, std::string* failure) {
    const CLocaleScope cLocale;
    if (failure)
        failure->clear();
    if (readTLoadFile(rec, kind, vehicles, failure))
        return;

    // The built-in loads follow the vehicle counts of the current conditions.
    const bool si = g_DataUnitSystem == 1;
    rec->loadData[0] = si ? 200.0 : 20.0;
    rec->loadData[3] = 1.75;
    for (auto& check : rec->increaseFactor)
        for (double& factor : check)
            factor = 1.0;
    if (kind == 1 || kind == 2) {
        if (g_CalcConditions.tLoadVehicles == 1)
            return;
        rec->loadData[4] = 1.0;
        if (g_CalcConditions.tLoadVehicles == 3)
            rec->loadData[1] = si ? 200.0 : 20.0;
    } else if (kind == 0) {
        rec->loadData[5] = 4.0;
        if (g_CalcConditions.oldTLoadVehicles == 1)
            return;
        rec->loadData[4] = 1.0;
        if (g_CalcConditions.oldTLoadVehicles == 3) {
            rec->loadData[1] = si ? 140.0 : 14.0;
            rec->loadData[2] = si ? 70.0 : 7.0;
            rec->loadData[6] = 3.0;
        }
    }
}

bool WriteTLoadDefaults(const STLoad* rec, int kind, int vehicles, std::string* failure) {
    if (!isValidTLoadFile(kind, vehicles))
        return false;
    const double* d = rec->loadData;
    const double* f = &rec->increaseFactor[0][0];
    const std::string line = formatLine(
        "%10.5lf %10.5lf %10.5lf %10.5lf %10.5lf %10.5lf %10.5lf %10.5lf %10.5lf  %10.5lf %10.5lf  %10.5lf "
        "%10.5lf  %10.5lf %10.5lf \n",
        d[0], d[1], d[2], d[3], d[4], d[5], d[6], f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]);
    return writeDataFile(TLoadDefaultsFileName(kind, vehicles, dataUnitDigit()), line, failure);
}

// --- L-loads ------------------------------------------------------------------

static bool readLLoadFile(SLLoad* rec, int kind, std::string* failure) {
    if (kind < 0 || kind >= kLLoadRecordCount)
        return false;
    DefaultLine in;
    in.failure = failure;
    if (!readFirstLine(LLoadDefaultsFileName(kind, dataUnitDigit()), in))
        return false;
    double values[kLLoadValueCount];
    if (!scanDoubles(in, in.line, values, kLLoadValueCount))
        return false;
    // The record's kind is left as it is.
    rec->p1Bending = values[0];
    rec->p1Shear = values[1];
    rec->p2 = values[2];
    rec->loadingLength = values[3];
    return true;
}

void ReadLLoadDefaults(SLLoad* rec, int kind, std::string* failure) {
    const CLocaleScope cLocale;
    if (failure)
        failure->clear();
    if (readLLoadFile(rec, kind, failure))
        return;
    const bool si = g_DataUnitSystem == 1;
    rec->kind = kind;
    if (kind == 0) {
        rec->p1Bending = si ? 50.0 : 5000.0;
        rec->p1Shear = si ? 3.5 : 350.0;
    } else if (kind == 1 || kind == 2) {
        rec->p1Bending = si ? 10.0 : 1000.0;
        rec->p1Shear = si ? 12.0 : 1200.0;
        rec->p2 = si ? 3.5 : 350.0;
        rec->loadingLength = kind == 1 ? 6.0 : 10.0;
    }
}

bool WriteLLoadDefaults(const SLLoad* rec, int kind, std::string* failure) {
    if (kind < 0 || kind >= kLLoadRecordCount)
        return false;
    const std::string line = formatLine("%10.5lf %10.5lf %10.5lf %10.5lf \n", rec->p1Bending, rec->p1Shear,
                                        rec->p2, rec->loadingLength);
    return writeDataFile(LLoadDefaultsFileName(kind, dataUnitDigit()), line, failure);
}

// --- Miscellaneous-load names -------------------------------------------------

int ReadMiscLoadNames(std::vector<std::string>* list) {
    if (!list)
        return 0;
    list->clear();
    const std::string path = halvane::files::DataFileForReading(MiscLoadNamesFileName());
    std::string content;
    if (halvane::files::FileExists(path) && halvane::files::ReadWholeFile(path, content, kMaxDefaultFileBytes)) {
        forEachLine(content, [&](std::string_view line) {
            const std::string_view word = nextToken(line);
            if (!word.empty())
                list->emplace_back(word.substr(0, word.find('\0')));
            return true;
        });
    }
    if (!list->empty())
        return static_cast<int>(list->size());
    // Names are CP932, as the dead-load records hold them.
    *list = {halvane::text::toCp932("覆工板"), halvane::text::toCp932("雪荷重"), halvane::text::toCp932("群集荷重")};
    return 0;
}

// The names of `mine`, less those another program removed since `base`, then
// those it added; each name once.
static std::vector<std::string> mergeNames(const std::vector<std::string>& base, const std::vector<std::string>& mine,
                                           const std::vector<std::string>& theirs) {
    const auto holds = [](const std::vector<std::string>& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    std::vector<std::string> merged;
    for (const std::string& name : mine)
        if (!holds(merged, name) && (!holds(base, name) || holds(theirs, name)))
            merged.push_back(name);
    for (const std::string& name : theirs)
        if (!holds(merged, name) && !holds(base, name))
            merged.push_back(name);
    return merged;
}

int WriteMiscLoadNames(const std::vector<std::string>* list, std::string* failure,
                       const std::vector<std::string>* before, std::vector<std::string>* written) {
    if (!list)
        return 0;
    const halvane::files::UserDataChangeLock lock;
    if (!haveLock(lock, MiscLoadNamesFileName(), failure))
        return 0;
    std::vector<std::string> names = *list;
    if (before) {
        // The file as it is now; the built-in names are no one's change.
        std::vector<std::string> onFile;
        if (ReadMiscLoadNames(&onFile) == 0)
            onFile.clear();
        names = mergeNames(*before, *list, onFile);
    }
    std::string text;
    for (const std::string& name : names) {
        text.append(name.c_str());   // a name ends at its first NUL
        text.push_back('\n');
    }
    if (!saveDataFile(MiscLoadNamesFileName(), text, failure))
        return 0;
    const int count = static_cast<int>(names.size());
    if (written)
        *written = std::move(names);
    return count;
}

// --- Bolt allowable stresses --------------------------------------------------

int ReadBoltDefaults(double pair[2]) {
    const CLocaleScope cLocale;
    DefaultLine in;
    double values[2];
    if (readFirstLine(BoltDefaultsFileName(processUnitDigit()), in) && scanDoubles(in, in.line, values, 2)) {
        pair[0] = values[0];
        pair[1] = values[1];
        return 1;
    }
    const bool si = g_UnitSystem == 1;
    pair[0] = si ? 315.0 : 3150.0;    // kgf/cm2 or N/mm2
    pair[1] = si ? 135.0 : 1350.0;
    return 1;
}

int WriteBoltDefaults(const double pair[2], std::string* failure) {
    const std::string line = formatLine("%10.3lf %10.3lf\n", pair[0], pair[1]);
    return writeDataFile(BoltDefaultsFileName(processUnitDigit()), line, failure) ? 1 : 0;
}
