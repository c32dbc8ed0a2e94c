#pragma once

#include <QUndoCommand>

#include "genome/commands/CaptionChange.h"

namespace tessaly {

class Gene;
class GenomeDocument;

// "Edit Notes of Gene 012": new rich-text notes for the gene's key.
class SetNotesCommand : public QUndoCommand {
 public:
  SetNotesCommand(GenomeDocument& document, const Gene& gene, const std::string& notes);

  void redo() override;
  void undo() override;
  // False when the caption table was full and nothing changed.
  bool Applied() const { return applied_; }

 private:
  GenomeDocument& document_;
  CaptionChange change_;
  bool applied_ = false;
};

}  // namespace tessaly
