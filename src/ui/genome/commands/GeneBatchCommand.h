#pragma once

#include <QUndoCommand>

namespace tessaly {

class GenomeDocument;

// Several gene edits (its children) as one step of the history. While it
// runs the document is in a batch: the genome is measured once at the end
// and views hear editsFinished() instead of rebuilding for every gene.
class GeneBatchCommand : public QUndoCommand {
 public:
  GeneBatchCommand(GenomeDocument& document, const QString& text);

  void redo() override;
  void undo() override;

 private:
  GenomeDocument& document_;
};

}  // namespace tessaly
