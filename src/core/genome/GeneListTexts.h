#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "genome/GeneDescription.h"

namespace tessaly {

class Gene;

// The texts of the gene list: its column headers and each gene's row, as
// the editor's list and `tessaly-cli dump` show them.
struct GeneListTexts {
  enum Column { NumberColumn, GenerationColumn, SwitchOnColumn, SexColumn, DescriptionColumn, TypeColumn };
  static constexpr int ColumnCount = 6;
  using Row = std::array<std::string, ColumnCount>;

  static const std::array<const char*, ColumnCount> Headers;

  // The number column's text: the gene's number in three digits.
  static std::string NumberText(int number);
  // "m" for a gene of males only, "f" of females only, else "-".
  static const char* SexText(std::uint8_t mutability);
  // The life stage the gene switches on in; a byte beyond the stages shows
  // the last one.
  static const char* SwitchOnText(std::uint8_t switchOn);

  // The row of the gene numbered `number`. The description column stays
  // empty: its caption is looked up where the row is shown.
  static Row RowTexts(const Gene& gene, int number, const DetailNames& names);
};

}  // namespace tessaly
