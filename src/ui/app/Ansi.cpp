#include "app/Ansi.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "app/Cp1252.h"

namespace tessaly {

namespace {

// Windows-1252 is one character per byte: bytes 80 to 9F are the code
// page's own characters (the five it leaves unassigned stand for the control
// characters of the same number, as the platform's converter has them), every
// other byte is the Unicode character of its number. The table is built in
// (opening the converter at start-up loads the Unicode library's tables).
constexpr std::array<char16_t, 32> Windows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

class Windows1252 {
 public:
  Windows1252() {
    bytes_.fill(-1);
    for (int byte = 0; byte < 256; ++byte) {
      const char16_t c = byte >= 0x80 && byte < 0xA0 ? Windows1252High[static_cast<std::size_t>(byte - 0x80)]
                                                    : static_cast<char16_t>(byte);
      chars_[static_cast<std::size_t>(byte)] = QChar(c);
      bytes_[c] = static_cast<std::int16_t>(byte);
    }
  }

  QString Decode(const std::string& bytes) const {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) *out++ = chars_[static_cast<unsigned char>(c)];
    return text;
  }

  int Compare(const std::string& a, const std::string& b) const {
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
      // A character outside the code page: the substitute stands in for it,
      // as for the command-line tool's arguments.
      if (byte < 0) return Cp1252FromChars(text.toStdU32String());
      bytes.push_back(static_cast<char>(byte));
    }
    return bytes;
  }

 private:
  std::array<QChar, 256> chars_{};
  std::array<std::int16_t, 65536> bytes_{};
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
