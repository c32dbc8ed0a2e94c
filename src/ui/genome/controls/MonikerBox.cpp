/*
 * Translates a moniker between its bytes and a visible text. Setting it keeps both the bytes and
 * the text they produced; reading compares the box with that text to decide between the kept bytes
 * and a conversion back.
 */
#include "genome/controls/MonikerBox.h"

#include "app/Ansi.h"

namespace tessaly {

namespace {

constexpr char16_t ControlPictures = 0x2400;  // U+2400 shows byte 0, U+241F byte 31
constexpr char16_t DeletePicture = 0x2421;
constexpr std::size_t MonikerLength = 4;

// Back from the shown text to bytes: exactly four, padded with blanks.
std::string MonikerBytes(const QString& text) {
  QString plain;
  for (const QChar c : text) {
    // Byte 7 is shown as U+2407, and 0x2407 - 0x2400 gives 7 again.
    if (c.unicode() >= ControlPictures && c.unicode() < ControlPictures + 32) {
      plain.append(QChar(c.unicode() - ControlPictures));
    } else if (c.unicode() == DeletePicture) {
      plain.append(QChar(0x7F));
    } else {
      plain.append(c);
    }
  }
  std::string bytes = ToAnsi(plain);
  bytes.resize(MonikerLength, ' ');
  return bytes;
}

}  // namespace

MonikerBox::MonikerBox(QWidget* parent) : QLineEdit(parent) {}

QString MonikerBox::ShownText(const std::string& moniker) {
  QString text;
  for (const QChar c : FromAnsi(moniker)) {
    if (c.unicode() < 32) {
      text.append(QChar(static_cast<char16_t>(ControlPictures + c.unicode())));
    } else if (c.unicode() == 0x7F) {
      text.append(QChar(DeletePicture));
    } else {
      text.append(c);
    }
  }
  return text;
}

void MonikerBox::SetStoredText(const std::string& moniker) {
  stored_ = moniker;
  shown_ = ShownText(moniker);
  setText(shown_);
}

// Kept bytes come back at whatever length they were given; only changed text is brought to four.
std::string MonikerBox::StoredText() const { return text() == shown_ ? stored_ : MonikerBytes(text()); }

}  // namespace tessaly
