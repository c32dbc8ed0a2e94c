#pragma once

#include <QUndoCommand>
#include <memory>
#include <optional>

#include "genome/commands/CaptionChange.h"

namespace tessaly {

class Gene;
class GenomeDocument;

// "Delete Gene 012": the gene leaves its slot; when another gene shares its
// key, the key's caption and notes are emptied. Undoing puts the same gene
// object back into the same slot, so an editor window still open on it goes
// on working.
class RemoveGeneCommand : public QUndoCommand {
 public:
  RemoveGeneCommand(GenomeDocument& document, int slot, QUndoCommand* parent = nullptr);
  ~RemoveGeneCommand() override;

  void redo() override;
  void undo() override;

 private:
  GenomeDocument& document_;
  int slot_;
  std::unique_ptr<Gene> held_;  // the gene while it is deleted
  std::optional<CaptionChange> caption_;
};

}  // namespace tessaly
