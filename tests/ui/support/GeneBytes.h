#pragma once

// What a gene writes, for window tests that compare genes byte for byte, and
// the text a drop-down list shows.

#include <QComboBox>
#include <cstdint>
#include <vector>

#include "genome/Gene.h"
#include "genome/GenomeWriter.h"

namespace tessaly::testing {

using GeneByteList = std::vector<std::uint8_t>;

// The gene's header and payload as the genome file holds them.
inline GeneByteList GeneBytes(const Gene& gene) {
  GenomeWriter writer;
  writer.WriteGene(gene);
  return GeneByteList(writer.image().begin(), writer.image().begin() + writer.Length());
}

// The last `payloadSize` bytes the gene writes: its payload.
inline GeneByteList PayloadBytes(const Gene& gene, int payloadSize) {
  const GeneByteList bytes = GeneBytes(gene);
  return GeneByteList(bytes.end() - payloadSize, bytes.end());
}

// The text the box shows: the selected row, or the placeholder naming a
// value without a row.
inline QString ShownText(const QComboBox& list) {
  return list.currentIndex() >= 0 ? list.currentText() : list.placeholderText();
}

}  // namespace tessaly::testing
