#pragma once

// The genome document as its files would hold it: every gene's bytes in
// slot order and every caption entry, so a test can check that an undo or
// redo gives back exactly what was there.

#include <sstream>
#include <string>

#include "captions/CaptionTable.h"
#include "genome/GenomeDocument.h"
#include "genome/GenomeWriter.h"

namespace tessaly::testing {

inline std::string DocumentSnapshot(const GenomeDocument& document) {
  std::ostringstream out;
  const Genome& genome = document.genome();
  for (int i = 0; i < genome.GeneCount; ++i) {
    auto writer = std::make_unique<GenomeWriter>();
    writer->WriteGene(*genome.Slot(i));
    out << i << ':' << std::string(writer->image().begin(), writer->image().begin() + writer->Length()) << '\n';
  }
  const CaptionTable& captions = document.captions();
  out << "captions " << captions.Count() << '\n';
  for (int i = 0; i < captions.Count(); ++i) {
    const CaptionTable::Entry& entry = captions.At(i);
    out << entry.type << ',' << entry.subtype << ',' << entry.id << ':' << entry.caption << '|' << entry.notes << '\n';
  }
  return out.str();
}

}  // namespace tessaly::testing
