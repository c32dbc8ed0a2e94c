#include "app/Ansi.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <array>
#include <cstdint>

namespace tessaly {

namespace {

// Windows-1252 is one character per byte. Opening a converter costs far more
// than converting a short text, and the gene list converts thousands of them,
// so the character of every byte is looked up once and kept; the converter
// stays the authority (the table is what it says for each byte).
class Windows1252 {
 public:
  Windows1252() {
    bytes_.fill(-1);
    QStringDecoder decoder("windows-1252");
    for (int byte = 0; byte < 256; ++byte) {
      const char c = static_cast<char>(byte);
      const QString one = decoder.decode(QByteArrayView(&c, 1));
      if (one.size() != 1) {
        exact_ = false;
        continue;
      }
      chars_[static_cast<std::size_t>(byte)] = one.front();
      std::int16_t& back = bytes_[one.front().unicode()];
      if (back < 0) back = static_cast<std::int16_t>(byte);
    }
  }

  QString Decode(const std::string& bytes) const {
    if (!exact_) {
      QStringDecoder decoder("windows-1252");
      return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    }
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) *out++ = chars_[static_cast<unsigned char>(c)];
    return text;
  }

  int Compare(const std::string& a, const std::string& b) const {
    if (!exact_) return FromAnsi(a).compare(FromAnsi(b));
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
      const char16_t x = chars_[static_cast<unsigned char>(a[i])].unicode();
      const char16_t y = chars_[static_cast<unsigned char>(b[i])].unicode();
      if (x != y) return x < y ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
  }

  std::string Encode(const QString& text) const {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
      const std::int16_t byte = bytes_[c.unicode()];
      // A character outside the code page: the converter decides what
      // stands in for it.
      if (!exact_ || byte < 0) return EncodeSlowly(text);
      bytes.push_back(static_cast<char>(byte));
    }
    return bytes;
  }

 private:
  static std::string EncodeSlowly(const QString& text) {
    QStringEncoder encoder("windows-1252");
    const QByteArray encoded = encoder.encode(text);
    return std::string(encoded.constData(), static_cast<std::size_t>(encoded.size()));
  }

  std::array<QChar, 256> chars_{};
  std::array<std::int16_t, 65536> bytes_{};
  bool exact_ = true;
};

const Windows1252& CodePage() {
  static const Windows1252 codePage;
  return codePage;
}

}  // namespace

QString FromAnsi(const std::string& bytes) { return CodePage().Decode(bytes); }

std::string ToAnsi(const QString& text) { return CodePage().Encode(text); }

int CompareAnsi(const std::string& a, const std::string& b) { return CodePage().Compare(a, b); }

}  // namespace tessaly
