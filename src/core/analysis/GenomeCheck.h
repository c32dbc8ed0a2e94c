#pragma once

#include <optional>
#include <string>
#include <vector>

#include "genome/Genome.h"

namespace tessaly {

class CaptionTable;

// What is wrong with a genome file, beyond what the editor refuses outright:
// the bytes its parse folded into range, where and why the parse stopped,
// the genus gene (missing, not first, or more than one), genes that share a
// key (and so share one caption), and caption entries no gene uses.
struct GenomeCheck {
  struct Place {
    int slot = 0;        // the gene whose record holds the byte
    std::string member;  // as `dump --json` names it; empty when the record was never read whole
    int index = -1;      // the element of an indexed member or rule, or -1
  };
  struct Folded {
    Genome::FoldedByte byte;
    Place place;
  };
  struct Stop {
    int offset = 0;  // where the record that was not read begins
    std::string reason;
  };
  struct SharedKey {
    int type = 0;
    int subtype = 0;
    int id = 0;
    std::vector<int> slots;
  };
  struct UnusedCaption {
    int type = 0;
    int subtype = 0;
    int id = 0;
    std::string caption;
  };

  std::vector<Folded> folded;
  std::optional<Stop> stopped;
  std::vector<int> genusSlots;
  std::vector<SharedKey> sharedKeys;
  std::vector<UnusedCaption> unusedCaptions;
  std::optional<std::string> captionFileError;

  bool GenusMissing() const { return genusSlots.empty(); }
  bool GenusMisplaced() const { return !genusSlots.empty() && genusSlots.front() != 0; }
  bool Clean() const;

  // The genome as a parse with its folded bytes recorded left it; `stop` is
  // the parse's reason when it ended early. `captions` is the genome's own
  // caption file when it has one.
  static GenomeCheck Of(Genome& genome, const std::optional<std::string>& stop, const CaptionTable* captions);
};

}  // namespace tessaly
