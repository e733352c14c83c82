/*
 * Loads a project from disk into the document and the global records, saves it, and words the
 * message of a failed load. A load reads the bytes and hands them to the document's Serialize; the
 * keeping variant wraps it, copying the globals and the document's own state first and putting
 * them back on a refusal. Status, file cause and damage go to the caller separately and meet again
 * in the message function.
 */
#include "data/ProjectFileAccess.h"

#include "data/ByteStream.h"
#include "data/Catalog.h"
#include "data/CheckState.h"
#include "data/DesignRecords.h"
#include "data/ProjectDocument.h"
#include "data/ProjectFile.h"
#include "data/ResultRecords.h"
#include "data/UnitSystem.h"
#include "platform/Files.h"

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace files = halvane::files;

namespace {

// Byte copies of every global a load resets or fills, to put back when the
// load is refused.
class GlobalsSnapshot {
public:
    // A global that a load starts to change needs a line here as well, or a refused load leaves it
    // altered.
    GlobalsSnapshot() {
        keep(&g_DataUnitSystem, sizeof g_DataUnitSystem);
        keep(&g_UnitSystem, sizeof g_UnitSystem);
        keep(&g_ShapeData, sizeof g_ShapeData);
        keep(&g_CalcConditions, sizeof g_CalcConditions);
        keep(g_LiveLoadSettings, sizeof g_LiveLoadSettings);
        keep(g_TLoads, sizeof g_TLoads);
        keep(g_LLoads, sizeof g_LLoads);
        keep(&g_CrawlerCrane, sizeof g_CrawlerCrane);
        keep(&g_TruckCrane, sizeof g_TruckCrane);
        keep(&g_GirderReactions, sizeof g_GirderReactions);
        keep(&g_HandrailLoad, sizeof g_HandrailLoad);
        keep(g_CheckMemberCount, sizeof g_CheckMemberCount);
        keep(g_CheckMembers, sizeof g_CheckMembers);
        keep(g_CheckAllowables, sizeof g_CheckAllowables);
        keep(g_CheckDeadLoads, sizeof g_CheckDeadLoads);
        keep(&g_DeckReinforcement, sizeof g_DeckReinforcement);
        keep(g_FreeLoads, sizeof g_FreeLoads);
        keep(g_PileMembers, sizeof g_PileMembers);
        keep(&g_EmbedmentConditions, sizeof g_EmbedmentConditions);
        keep(&g_PileConditions, sizeof g_PileConditions);
        keep(&g_BearingFormula, sizeof g_BearingFormula);
        keep(&g_SoilLayers, sizeof g_SoilLayers);
        keep(&g_BracingData, sizeof g_BracingData);
        keep(&g_TieData, sizeof g_TieData);
        keep(&g_BoltData, sizeof g_BoltData);
        keep(&g_FloorResults, sizeof g_FloorResults);
        keep(&g_FloorDeadLoads, sizeof g_FloorDeadLoads);
        keep(&g_GirderResults, sizeof g_GirderResults);
        keep(&g_GirderDeadLoads, sizeof g_GirderDeadLoads);
        keep(&g_GirderSupportResults, sizeof g_GirderSupportResults);
        keep(&g_GirderSupportDeadLoads, sizeof g_GirderSupportDeadLoads);
        keep(&g_AllGirdersOnPiles, sizeof g_AllGirdersOnPiles);
        keep(&g_PileReactionResults, sizeof g_PileReactionResults);
        keep(&g_PileDeadReaction, sizeof g_PileDeadReaction);
        keep(&g_PileReactionDeadLoads, sizeof g_PileReactionDeadLoads);
        // The array decays to a pointer as the first argument, but sizeof sees the whole array, so
        // the rows of both checks are kept.
        keep(g_PileBearingResults, sizeof g_PileBearingResults);
        keep(g_PileDesignResults, sizeof g_PileDesignResults);
        keep(g_CheckState, sizeof g_CheckState);
        keep(&g_CurrentCheck, sizeof g_CurrentCheck);
    }
    void restore() const {
        for (const Kept& k : m_kept)
            std::memcpy(k.where, k.bytes.data(), k.bytes.size());
    }

private:
    // The address is borrowed, so the object must still be there at restore(); the string serves
    // as a raw byte buffer.
    struct Kept {
        void* where;
        std::string bytes;
    };
    // The explicit size makes the string take zero bytes as data instead of ending at the first
    // one.
    void keep(void* where, std::size_t size) {
        m_kept.push_back({where, std::string(static_cast<const char*>(where), size)});
    }
    std::vector<Kept> m_kept;
};

// Taking a reference keeps an array's full type, so sizeof covers its elements and not just a
// pointer.
template <typename T>
std::string bytesOf(const T& value) {
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}

// The bytes must come from bytesOf on the same type: the length copied is that of value, not of
// the string.
template <typename T>
void restoreBytes(T& value, const std::string& bytes) {
    std::memcpy(static_cast<void*>(&value), bytes.data(), sizeof value);
}

} // namespace

