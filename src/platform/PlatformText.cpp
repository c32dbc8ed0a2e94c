#include "PlatformText.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringList>

#include "app/Cp1252.h"
#include "app/FileIO.h"

namespace tessaly {

// Core's table of the code page: Qt has no converter for it where it is
// built without ICU (as for Windows).
QString DecodeAnsi(const std::string& bytes) {
  QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* out = text.data();
  for (const char c : bytes) *out++ = QChar(static_cast<char16_t>(CharFromCp1252(static_cast<unsigned char>(c))));
  return text;
}

std::string EncodeAnsi(const QString& text) {
  // A character outside the code page becomes the substitute byte, once for
  // each character (a surrogate pair is one).
  return Cp1252FromChars(text.toStdU32String());
}

// Qt spells Windows paths with '/' (QFileInfo, QUrl::toLocalFile, the
// standard locations); they enter the program with the backslashes the
// system itself spells them with.
std::filesystem::path PathFromQString(const QString& text) {
#ifdef _WIN32
  return std::filesystem::path(text.toStdWString()).make_preferred();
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

// Path texts are UTF-8 on Windows (the wide names' characters), the
// native bytes elsewhere.
QString QStringFromPathText(const std::string& pathText) {
#ifdef _WIN32
  return QString::fromStdString(pathText);
#else
  return QFile::decodeName(QByteArray::fromStdString(pathText));
#endif
}

std::string PathTextFromQString(const QString& text) {
#ifdef _WIN32
  return NativeSeparators(text.toStdString());
#else
  return QFile::encodeName(text).toStdString();
#endif
}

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
