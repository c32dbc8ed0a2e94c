/*
 * Loads one genome and prints its genes, either as tab-separated list rows or as a JSON object.
 * Run collects the whole output in a string before writing it, so a genome that cannot be loaded
 * leaves standard output empty. The list form also draws on the genome's caption file and on the
 * two name lists of the program directory, while the JSON form uses just the genome and the
 * messages its loading produced. One StderrPrompts object serves the load and the steps after it.
 */
#include "DumpCommand.h"

#include <system_error>

#include <CLI/CLI.hpp>

#include "GenomeFileLoader.h"
#include "OwnCaptionFile.h"
#include "StderrPrompts.h"
#include "analysis/MemberValues.h"
#include "app/FileIO.h"
#include "app/Formatting.h"
#include "app/ProgramDirectoryCheck.h"
#include "captions/CaptionStore.h"
#include "captions/CaptionTable.h"
#include "genome/GeneDescription.h"
#include "genome/GeneListTexts.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/Genome.h"
#include "genome/JsonWriter.h"
#include "names/ChemicalNameList.h"
#include "names/PoseNameList.h"

namespace tessaly::cli {

namespace fs = std::filesystem;

namespace {

// Prompts that show nothing: a program directory without chemicals.txt or
// posename.txt simply gives the numeric substitutes.
class QuietPrompts : public StderrPrompts {
 public:
  // Answers Cancel without printing the text, so a loader that asks something gets a refusal.
  int ShowMessage(const std::string&, int) override { return Answer::Cancel; }
};

// Loads a name list's file only when it exists; its read errors are shown.
template <typename List, typename Loader>
void LoadIfPresent(List& list, Loader load, const fs::path& directory, const char* fileName) {
  // With an error code, exists does not throw. A check that fails returns false and so counts as a
  // missing file.
  std::error_code error;
  if (fs::exists(FindIgnoringCase(directory, fileName), error)) {
    StderrPrompts prompts;
    (list.*load)(directory, prompts);
  } else {
    // The loader runs for a missing file too, since the list gets its substitutes from it; just
    // the message is dropped.
    QuietPrompts quiet;
    (list.*load)(directory, quiet);
  }
}

}  // namespace

void DumpCommand::Declare(CLI::App& app) {
  app.description("The genes of a genome, one line each or as JSON.");
  app.footer(
      "A line holds the six gene-list columns, tab-separated: #, Gen #, Switch On, Sex, Description (from\n"
      "IN's .gno file when there is one) and Type. Chemical and pose names come from chemicals.txt and\n"
      "posename.txt in the program directory (TESSALY_HOME, else the executable's folder) when present.\n"
      "Exit 0: loaded completely; 1: the parse stopped early; 2: IN cannot be read.");
  app.add_flag("--json", json_, "every header and payload member of every gene, as JSON")
      ->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  app.add_option("IN.gen", path_, "the genome file to list")->required();
}

int DumpCommand::Run() {
  // Must be set before GeneListText, which reads this member.
  programDirectory_ = findProgramDirectory_();
  const std::string& path = path_;
  StderrPrompts prompts;
  Genome genome;
  const LoadStatus status = GenomeFileLoader(prompts).Load(path, genome);
  // A parse that stopped early goes on from here: its kept genes are listed and the status becomes
  // Stopped at the end.
  if (status == LoadStatus::NotLoaded) return ExitStatus::Failed;

  std::string text;
  if (json_) {
    text = JsonText(genome, prompts);
  } else {
    CaptionTable captions;
    LoadCaptions(path, captions, prompts);
    text = GeneListText(genome, captions, prompts);
  }
  if (!WriteStdout(text)) return ExitStatus::Failed;
  return status == LoadStatus::Complete ? ExitStatus::Ok : ExitStatus::Stopped;
}

void DumpCommand::LoadCaptions(const std::string& genomePath, CaptionTable& captions, StderrPrompts& prompts) {
  // The genes are listed all the same, with the captions read before the
  // damage (as the editor loads them).
  if (const IoError error = ReadOwnCaptionFile(genomePath, captions)) {
    // The path can be dereferenced because ReadOwnCaptionFile returns no error when the genome has
    // no caption path.
    prompts.ShowRunError(error.number, error.description,
                         CaptionStore::ReadErrorText(*CaptionStore::GenomeCaptionPath(genomePath)));
  }
}

std::string DumpCommand::GeneListText(const Genome& genome, const CaptionTable& captions,
                                      StderrPrompts& prompts) const {
  ChemicalNameList chemicals;
  PoseNameList poses;
  // When the check fails, neither list is loaded, but the rows are still built and ask the lists
  // for names.
  if (CheckProgramDirectory(programDirectory_, prompts)) {
    LoadIfPresent(chemicals, &ChemicalNameList::LoadChemicalList, programDirectory_, "chemicals.txt");
    LoadIfPresent(poses, &PoseNameList::LoadPoseList, programDirectory_, "posename.txt");
  }
  DetailNames names;
  // Both lambdas hold references to the local lists, so names must not outlive this function.
  names.chemical = [&chemicals](int number) { return chemicals.Name(number); };
  names.pose = [&poses](int number) { return poses.Name(number); };

  std::string text;
  for (int i = 0; i < genome.GeneCount; ++i) {
    const Gene& gene = *genome.Slot(i);
    GeneListTexts::Row row = GeneListTexts::RowTexts(gene, gene.Numeric_ID, names);
    // Replaces whatever RowTexts put in this column. Captions are looked up by type, subtype and
    // ID, so genes sharing all three show the same text.
    row[GeneListTexts::DescriptionColumn] = captions.GetGeneCaption(gene.GeneType, gene.GeneSubType, gene.ID);
    for (int c = 0; c < GeneListTexts::ColumnCount; ++c) {
      // The tab goes before each column but the first, so six columns give five tabs and no
      // trailing one.
      if (c > 0) text += '\t';
      text += row[static_cast<std::size_t>(c)];
    }
    text += '\n';
  }
  return text;
}

std::string DumpCommand::JsonText(Genome& genome, const StderrPrompts& prompts) {
  JsonWriter json;
  json.BeginObject();
  json.Field("corrections", genome.CorrectionCount);
  json.Key("messages");
  json.BeginArray();
  // These are the prompts the load reported to, so the JSON has to be built after loading to hold
  // its messages.
  for (const std::string& message : prompts.messages) json.String(message);
  json.EndArray();
  json.Key("genes");
  json.BeginArray();
  for (int i = 0; i < genome.GeneCount; ++i) {
    json.BeginObject();
    WriteGeneFields(json, *genome.Slot(i));
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
  return json.Text();
}

}  // namespace tessaly::cli
