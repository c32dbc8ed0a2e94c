/*
 * Loads two genome files, compares them once and prints the outcome as text lines or as one JSON
 * object. Declare binds the options to the command's fields, so it has to run, and the parser has
 * to fill them, before Run reads them. Run gives both genomes to GenomeDiff::Compare and passes
 * the finished diff to Text or Json. The exit status depends on the diff, not on the output form.
 */
#include "DiffCommand.h"

#include <CLI/CLI.hpp>

#include "GeneLabels.h"
#include "analysis/GenomeDiff.h"
#include "GenomeFileLoader.h"
#include "genome/JsonWriter.h"
#include "StderrPrompts.h"
#include "genome/Genome.h"

namespace tessaly::cli {

namespace {

std::string Describe(const GenomeDiff::GeneRef& gene) {
  return SlotText(gene.slot) + " " + KindName(gene.type, gene.subtype) + " (type " + std::to_string(gene.type) +
         ", subtype " + std::to_string(gene.subtype) + ", ID " + std::to_string(gene.id) + ")";
}

void WriteGene(JsonWriter& json, const GenomeDiff::GeneRef& gene) {
  json.BeginObject();
  json.Field("slot", gene.slot);
  WriteKey(json, gene.type, gene.subtype, gene.id);
  json.EndObject();
}

}  // namespace

void DiffCommand::Declare(CLI::App& app) {
  app.description("The genes that tell two genomes apart, one line each.");
  app.footer(
      "Lists genes only in A, genes only in B, and genes of both that stand in another slot or whose\n"
      "members differ, with both values. Genes are matched by type, subtype and ID; genes sharing all\n"
      "three are matched in slot order.\n"
      "Exit 0: the same genes; 1: they differ; 2: either file cannot be read.");
  app.add_flag("--json", json_, "the differences as JSON")->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  app.add_option("A.gen", pathA_, "the first genome file")->required();
  app.add_option("B.gen", pathB_, "the second genome file")->required();
}

int DiffCommand::Run() {

  StderrPrompts prompts;
  Genome a;
  Genome b;
  // The pairs hold pointers, so the loop fills the outer a and b and not copies. A file whose
  // parse stopped early still passes: the genes kept from it are compared.
  for (auto [path, genome] : {std::pair{&pathA_, &a}, std::pair{&pathB_, &b}}) {
    if (GenomeFileLoader(prompts).Load(*path, *genome) == LoadStatus::NotLoaded) return ExitStatus::Failed;
  }
  const GenomeDiff diff = GenomeDiff::Compare(a, b);
  // A failed write wins over the comparison, so status 1 is returned only after the differences
  // were written.
  if (!WriteStdout(json_ ? Json(diff) : Text(diff))) return ExitStatus::Failed;
  return diff.Same() ? ExitStatus::Ok : ExitStatus::Stopped;
}

std::string DiffCommand::Text(const GenomeDiff& diff) {
  std::string text;
  for (const auto& gene : diff.onlyInA) text += "only in A: " + Describe(gene) + "\n";
  for (const auto& gene : diff.onlyInB) text += "only in B: " + Describe(gene) + "\n";
  for (const auto& gene : diff.changed) {
    text += "changed: " + Describe(gene.a);
    if (gene.moved) text += ", in slot " + SlotText(gene.b.slot) + " of B";
    // Gathered apart so that the first member follows ": " and later ones ", ". A gene that only
    // moved from slot 7 to 9 adds none, and its line ends with "in slot 009 of B".
    std::string members;
    for (const auto& member : gene.members) {
      members += (members.empty() ? ": " : ", ") + member.Text();
    }
    text += members + "\n";
  }
  return text;
}

std::string DiffCommand::Json(const GenomeDiff& diff) {
  JsonWriter json;
  json.BeginObject();
  json.Key("same");
  json.Bool(diff.Same());
  // Both keys are written even when a list is empty, which then gives an empty array.
  for (const auto& [name, genes] : {std::pair{"onlyInA", &diff.onlyInA}, std::pair{"onlyInB", &diff.onlyInB}}) {
    json.Key(name);
    json.BeginArray();
    for (const auto& gene : *genes) WriteGene(json, gene);
    json.EndArray();
  }
  json.Key("changed");
  json.BeginArray();
  for (const auto& gene : diff.changed) {
    json.BeginObject();
    json.Field("slotA", gene.a.slot);
    // Written whether or not the gene moved, while Text names B's slot only for a moved gene.
    json.Field("slotB", gene.b.slot);
    // Matched genes share type, subtype and ID, so A's key stands for both sides.
    WriteKey(json, gene.a.type, gene.a.subtype, gene.a.id);
    json.Key("members");
    json.BeginArray();
    for (const auto& member : gene.members) {
      json.BeginObject();
      json.Field("name", member.a.name);
      json.Key("a");
      member.a.WriteJson(json);
      json.Key("b");
      member.b.WriteJson(json);
      json.EndObject();
    }
    json.EndArray();
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
  return json.Text();
}

}  // namespace tessaly::cli
