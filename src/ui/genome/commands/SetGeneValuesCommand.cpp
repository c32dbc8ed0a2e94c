/*
 * Switches a gene between two clones taken at construction, so the command must be made before the
 * gene takes its new values. The gene itself is held by reference and must still exist whenever
 * redo or undo runs.
 */
#include "genome/commands/SetGeneValuesCommand.h"

#include "app/Ansi.h"
#include "app/Formatting.h"
#include "genome/GenomeDocument.h"

namespace tessaly {

SetGeneValuesCommand::SetGeneValuesCommand(GenomeDocument& document, const Gene& gene, const Gene& values,
                                           const std::string& text)
    : document_(document), gene_(gene), before_(gene.Clone()), after_(values.Clone()) {
  setText(FromAnsi(text.empty() ? "Edit Gene " + ZeroPadded(gene.Numeric_ID, 3) : text));
}

void SetGeneValuesCommand::redo() { document_.CopyValues(*document_.MutableGene(gene_), *after_); }

void SetGeneValuesCommand::undo() { document_.CopyValues(*document_.MutableGene(gene_), *before_); }

}  // namespace tessaly
