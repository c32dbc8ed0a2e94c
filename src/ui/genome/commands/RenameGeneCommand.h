#pragma once

#include <string>

#include "genome/commands/CaptionEditCommand.h"

namespace tessaly {

class Gene;

// "Rename Gene 012": a new caption for the gene's key.
class RenameGeneCommand : public CaptionEditCommand {
 public:
  RenameGeneCommand(GenomeDocument& document, const Gene& gene, const std::string& caption);
};

}  // namespace tessaly
