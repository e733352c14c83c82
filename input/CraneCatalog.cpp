#include "input/CraneCatalog.h"

#include "data/Catalog.h"
#include "data/UnitSystem.h"
#include "platform/Files.h"
#include "platform/Text.h"

#include <cstring>
#include <string>

namespace {

namespace files = halvane::files;

int readFile(SCrawlerCrane* table) { return ReadCrawlerCraneFile(table); }
int readFile(STruckCrane* table) { return ReadTruckCraneFile(table); }
int writeFile(const SCrawlerCrane* table, int count, std::string* failure) {
    return WriteCrawlerCraneFile(table, count, failure);
}
int writeFile(const STruckCrane* table, int count, std::string* failure) {
    return WriteTruckCraneFile(table, count, failure);
}
std::string fileName(const SCrawlerCrane*) { return CrawlerCraneFileName(); }
std::string fileName(const STruckCrane*) { return TruckCraneFileName(); }
CatalogFile catalogFile(const SCrawlerCrane*) { return CatalogFile::CrawlerCranes; }
CatalogFile catalogFile(const STruckCrane*) { return CatalogFile::TruckCranes; }

} // namespace

template <class Crane>
void CraneCatalog<Crane>::Load() {
    std::memset(static_cast<void*>(m_table), 0, sizeof m_table);
    m_count = 0;
    m_state = CatalogFileState::Whole;
    m_fileProblem.clear();
    const int read = readFile(m_table);
    if (read > 0) {
        m_count = read;
        return;
    }
    const std::string path = files::DataFileForReading(fileName(m_table));
    std::string text;
    const files::FileError error = files::ReadRegularFile(path, files::kDefaultReadLimit, text);
    if (error == files::FileError::Missing)
        return;  // no catalogue yet
    // A file announcing more than 50 cranes shows its first 50.
    int announced = -1;
    if (error == files::FileError::None)
        m_count = ParseCraneEntries(text, m_table, kCraneCatalogLimit, announced);
    m_fileProblem = DamagedUserCatalogFile(catalogFile(m_table), g_UnitSystem);
    if (announced == 0 && m_count == 0 && m_fileProblem.empty())
        return;  // an empty catalogue, harmless to rewrite
    // Something is there that could not be read whole, or not at all: a
    // write would replace what was not read, so it is kept as it is.
    m_state = CatalogFileState::NotWhole;
    if (m_fileProblem.empty())   // a file an older version left beside the program
        m_fileProblem =
            files::FileErrorMessage(path, error != files::FileError::None ? error : files::FileError::Damaged);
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
bool CraneCatalog<Crane>::writeFile() {
    m_writeFailure.clear();
    if (::writeFile(m_table, m_count, &m_writeFailure) == m_count)
        return true;
    if (m_writeFailure.empty())
        m_writeFailure = files::FileErrorMessage(fileName(m_table), files::FileError::Failed);
    return false;
}

template <class Crane>
bool CraneCatalog<Crane>::lockAndReload(files::UserDataChangeLock& lock) {
    if (lock.error() != files::FileError::None) {
        m_writeFailure = files::FileErrorMessage(files::UserDataFolder() + fileName(m_table), lock.error());
        return false;
    }
    // Another program may have changed the file since it was read: the one
    // change goes into the file as it is now.
    Load();
    return true;
}

template <class Crane>
RegisterStatus CraneCatalog<Crane>::Register(const Crane& crane, const CatalogQuestion& askOverwrite) {
    // The file holds a name as one word of at most 19 bytes. The crane goes
    // in under the name the file will give back, so that the table and the
    // file agree and the file reads again; a name that reads as empty (a
    // lone lead byte, blanks) is no name.
    const std::string name = CraneNameAsRead(halvane::text::fieldText(crane.name, sizeof crane.name));
    if (name.empty())
        return RegisterStatus::EmptyName;
    if (m_state != CatalogFileState::Whole)
        return RegisterStatus::FileNotWhole;
    // Asked on the list as shown, before the lock: no other program waits
    // on a question.
    const bool asked = Find(name) >= 0;
    if (asked && !askOverwrite())
        return RegisterStatus::Declined;
    m_writeFailure.clear();
    files::UserDataChangeLock lock;
    if (!lockAndReload(lock))
        return RegisterStatus::WriteFailed;
    if (m_state != CatalogFileState::Whole)
        return RegisterStatus::FileNotWhole;
    Crane entry = crane;
    halvane::text::setFieldText(entry.name, sizeof entry.name, name);
    if (const int found = Find(name); found >= 0) {
        // Registered meanwhile by another program: not overwritten unasked.
        if (!asked && !askOverwrite())
            return RegisterStatus::Declined;
        m_table[found] = entry;
        // What the file does not hold is not registered: the list shows
        // what the next start will read.
        if (!writeFile()) {
            Load();
            return RegisterStatus::WriteFailed;
        }
        return RegisterStatus::Overwritten;
    }
    if (m_count >= kCraneCatalogLimit)
        return RegisterStatus::Full;
    std::memmove(static_cast<void*>(m_table + 1), m_table, sizeof(Crane) * static_cast<std::size_t>(m_count));
    m_table[0] = entry;
    ++m_count;
    if (!writeFile()) {
        Load();
        return RegisterStatus::WriteFailed;
    }
    return RegisterStatus::Added;
}

template <class Crane>
DeleteStatus CraneCatalog<Crane>::Delete(std::string_view name, const CatalogQuestion& askDelete) {
    if (m_state != CatalogFileState::Whole)
        return DeleteStatus::FileNotWhole;
    if (Find(name) < 0)
        return DeleteStatus::NotFound;
    if (!askDelete())
        return DeleteStatus::Declined;
    m_writeFailure.clear();
    files::UserDataChangeLock lock;
    if (!lockAndReload(lock))
        return DeleteStatus::WriteFailed;
    if (m_state != CatalogFileState::Whole)
        return DeleteStatus::FileNotWhole;
    const int found = Find(name);
    if (found < 0)
        return DeleteStatus::Deleted;   // another program deleted it meanwhile
    std::memmove(static_cast<void*>(m_table + found), m_table + found + 1,
                 sizeof(Crane) * static_cast<std::size_t>(m_count - found - 1));
    --m_count;
    m_table[m_count] = Crane{};
    // Count 0 removes the file. A crane the file still holds is not gone.
    if (!writeFile()) {
        Load();
        return DeleteStatus::WriteFailed;
    }
    return DeleteStatus::Deleted;
}

template class CraneCatalog<SCrawlerCrane>;
template class CraneCatalog<STruckCrane>;
