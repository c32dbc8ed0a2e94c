#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "genome/GeneKey.h"

namespace tessaly {

// Captions and rich-text notes of the genes, keyed by (type, subtype, id).
// A fixed table of 501 entries; entries 0..Count()-1 are in use.
class CaptionTable {
 public:
  static constexpr int Capacity = 501;

  struct Entry {
    std::int16_t type = 0;
    std::int16_t subtype = 0;
    std::int16_t id = 0;
    std::string caption;
    std::string notes;

    GeneKey Key() const { return {type, subtype, id}; }
  };

  std::string GetGeneCaption(int type, int subtype, int id) const;
  std::string GetGeneNotes(int type, int subtype, int id) const;
  // Both return false (and change nothing) when the key has no entry and the
  // table is full.
  bool SetGeneCaption(int type, int subtype, int id, const std::string& text);
  bool SetGeneNotes(int type, int subtype, int id, const std::string& text);

  // Index of the first entry in use with the key, or -1.
  int Find(int type, int subtype, int id) const;

  int Count() const { return count_; }
  const Entry& At(int index) const { return entries_[static_cast<std::size_t>(index)]; }
  Entry& At(int index) { return entries_[static_cast<std::size_t>(index)]; }
  // Sets the count directly (used by the caption file reader); clamped to 0..Capacity.
  void SetCount(int count);
  // Empties every entry; count 0.
  void Clear();

  static constexpr const char* NoCaption = "<no caption>";
  static constexpr const char* NoAnnotation = "<no annotation>";
  // What callers tell the user when SetGeneCaption or SetGeneNotes refused
  // a new key because all 501 entries are in use; `consequence` says what
  // that meant for the command ("these notes could not be kept.").
  static std::string FullText(const std::string& consequence);

 private:
  int Append(int type, int subtype, int id);

  std::array<Entry, Capacity> entries_{};
  int count_ = 0;
};

}  // namespace tessaly
