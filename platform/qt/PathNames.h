#pragma once
// File names are bytes. Qt decodes them as UTF-8 and turns every byte that is
// not UTF-8 (a CP932 name from a shared folder) into U+FFFD, so two such names
// of one length become one file. Here a byte that is not part of valid UTF-8
// is kept as the lone surrogate U+DC80..U+DCFF and given back as that byte:
// a name goes through a QString and comes back as the system gave it. Such a
// QString is for showing and for these functions only; a file is opened by
// the bytes PathBytes gives, never by QFile or QFileInfo.

#include <QString>

#include <string>
#include <string_view>

namespace halvane {

QString PathFromBytes(std::string_view bytes);
std::string PathBytes(const QString& path);
// The path made absolute against the working folder (read as bytes), with
// "." and ".." and doubled slashes taken out as QDir::cleanPath does.
QString AbsolutePathName(const QString& path);
// The folder of an absolute or relative path, without its trailing slash
// ("." for a bare name).
QString FolderOfPath(const QString& path);
// The last part of a path.
QString FileNameOfPath(const QString& path);

} // namespace halvane
