#pragma once

#include <compare>

namespace tessaly {

// What names a gene in its genome and in the caption file: its type,
// subtype and ID. Genes that share a key share one caption. Keys order by
// type, then subtype, then ID.
struct GeneKey {
  int type = 0;
  int subtype = 0;
  int id = 0;

  friend auto operator<=>(const GeneKey&, const GeneKey&) = default;
};

}  // namespace tessaly
