/*
 * Converts between the program's byte strings and Qt's strings, treating texts as Windows-1252 and
 * paths in the system's own file name encoding. PathTextFromAnsi crosses from one to the other by
 * way of QString. Messages may hold either kind, so DecodeMessageText has to find out which it was
 * given.
 */
#include "PlatformText.h"

#include <QFile>
#include <QStringList>
#include <QStringDecoder>
#include <QStringEncoder>

namespace tessaly {

QString DecodeAnsi(const std::string& bytes) {
  QStringDecoder decoder("windows-1252");
  return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string EncodeAnsi(const QString& text) {
  QStringEncoder encoder("windows-1252");
  const QByteArray encoded = encoder.encode(text);
  return std::string(encoded.constData(), static_cast<std::size_t>(encoded.size()));
}

std::filesystem::path PathFromQString(const QString& text) {
#ifdef _WIN32
  // Windows paths are wide strings natively, so no byte encoding comes into play in this branch.
  return std::filesystem::path(text.toStdWString());
#else
  return std::filesystem::path(QFile::encodeName(text).toStdString());
#endif
}

QString QStringFromPath(const std::filesystem::path& path) {
#ifdef _WIN32
  return QString::fromStdWString(path.native());
#else
  return QFile::decodeName(QByteArray::fromStdString(path.native()));
#endif
}

QString QStringFromPathText(const std::string& pathText) {
  return QFile::decodeName(QByteArray::fromStdString(pathText));
}

std::string PathTextFromQString(const QString& text) { return QFile::encodeName(text).toStdString(); }

std::string PathTextFromAnsi(const std::string& ansi) { return PathTextFromQString(DecodeAnsi(ansi)); }

QString DecodeMessageText(const std::string& text) {
  bool outsideAscii = false;
  for (char c : text) outsideAscii = outsideAscii || static_cast<unsigned char>(c) >= 0x80;
  if (outsideAscii) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    // Decoding has to be complete before hasError is asked. The bytes E9 20 are not valid UTF-8
    // and fall through to Windows-1252, while C3 A9 is valid and becomes one accented letter.
    const QString decoded = utf8.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    if (!utf8.hasError()) return decoded;
  }
  return DecodeAnsi(text);
}

QString VariantText(const QVariant& value) {
  // Lists are handled first because QVariant::toString gives an empty string for a list of several
  // parts.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QStringLiteral(", "));
  return value.toString();
}

}  // namespace tessaly
