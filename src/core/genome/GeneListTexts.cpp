/*
 * Builds the gene list's display texts from a gene's header fields, leaving the type column to
 * DescribeGene.
 */
#include "genome/GeneListTexts.h"

#include "app/Formatting.h"
#include "genome/Gene.h"
#include "genome/GeneVocabulary.h"

namespace tessaly {

const std::array<const char*, GeneListTexts::ColumnCount> GeneListTexts::Headers{
    "#", "Gen #", "Switch On", "Sex", "Description", "Type"};

std::string GeneListTexts::NumberText(int number) { return ZeroPadded(number, 3); }

const char* GeneListTexts::SexText(std::uint8_t mutability) {
  // The male bit is tested first, so a gene with both bits set shows "m".
  if ((mutability & MutabilityBit::MaleOnly) != 0) return "m";
  if ((mutability & MutabilityBit::FemaleOnly) != 0) return "f";
  return "-";
}

const char* GeneListTexts::SwitchOnText(std::uint8_t switchOn) {
  const auto& stages = GeneVocabulary::LifeStageNames;
  // Clamps the index, as the byte can hold values past the last stage name.
  return stages[switchOn < stages.size() ? switchOn : stages.size() - 1];
}

GeneListTexts::Row GeneListTexts::RowTexts(const Gene& gene, int number, const DetailNames& names) {
  Row row;
  // DescribeGene takes this by reference and may clear it, so it has to be a variable of each
  // call.
  bool withDetail = true;
  row[NumberColumn] = NumberText(number);
  row[GenerationColumn] = WithLeadingBlank(gene.Generation);
  row[SwitchOnColumn] = SwitchOnText(gene.SwitchOn);
  row[SexColumn] = SexText(gene.Mutability);
  row[TypeColumn] = DescribeGene(gene, withDetail, names);
  return row;
}

}  // namespace tessaly