LoadStatus LoadProjectFileWithCause(ProjectDocument& document, const std::string& path, files::FileError& cause,
                                    ProjectFileDamage* damage) {
    // Cleared before anything can return, so a caller reusing the struct does not see the damage
    // of an earlier load.
    if (damage)
        *damage = {};
    std::string bytes;
    // No version of the file is longer than the current one: a larger file
    // is refused before it is read.
    cause = files::ReadRegularFile(path, kProjectFileSize, bytes);
    // Serialize is not reached on this path. The status has no value of its own for an unreadable
    // file, so callers must look at cause first.
    if (cause != files::FileError::None) {
        document.AbortLoad();
        return LoadStatus::NotProjectFile;
    }
    ByteReader in(bytes);
    const LoadStatus status = document.Serialize(in);
    // The reader is run again only for the message: a refusal is rare, and
    // the load itself stays one pass that commits whole or nothing.
    if (damage && status == LoadStatus::NotProjectFile)
        *damage = FindProjectFileDamage(bytes);
    return status;
}

LoadStatus LoadProjectFileOrKeep(ProjectDocument& document, const std::string& path, files::FileError& cause,
                                 ProjectFileDamage* damage) {
    // The copies must be taken before the load, which may already have changed these records when
    // it refuses.
    const GlobalsSnapshot globals;
    const std::string selection = bytesOf(document.m_itemSelection);
    const std::string pages = bytesOf(document.m_printPages);
    const std::string catalog = bytesOf(document.m_memberCatalog);
    // The count is kept with the catalogue bytes, since the two must match again after a restore.
    const int catalogCount = document.m_memberCatalogCount;
    const std::string fileCatalog = bytesOf(document.m_memberFileCatalog);
    const int fileCatalogCount = document.m_memberFileCatalogCount;

    const LoadStatus status = LoadProjectFileWithCause(document, path, cause, damage);
    if (status == LoadStatus::Ok)
        return status;
    // Reached for every status but Ok, a newer version or a missing catalogue included; cause and
    // damage stay set for the message.
    globals.restore();
    restoreBytes(document.m_itemSelection, selection);
    restoreBytes(document.m_printPages, pages);
    restoreBytes(document.m_memberCatalog, catalog);
    document.m_memberCatalogCount = catalogCount;
    restoreBytes(document.m_memberFileCatalog, fileCatalog);
    document.m_memberFileCatalogCount = fileCatalogCount;
    return status;
}

// The whole file is built in memory before SaveFile gets the path.
files::FileError SaveProjectFileWithCause(const ProjectDocument& document, const std::string& path) {
    ByteWriter out;
    document.Serialize(out);
    return files::SaveFile(path, out.bytes());
}

std::string LoadFailureMessage(const std::string& path, LoadStatus status, files::FileError cause,
                               const ProjectFileDamage& damage, bool consequence) {
    // Tested first because an unreadable file also carries NotProjectFile, whose text would hide
    // the real reason.
    if (cause != files::FileError::None)
        return files::FileErrorMessage(path, cause);
    if (status == LoadStatus::NotProjectFile && damage.part != ProjectFilePart::None)
        return path + ": " + ProjectFileDamageMessage(damage);
    std::string text = LoadStatusMessage(status);
    if (status == LoadStatus::MemberCatalogMissing || status == LoadStatus::MemberCatalogMissingForUnits) {
        // The first line of the text says what is missing, the rest what happens to the project;
        // erasing from the newline drops the rest.
        const std::size_t consequenceAt = text.find('\n');
        if (!consequence && consequenceAt != std::string::npos)
            text.erase(consequenceAt);
        // A damaged user's copy stands in front of the shipped catalogue:
        // installing again would not mend it, so it is named with its cause
        // in place of "not found"; what happens to the project is said as before.
        std::string damaged;
        // Both unit systems are tried whichever one the status concerns, and each damaged file
        // adds one line.
        for (const int unitSystem : {0, 1})
            if (const std::string file = DamagedUserMemberFile(unitSystem); !file.empty())
                damaged += file + "\n";
        if (!damaged.empty()) {
            // With text "A\nB" and one damaged file F, the result is the heading, F, then B.
            // Without a second line, F's trailing newline is removed so that the message does not
            // end in one.
            const std::size_t after = text.find('\n');
            if (after == std::string::npos)
                damaged.pop_back();
            return path + ": 部材ﾌｧｲﾙを読み込めません。\n" + damaged +
                   (after == std::string::npos ? std::string() : text.substr(after + 1));
        }
    }
    return path + ": " + text;
}
