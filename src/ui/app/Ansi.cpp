#include "app/Ansi.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace tessaly {

QString FromAnsi(const std::string& bytes) {
  QStringDecoder decoder("windows-1252");
  return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

std::string ToAnsi(const QString& text) {
  QStringEncoder encoder("windows-1252");
  const QByteArray encoded = encoder.encode(text);
  return std::string(encoded.constData(), static_cast<std::size_t>(encoded.size()));
}

}  // namespace tessaly
