/*
 * Runs one caption change through the document; redo remembers whether it succeeded, so that undo
 * leaves the table alone after a failure.
 */
#include "genome/commands/CaptionEditCommand.h"

#include <utility>

#include "genome/GenomeDocument.h"

namespace tessaly {

CaptionEditCommand::CaptionEditCommand(GenomeDocument& document, CaptionChange change)
    : document_(document), change_(std::move(change)) {}

void CaptionEditCommand::redo() { applied_ = document_.ApplyCaption(change_); }

void CaptionEditCommand::undo() {
  if (applied_) document_.RevertCaption(change_);
}

}  // namespace tessaly
