#pragma once

#include <optional>
#include <string>

#include "captions/CaptionTable.h"

namespace tessaly {

// One change to the caption table under a key (caption, notes or both)
// that can be taken back exactly: the entry as it was and the table's count,
// so a caption file written after an undo equals the one written before.
class CaptionChange {
 public:
  CaptionChange(int type, int subtype, int id, std::optional<std::string> caption,
                std::optional<std::string> notes);

  // Makes the change, remembering what it replaces. False (and nothing
  // changed) when the key has no entry and the table is full.
  bool Apply(CaptionTable& table);
  // Puts back what Apply replaced.
  void Revert(CaptionTable& table) const;

  // True when applying would change nothing.
  bool ChangesNothing(const CaptionTable& table) const;

  int type() const { return type_; }
  int subtype() const { return subtype_; }
  int id() const { return id_; }

 private:
  int type_;
  int subtype_;
  int id_;
  std::optional<std::string> caption_;
  std::optional<std::string> notes_;
  int countBefore_ = 0;
  int indexBefore_ = -1;  // the key's entry before the change, or -1 when it had none
  CaptionTable::Entry entryBefore_;
};

}  // namespace tessaly
