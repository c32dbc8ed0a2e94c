/*
 * Builds the short status and caption strings from the values passed in, keeping no state between
 * calls. Number formatting is left to the shared helpers, and half-life wording comes from the
 * HalfLifeLabels table.
 */
#include "app/StatusTexts.h"

#include <algorithm>

#include "app/Formatting.h"
#include "genes/biochemistry/HalfLifeLabels.h"

namespace tessaly::StatusTexts {

std::string FileStatus(const std::string& text) {
  constexpr int Shown = 20;
  // Walk back over 20 characters; a UTF-8 continuation byte (10xxxxxx)
  // belongs to the character before it.
  std::size_t start = text.size();
  for (int characters = 0; characters < Shown && start > 0; ++characters) {
    do {
      --start;
    } while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80);
  }
  // Reached for empty text and for up to 20 characters, exactly 20 included, so "..." appears only
  // when something was cut.
  if (start == 0) return text;
  return "..." + text.substr(start);
}

std::string WindowCountCaption(int openWindowCount) {
  std::string caption = "Tessaly (";
  if (openWindowCount == 0) return caption + "no windows open)";
  if (openWindowCount == 1) return caption + "1 window open)";
  return caption + WithLeadingBlank(openWindowCount) + " windows open)";
}

std::string SpaceRemaining(int imageLength) {
  // 5000 bytes give 75; a length above 20000 gives a negative percentage.
  const float percent = 100.0f - static_cast<float>(imageLength) / 20000.0f * 100.0f;
  return SingleToText(percent) + "% genome space remaining";
}

std::string SliderValue(int value) { return "Slider: " + PlainDecimal(value); }

std::string SliderHalfLife(int value) {
  // Eight neighbouring values share a label: 0 to 7 take index 0, 8 to 15 index 1. Clamping keeps
  // values outside the table on its first or last label.
  const int index = std::clamp(value / 8, 0, static_cast<int>(HalfLifeLabels.size()) - 1);
  return "Slider: " + PlainDecimal(value) + " (Max to 0 in apprx. " +
         HalfLifeLabels[static_cast<std::size_t>(index)] + ")";
}

}  // namespace tessaly::StatusTexts
