#pragma once

namespace tessaly {

// The editor window side of a gene, seen from the core. The editor
// implements it; the core only needs to take an open window's values before
// the gene is written.
class GeneView {
 public:
  virtual ~GeneView() = default;
  // Window controls to gene members (header first, then the kind's own).
  virtual void GetControls() = 0;
};

}  // namespace tessaly
