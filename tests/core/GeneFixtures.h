#pragma once

// Small helpers for building genome images by hand and looking at the
// members of a gene by name.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "genome/Gene.h"
#include "app/UserPrompts.h"
#include "genome/Genome.h"
#include "genome/GenomeWriter.h"
#include "genome/MemberVisitor.h"

namespace tessaly::testing {

using ByteList = std::vector<std::uint8_t>;

// One gene record: "gene", the six header bytes, the payload.
inline ByteList Record(int type, int subtype, const ByteList& payload, int id = 0, int generation = 0,
                       int switchOn = 0, int mutability = 0) {
  ByteList bytes{'g', 'e', 'n', 'e', static_cast<std::uint8_t>(type), static_cast<std::uint8_t>(subtype),
                 static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(generation),
                 static_cast<std::uint8_t>(switchOn), static_cast<std::uint8_t>(mutability)};
  bytes.insert(bytes.end(), payload.begin(), payload.end());
  return bytes;
}

inline const ByteList kGend{'g', 'e', 'n', 'd'};

inline ByteList Concat(std::initializer_list<ByteList> parts) {
  ByteList all;
  for (const ByteList& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

inline void Load(Genome& genome, const ByteList& bytes) { genome.LoadImage(bytes.data(), bytes.size()); }

// The record a gene writes: its ten header bytes and its payload.
inline ByteList GeneBytes(const Gene& gene) {
  GenomeWriter writer;
  writer.WriteGene(gene);
  return ByteList(writer.image().begin(), writer.image().begin() + writer.Length());
}

// The payload a gene writes (its bytes after the ten header bytes).
inline ByteList PayloadOf(const Gene& gene) {
  const ByteList record = GeneBytes(gene);
  return ByteList(record.begin() + 10, record.end());
}

// Parses the genome's image and shows the parse's messages.
inline ParseOutcome Parse(Genome& genome, UserPrompts& prompts, ParseProgress* progress = nullptr) {
  ParseResult result = genome.ParseGenome(progress);
  prompts.Show(result.messages);
  return result.outcome;
}

// Every payload member of a gene by name. Single bytes and byte arrays are
// both kept as lists of numbers; a rule is its eight bytes, or empty when
// unset.
struct Members : MemberVisitor {
  std::map<std::string, std::vector<int>> numbers;
  std::map<std::string, std::string> texts;
  std::map<std::string, SVRule> rules;

  explicit Members(Gene& gene) { gene.VisitMembers(*this); }

  void Bytes(const PayloadField& field, std::uint8_t* values) override {
    std::vector<int>& member = numbers[field.member->name];
    member.resize(static_cast<std::size_t>(field.member->shape == MemberShape::Array ? field.member->count : 1));
    for (int i = 0; i < field.width; ++i) member[static_cast<std::size_t>(field.element + i)] = values[i];
  }
  void Rule(const PayloadField& field, SVRule& rule) override { rules[field.member->name] = rule; }
  void Text(const PayloadField& field, std::string& text) override { texts[field.member->name] = text; }

  bool operator==(const Members& other) const {
    return numbers == other.numbers && texts == other.texts && rules == other.rules;
  }
};

}  // namespace tessaly::testing
