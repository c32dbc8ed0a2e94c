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

// The text of a value read from a QSettings INI file. An unquoted value
// with commas reads as a list; its parts are joined again with ", ".
QString VariantText(const QVariant& value);

}  // namespace tessaly
