/*
 * Keeps gene captions and notes in a fixed array whose first count_ entries are in use. Getters
 * and setters look a key up with Find, and a setter falls back to Append for a new key. Entries
 * are not sorted and lookups stop at count_, so whatever lies beyond it is ignored.
 */
#include "captions/CaptionTable.h"

#include <algorithm>

#include "app/Formatting.h"

namespace tessaly {

int CaptionTable::Find(int type, int subtype, int id) const {
  const GeneKey key{type, subtype, id};
  for (int i = 0; i < count_; ++i) {
    const Entry& e = entries_[static_cast<std::size_t>(i)];
    if (e.Key() == key) return i;
  }
  return -1;
}

std::string CaptionTable::GetGeneCaption(int type, int subtype, int id) const {
  const int i = Find(type, subtype, id);
  // The placeholder stands for a missing key only; an entry with an empty caption gives the empty
  // text.
  return i < 0 ? NoCaption : entries_[static_cast<std::size_t>(i)].caption;
}

std::string CaptionTable::GetGeneNotes(int type, int subtype, int id) const {
  const int i = Find(type, subtype, id);
  return i < 0 ? NoAnnotation : entries_[static_cast<std::size_t>(i)].notes;
}

int CaptionTable::Append(int type, int subtype, int id) {
  if (count_ >= Capacity) return -1;
  Entry& e = entries_[static_cast<std::size_t>(count_)];
  // Replaces the whole entry, so nothing left there after SetCount lowered the count shows
  // through.
  e = Entry{static_cast<std::int16_t>(type), static_cast<std::int16_t>(subtype), static_cast<std::int16_t>(id), {}, {}};
  return count_++;
}

bool CaptionTable::SetGeneCaption(int type, int subtype, int id, const std::string& text) {
  int i = Find(type, subtype, id);
  if (i < 0) i = Append(type, subtype, id);
  // Still negative only when the key is new and the table is full.
  if (i < 0) return false;
  entries_[static_cast<std::size_t>(i)].caption = text;
  return true;
}

bool CaptionTable::SetGeneNotes(int type, int subtype, int id, const std::string& text) {
  int i = Find(type, subtype, id);
  if (i < 0) i = Append(type, subtype, id);
  if (i < 0) return false;
  entries_[static_cast<std::size_t>(i)].notes = text;
  return true;
}

// Moves the limit without clearing entries.
void CaptionTable::SetCount(int count) { count_ = std::clamp(count, 0, Capacity); }

void CaptionTable::Clear() {
  for (Entry& e : entries_) e = Entry{};
  count_ = 0;
}

std::string CaptionTable::FullText(const std::string& consequence) {
  return "The caption table already holds " + PlainDecimal(Capacity) + " entries, the most it can hold, so " +
         consequence;
}

}  // namespace tessaly
