#pragma once

#include <QUndoCommand>
#include <memory>

namespace tessaly {

class Gene;
class GenomeDocument;

// "Edit Gene 012": new header and payload values for one gene, as an editor
// window hands them in.
class SetGeneValuesCommand : public QUndoCommand {
 public:
  SetGeneValuesCommand(GenomeDocument& document, const Gene& gene, const Gene& values);

  void redo() override;
  void undo() override;

 private:
  GenomeDocument& document_;
  const Gene& gene_;
  std::unique_ptr<Gene> before_;
  std::unique_ptr<Gene> after_;
};

}  // namespace tessaly
