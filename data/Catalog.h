#pragma once
// The three catalogues beside the program: registered crawler cranes, truck
// cranes and steel-member sections, one set of plain text files per unit
// system (the digit in the name is g_UnitSystem). Read and written in the C
// locale; LF and CRLF line ends are both read.
//
// A catalogue is outside input: every count and choice is checked against its
// range, and a file with a malformed entry is treated as a missing one (no
// entry read, the caller's table untouched), never half-loaded.

#include "data/DesignRecords.h"

#include <string>
#include <string_view>

inline constexpr int kCraneCatalogCapacity = 50;
inline constexpr int kMemberCatalogCapacity = 300;
// Section types a catalogue line may hold: 0 to 7 (H, I, angle and channel
// sections about their strong and weak axes) and 8 (sheet piles), which the
// member picker also lists.
inline constexpr int kCatalogShapeTypeCount = 9;

// File names without folder for the current g_UnitSystem:
// "Qm7cc<u>.dat", "Qm7tc<u>.dat", "Wx4Buzai<u>.dat".
std::string CrawlerCraneFileName();
std::string TruckCraneFileName();
std::string MemberFileName();

// A crane's name as a crane file gives it back: its first word, cut to 19
// bytes on a character boundary and at a NUL. Empty for a name that reads as
// empty: a NUL first, a lone lead byte, blanks only.
std::string CraneNameAsRead(std::string_view cp932);

// The number of cranes read into table[0 .. n-1]; fields a line does not hold
// (reservedInt) keep the caller's values. 0 with the table untouched when the
// file is missing, its count is negative or above 50 or disagrees with the
// entries that follow, or an entry is malformed; an entry whose name reads as empty is malformed. Names longer
// than 19 bytes are cut on a character boundary.
int ReadCrawlerCraneFile(SCrawlerCrane table[kCraneCatalogCapacity]);
// Writes the count line and count entries into the user's data folder; count
// 0 deletes the user's file. Returns count, or 0 when the file cannot be
// written or an entry's name would not read back as it is (CraneNameAsRead):
// the file is then left as it was; -1 when count 0 could not remove it.
// `failure` (when given) gets "PATH: cause" of a failure.
int WriteCrawlerCraneFile(const SCrawlerCrane table[], int count, std::string* failure = nullptr);

int ReadTruckCraneFile(STruckCrane table[kCraneCatalogCapacity]);
int WriteTruckCraneFile(const STruckCrane table[], int count, std::string* failure = nullptr);

// A crane file's text the reader refuses whole (more entries than limit, a
// count that disagrees with its entries, a malformed entry): its leading
// entries, at most limit, in order, up to the first malformed one, each from
// a cleared record. announced gets the count line's number, -1 when the line
// holds none.
int ParseCraneEntries(std::string_view text, SCrawlerCrane table[], int limit, int& announced);
int ParseCraneEntries(std::string_view text, STruckCrane table[], int limit, int& announced);

// The number of members read, at most 300 (further lines are ignored); the
// entries after them are cleared, and in every entry the fields the file does
// not hold are 0. 0 with the catalogue untouched when the file is missing,
// empty or holds a malformed line.
int ReadMemberFile(SMemberSection catalogue[kMemberCatalogCapacity]);
// 1 when written (count 0 writes an empty file), 0 when it cannot be written
// or a value is not finite (the reader would refuse the file); the old file
// is then left as it was.
// The unit weight has two decimals in conventional units, one in SI units.
// The file is the user's copy (the shipped one is never written); `failure`
// (when given) gets "PATH: cause" of a failure.
// The member catalogue of g_UnitSystem read afresh for a change: true with
// its members (count, the rest cleared; count -1 when there is no file) when
// it may be rewritten, false with "PATH: cause" when it is damaged or holds more
// than 300 members, which a rewrite would lose.
[[nodiscard]] bool ReadMemberFileForChange(SMemberSection catalogue[kMemberCatalogCapacity], int& count,
                                           std::string& problem);
int WriteMemberFile(const SMemberSection catalogue[], int count);
// A member as the member file of g_UnitSystem gives it back once written:
// every value at the file's decimals, the fields the file does not hold 0.
// A member with a value that is not finite, which no file holds, as it is.
SMemberSection MemberAsFiled(const SMemberSection& member);
int WriteMemberFile(const SMemberSection catalogue[], int count, std::string* failure);

enum class CatalogFile { Members, CrawlerCranes, TruckCranes };
inline constexpr CatalogFile kCatalogFiles[] = {CatalogFile::Members, CatalogFile::CrawlerCranes,
                                                CatalogFile::TruckCranes};
// A catalogue's file name in a unit system (1 SI, else conventional).
std::string CatalogFileName(CatalogFile file, int unitSystem);

// The user's copy of a catalogue when it is there but cannot be used whole
// (unreadable, too large, empty, cut, a malformed line, a crane count out of
// range or not matched by its entries): "PATH: cause", the cause saying what
// is wrong and where. Empty when there is no user's copy or it reads whole.
std::string DamagedUserCatalogFile(CatalogFile file, int unitSystem);
std::string DamagedUserMemberFile(int unitSystem);
