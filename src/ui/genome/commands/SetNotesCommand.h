#pragma once

#include <string>

#include "genome/commands/CaptionEditCommand.h"

namespace tessaly {

class Gene;

// "Edit Notes of Gene 012": new rich-text notes for the gene's key.
class SetNotesCommand : public CaptionEditCommand {
 public:
  SetNotesCommand(GenomeDocument& document, const Gene& gene, const std::string& notes);
};

}  // namespace tessaly
