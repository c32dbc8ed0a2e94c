#pragma once

#include <QUndoCommand>

#include "genome/commands/CaptionChange.h"

namespace tessaly {

class GenomeDocument;

// What the caption-table commands share: one CaptionChange, made by redo
// and taken back by undo through the document.
class CaptionEditCommand : public QUndoCommand {
 public:
  void redo() override;
  void undo() override;
  // False when the caption table was full and nothing changed.
  bool Applied() const { return applied_; }

 protected:
  CaptionEditCommand(GenomeDocument& document, CaptionChange change);

 private:
  GenomeDocument& document_;
  CaptionChange change_;
  bool applied_ = false;
};

}  // namespace tessaly
