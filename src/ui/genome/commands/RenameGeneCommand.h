#pragma once

#include <QUndoCommand>

#include "genome/commands/CaptionChange.h"

namespace tessaly {

class Gene;
class GenomeDocument;

// "Rename Gene 012": a new caption for the gene's key.
class RenameGeneCommand : public QUndoCommand {
 public:
  RenameGeneCommand(GenomeDocument& document, const Gene& gene, const std::string& caption);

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
