#pragma once

#include <string>
#include <vector>

#include "analysis/MemberValues.h"

namespace tessaly {
class Genome;
}

namespace tessaly {

// What tells two genomes apart, gene by gene. Genes are matched by their key
// (type, subtype, ID); genes that share a key are matched in slot order.
struct GenomeDiff {
  struct GeneRef {
    int slot = 0;
    int type = 0;
    int subtype = 0;
    int id = 0;
  };
  struct ChangedMember {
    MemberValue a;
    MemberValue b;
    // "Chem 3 -> 5": the member's name, its value in A and in B.
    std::string Text() const;
  };
  struct ChangedGene {
    GeneRef a;
    GeneRef b;
    bool moved = false;  // its slot differs
    std::vector<ChangedMember> members;
  };

  std::vector<GeneRef> onlyInA;
  std::vector<GeneRef> onlyInB;
  std::vector<ChangedGene> changed;

  bool Same() const { return onlyInA.empty() && onlyInB.empty() && changed.empty(); }

  static GenomeDiff Compare(Genome& a, Genome& b);
};

}  // namespace tessaly
