/*
 * Packs genes into a fixed-size image and keeps counting once it is full. WriteGene hands the
 * writer to the gene, which appends its bytes through the methods here.
 */
#include "genome/GenomeWriter.h"

#include <algorithm>

#include "genome/Gene.h"

namespace tessaly {

void GenomeWriter::AppendBytes(const std::uint8_t* values, std::size_t count) {
  const std::size_t room = static_cast<std::size_t>(ImageSize - length_);
  // With 19999 bytes used and 5 asked for, room is 2: two bytes are copied and three go to
  // bytesPastImage_, so Fits() turns false.
  const std::size_t n = std::min(count, room);
  std::copy_n(values, n, image_.begin() + length_);
  length_ += static_cast<int>(n);
  bytesPastImage_ += static_cast<int>(count - n);
}

void GenomeWriter::AppendText(const std::string& text) {
  AppendBytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

void GenomeWriter::AppendByteRun(const SVRule& rule) {
  // An unset rule takes as many bytes as a set one, so what follows it keeps its offset.
  static constexpr SVRuleBytes Unset{};
  AppendBytes(rule ? rule->data() : Unset.data(), Unset.size());
}

void GenomeWriter::WriteGeneHeader(const Gene& gene) {
  const std::uint8_t header[10] = {'g', 'e', 'n', 'e', gene.GeneType, gene.GeneSubType, gene.ID,
                                   gene.Generation, gene.SwitchOn, gene.Mutability};
  AppendBytes(header, sizeof header);
}

void GenomeWriter::WriteGene(const Gene& gene) { gene.GetMembers(*this); }

}  // namespace tessaly
