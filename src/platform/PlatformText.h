#pragma once

#include <QString>
#include <QVariant>
#include <filesystem>
#include <string>

namespace tessaly {

// Conversions the platform classes need at the boundary to Qt: texts are
// Windows-1252 bytes in the core, paths are std::filesystem paths.
QString DecodeAnsi(const std::string& bytes);
std::string EncodeAnsi(const QString& text);
std::filesystem::path PathFromQString(const QString& text);
QString QStringFromPath(const std::filesystem::path& path);

// Paths travel through the program as path texts: the system's own bytes
// of a file name (what PathText gives), never re-encoded. They are turned
// into characters only where they are shown, and a directory read as a
// Windows-1252 text (a registry value) becomes a path text once, where it is
// looked up. A path taken from Qt gets the system's own separators
// (NativeSeparators).
QString QStringFromPathText(const std::string& pathText);
std::string PathTextFromQString(const QString& text);
std::string PathTextFromAnsi(const std::string& ansi);

// A message that may hold a path text among its Windows-1252 words: a text
// that is valid UTF-8 with at least one character outside ASCII is read as
// UTF-8 (the file names of this system), anything else as Windows-1252.
QString DecodeMessageText(const std::string& text);

// The text of a value read from a QSettings INI file. An unquoted value
// with commas reads as a list; its parts are joined again with ", ".
QString VariantText(const QVariant& value);

}  // namespace tessaly
