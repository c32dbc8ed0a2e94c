#pragma once

#include <QUndoCommand>
#include <memory>
#include <string>

namespace tessaly {

class Gene;
class GenomeDocument;

// "Edit Gene 012": new header and payload values for one gene, as an editor
// window hands them in (or under a name of its own, such as a lobe moved on
// the brain map).
class SetGeneValuesCommand : public QUndoCommand {
 public:
  SetGeneValuesCommand(GenomeDocument& document, const Gene& gene, const Gene& values, const std::string& text = {});

  void redo() override;
  void undo() override;

 private:
  GenomeDocument& document_;
  const Gene& gene_;
  std::unique_ptr<Gene> before_;
  std::unique_ptr<Gene> after_;
};

}  // namespace tessaly
