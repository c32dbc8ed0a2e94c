/*
 * Runs the child commands inside a document batch, which QUndoCommand takes first to last on redo
 * and last to first on undo.
 */
#include "genome/commands/GeneBatchCommand.h"

#include "genome/GenomeDocument.h"

namespace tessaly {

GeneBatchCommand::GeneBatchCommand(GenomeDocument& document, const QString& text) : document_(document) {
  setText(text);
}

void GeneBatchCommand::redo() {
  document_.BeginBatch();
  QUndoCommand::redo();
  document_.EndBatch();
}

void GeneBatchCommand::undo() {
  document_.BeginBatch();
  QUndoCommand::undo();
  document_.EndBatch();
}

}  // namespace tessaly
