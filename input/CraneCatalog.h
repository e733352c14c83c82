#pragma once
// The register and delete rules of the crane catalogues, one set for crawler
// and truck cranes. Every Register or Delete reads the catalogue file of
// g_UnitSystem afresh under the user-data lock, applies its one change and
// writes it at once (a new file renamed into place), so a crane another
// program registered meanwhile is kept; the table is then the file as
// written.
//
// A file that could not be read whole (it announces more than 50 cranes, its
// count disagrees with its entries, an entry is malformed, or it cannot be
// read at all) is never rewritten: writing back what was read would lose the
// rest. Its leading cranes, at most 50, stay available for Reference.

#include "data/CommonRecords.h"
#include "platform/Files.h"

#include <functional>
#include <string>
#include <string_view>

inline constexpr int kCraneCatalogLimit = 50;

enum class CatalogFileState {
    Whole,     // read whole, or no file yet: may be rewritten
    NotWhole,  // over 50 entries, malformed or unreadable: never rewritten
};

// WriteFailed: the file could not be written; the catalogue is as it was
// and WriteFailure() says why.
enum class RegisterStatus { Added, Overwritten, EmptyName, Declined, Full, FileNotWhole, WriteFailed };
enum class DeleteStatus { Deleted, NotFound, Declined, FileNotWhole, WriteFailed };

// Asked before an overwrite or a deletion; true goes on.
using CatalogQuestion = std::function<bool()>;

template <class Crane>
class CraneCatalog {
public:
    // Reads the file of the current unit system; replaces what was held.
    void Load();

    int Count() const { return m_count; }
    const Crane& Entry(int index) const { return m_table[index]; }
    // The CP932 name of entry index.
    std::string_view Name(int index) const;

    // Index of the entry whose name equals name byte for byte, -1 when none.
    int Find(std::string_view name) const;

    // A new name goes first and the others move down; an existing name is
    // overwritten in place once askOverwrite agrees. The duplicate test comes
    // before the limit, so a full catalogue still takes an overwrite. The
    // crane is kept under its name as the file reads it back
    // (CraneNameAsRead); EmptyName when that is empty.
    RegisterStatus Register(const Crane& crane, const CatalogQuestion& askOverwrite);
    // The following entries move up; the file goes with the last entry.
    DeleteStatus Delete(std::string_view name, const CatalogQuestion& askDelete);

    // "PATH: cause" of the last failed write.
    const std::string& WriteFailure() const { return m_writeFailure; }
    // "PATH: cause" of a file not read whole; empty otherwise.
    const std::string& FileProblem() const { return m_fileProblem; }

private:
    bool writeFile();
    // False with the write failure when the lock was not had; else the
    // table read afresh.
    bool lockAndReload(halvane::files::UserDataChangeLock& lock);

    Crane m_table[kCraneCatalogLimit] = {};
    int m_count = 0;
    CatalogFileState m_state = CatalogFileState::Whole;
    std::string m_writeFailure;
    std::string m_fileProblem;
};

using CrawlerCraneCatalog = CraneCatalog<SCrawlerCrane>;
using TruckCraneCatalog = CraneCatalog<STruckCrane>;

extern template class CraneCatalog<SCrawlerCrane>;
extern template class CraneCatalog<STruckCrane>;
