#pragma once
// What the crawler- and truck-crane screens share: the name field (19 CP932
// bytes, no blanks, so that a registered name reads back whole from the
// catalogue file) and the messages of Register, Delete and Reference.

#include "input/CraneCatalog.h"

#include <QString>

#include <cstddef>
#include <string>

class QLineEdit;

// The name field holds 19 bytes: the record's array keeps its NUL.
inline constexpr int kCraneNameFormatWidth = kCraneNameSize - 1;
inline constexpr const char* kCraneNameFormat = "%19s";

// Refuses ASCII blanks typed or pasted into the field.
void RefuseBlanks(QLineEdit* field);
std::string cp932FieldToUtf8(const char* field, std::size_t size);
void SetNameField(char* field, std::size_t size, const QString& text);

// The questions before an overwrite and a deletion.
bool AskOverwrite();
bool AskDelete();
// The message of a refused registration, none for a completed one;
// fileProblem and writeFailure are the catalogue's "PATH: cause" of a file
// not read whole and of a failed write.
void ReportRegister(RegisterStatus status, const std::string& fileProblem, const std::string& writeFailure = {});
// The message of a deletion; true when the screen is then reset (deleted, or
// the name is not registered).
bool ReportDelete(DeleteStatus status, const std::string& fileProblem, const std::string& writeFailure = {});
// No crane registered: the caption is string captionId filled with the unit
// digit of the catalogue file.
void ReportNoCatalogue(unsigned captionId);
