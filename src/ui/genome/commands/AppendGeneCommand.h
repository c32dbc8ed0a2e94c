#pragma once

#include <QUndoCommand>
#include <memory>
#include <optional>

#include "genome/commands/CaptionChange.h"

namespace tessaly {

class Gene;
class GenomeDocument;

// "New Gene 012": a new gene in the next free slot (or the slot given, the
// genes from there on moving up), with its caption.
class AppendGeneCommand : public QUndoCommand {
 public:
  AppendGeneCommand(GenomeDocument& document, std::unique_ptr<Gene> gene, std::optional<CaptionChange> caption,
                    int slot = -1, QUndoCommand* parent = nullptr);
  ~AppendGeneCommand() override;

  void redo() override;
  void undo() override;

  // The gene, in its slot or (undone) held here.
  const Gene* gene() const { return gene_; }
  // False when the genome was full and nothing was added.
  bool Added() const { return added_; }

 private:
  GenomeDocument& document_;
  std::unique_ptr<Gene> held_;  // the gene while it is not in the genome
  const Gene* gene_;
  int slot_ = -1;
  std::optional<CaptionChange> caption_;
  bool added_ = false;
};

}  // namespace tessaly
