/*
 * Sets the caption, the notes or both under one key of the caption table, and puts the table back
 * on request. Apply records the count and any existing entry before it writes; Revert works from
 * that record, so it must follow Apply, with later changes to the table already reverted.
 */
#include "genome/commands/CaptionChange.h"

#include <utility>

namespace tessaly {

CaptionChange::CaptionChange(int type, int subtype, int id, std::optional<std::string> caption,
                             std::optional<std::string> notes)
    : type_(type), subtype_(subtype), id_(id), caption_(std::move(caption)), notes_(std::move(notes)) {}

bool CaptionChange::Apply(CaptionTable& table) {
  countBefore_ = table.Count();
  indexBefore_ = table.Find(type_, subtype_, id_);
  if (indexBefore_ >= 0) entryBefore_ = table.At(indexBefore_);
  if (caption_ && !table.SetGeneCaption(type_, subtype_, id_, *caption_)) return false;
  if (notes_ && !table.SetGeneNotes(type_, subtype_, id_, *notes_)) return false;
  return true;
}

void CaptionChange::Revert(CaptionTable& table) const {
  if (indexBefore_ >= 0) {
    table.At(indexBefore_) = entryBefore_;
    return;
  }
  // The change added the key's entry at the end of the table: take it away.
  for (int index = countBefore_; index < table.Count(); ++index) table.At(index) = CaptionTable::Entry{};
  // With 5 entries before and 6 after, index 5 is blanked and the count returns to 5.
  table.SetCount(countBefore_);
}

bool CaptionChange::ChangesNothing(const CaptionTable& table) const {
  // A key without an entry counts as a change, even when the new texts are empty.
  if (table.Find(type_, subtype_, id_) < 0) return false;
  return (!caption_ || table.GetGeneCaption(type_, subtype_, id_) == *caption_) &&
         (!notes_ || table.GetGeneNotes(type_, subtype_, id_) == *notes_);
}

}  // namespace tessaly
