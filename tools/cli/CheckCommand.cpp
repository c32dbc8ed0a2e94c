/*
 * Loads a genome, gathers what is wrong with it and prints the findings as lines of text or as one
 * JSON object. Run collects the folded bytes, the reason the parse stopped and the genome's own
 * captions, hands them to GenomeCheck, and passes the result to Text or Json, which only format
 * it. The exit status separates a genome with findings from one that could not be loaded.
 */
#include "CheckCommand.h"

#include <optional>

#include <CLI/CLI.hpp>

#include "GeneLabels.h"
#include "OwnCaptionFile.h"
#include "StderrPrompts.h"
#include "analysis/GenomeCheck.h"
#include "captions/CaptionTable.h"
#include "genome/Genome.h"
#include "genome/GenomeFile.h"
#include "genome/JsonWriter.h"

namespace tessaly::cli {

namespace {

std::string KeyText(int type, int subtype, int id) {
  return "type " + std::to_string(type) + ", subtype " + std::to_string(subtype) + ", ID " + std::to_string(id);
}

// Names the gene, then the member if there is one, then the index if it is not negative. A member
// "x" with index 3 ends in " x[3]"; without a member the index is left out too.
std::string PlaceText(const GenomeCheck::Place& place) {
  std::string text = "gene " + SlotText(place.slot);
  if (place.member.empty()) return text;
  text += " " + place.member;
  if (place.index >= 0) text += "[" + std::to_string(place.index) + "]";
  return text;
}

std::string SlotList(const std::vector<int>& slots) {
  std::string text;
  // The separator goes before every slot but the first, so an empty list gives an empty text.
  for (const int slot : slots) text += (text.empty() ? "" : ", ") + SlotText(slot);
  return text;
}

void WriteSlots(JsonWriter& json, const std::vector<int>& slots) {
  json.BeginArray();
  for (const int slot : slots) json.Number(slot);
  json.EndArray();
}

}  // namespace

void CheckCommand::Declare(CLI::App& app) {
  app.description("What is wrong with a genome file, one finding per line.");
  app.footer(
      "Findings: every byte the parse folded into range, with its offset, gene and member; where and why\n"
      "the parse stopped; a missing genus gene, one not in slot 000, or more than one; genes sharing type,\n"
      "subtype and ID; entries of FILE's own .gno file that no gene uses. A clean file prints nothing.\n"
      "Exit 0: nothing found; 1: findings; 2: FILE cannot be read.");
  // Giving the flag twice is an argument error, not silently accepted.
  app.add_flag("--json", json_, "the findings as JSON")->multi_option_policy(CLI::MultiOptionPolicy::Throw);
  app.add_option("FILE.gen", path_, "the genome file to check")->required();
}

int CheckCommand::Run() {
  const std::string& path = path_;

  Genome genome;
  std::vector<Genome::FoldedByte> folded;
  // Must be set before Load, as the parse records the folded bytes through this pointer.
  genome.foldedBytes = &folded;
  const GenomeFile::LoadResult loaded = GenomeFile::Load(path, genome);
  // A genome whose parse stopped early goes on to be checked; only one that was not loaded ends
  // here, with its messages on standard error.
  if (loaded.status == GenomeFile::LoadStatus::NotLoaded) {
    StderrPrompts prompts;
    prompts.Show(loaded.messages);
    return ExitStatus::Failed;
  }
  // The parse's own messages are findings here, not complaints: only why it
  // stopped is kept.
  std::optional<std::string> stop;
  // The last message is taken as the reason for the stop.
  if (loaded.status == GenomeFile::LoadStatus::Stopped && !loaded.messages.empty()) {
    stop = StderrPrompts::AsLines(loaded.messages.back().text);
  }
  CaptionTable captions;
  // A failure here does not end the command: it becomes a finding, and the genome's other findings
  // are still reported.
  const IoError captionError = ReadOwnCaptionFile(path, captions);
  GenomeCheck check = GenomeCheck::Of(genome, stop, &captions);
  if (captionError) check.captionFileError = captionError.description;

  if (!WriteStdout(json_ ? Json(check) : Text(check))) return ExitStatus::Failed;
  // ExitStatus::Stopped is 1 and here means any finding, not just a parse that stopped. A failed
  // write has already returned 2.
  return check.Clean() ? ExitStatus::Ok : ExitStatus::Stopped;
}

// Adds text just for what was found, so a check without findings gives an empty text.
std::string CheckCommand::Text(const GenomeCheck& check) {
  std::string text;
  for (const auto& f : check.folded) {
    text += "folded byte at offset " + std::to_string(f.byte.offset) + " (" + PlaceText(f.place) + "): " +
            std::to_string(f.byte.value) + " read as " + std::to_string(f.byte.folded) + "\n";
  }
  if (check.stopped) {
    text += "parse stopped at offset " + std::to_string(check.stopped->offset) + ": " + check.stopped->reason + "\n";
  }
  if (check.GenusMissing()) text += "no genus gene\n";
  // Reads the first genus slot, so it relies on GenusMisplaced() being false when there is none.
  // With several genus genes this line and the next can both appear.
  if (check.GenusMisplaced()) text += "the genus gene is not in slot 000 (it is in " + SlotText(check.genusSlots[0]) + ")\n";
  if (check.genusSlots.size() > 1) text += "more than one genus gene: " + SlotList(check.genusSlots) + "\n";
  for (const auto& key : check.sharedKeys) {
    text += "genes sharing one key (" + KeyText(key.type, key.subtype, key.id) + "): " + SlotList(key.slots) + "\n";
  }
  if (check.captionFileError) text += "caption file damaged: " + *check.captionFileError + "\n";
  for (const auto& entry : check.unusedCaptions) {
    std::string caption;
    // Written as a JSON string, quoted and escaped, so a caption with a line break still takes a
    // single line.
    JsonWriter::AppendString(caption, entry.caption);
    text += "caption entry without a gene (" + KeyText(entry.type, entry.subtype, entry.id) + "): " + caption + "\n";
  }
  return text;
}

// Writes the same top-level keys whatever was found, with null or an empty array for what is
// absent, so a reader need not test whether a key exists.
std::string CheckCommand::Json(const GenomeCheck& check) {
  JsonWriter json;
  json.BeginObject();
  json.Key("clean");
  json.Bool(check.Clean());
  json.Key("folded");
  json.BeginArray();
  for (const auto& f : check.folded) {
    json.BeginObject();
    json.Field("offset", f.byte.offset);
    json.Field("slot", f.place.slot);
    json.Key("member");
    // A place without a member gives null, not an empty string; likewise a negative index below
    // gives null, not a number.
    if (f.place.member.empty()) {
      json.Null();
    } else {
      json.String(f.place.member);
    }
    json.Key("index");
    if (f.place.index < 0) {
      json.Null();
    } else {
      json.Number(f.place.index);
    }
    json.Field("value", f.byte.value);
    json.Field("readAs", f.byte.folded);
    json.EndObject();
  }
  json.EndArray();
  json.Key("stopped");
  if (check.stopped) {
    json.BeginObject();
    json.Field("offset", check.stopped->offset);
    json.Field("reason", check.stopped->reason);
    json.EndObject();
  } else {
    json.Null();
  }
  json.Key("genusSlots");
  WriteSlots(json, check.genusSlots);
  json.Key("sharedKeys");
  json.BeginArray();
  for (const auto& key : check.sharedKeys) {
    json.BeginObject();
    // Adds the key's three numbers to the object already open, beside "slots".
    WriteKey(json, key.type, key.subtype, key.id);
    json.Key("slots");
    WriteSlots(json, key.slots);
    json.EndObject();
  }
  json.EndArray();
  json.Key("captionFileError");
  if (check.captionFileError) {
    json.String(*check.captionFileError);
  } else {
    json.Null();
  }
  json.Key("captionsWithoutGene");
  json.BeginArray();
  for (const auto& entry : check.unusedCaptions) {
    json.BeginObject();
    json.Field("type", entry.type);
    json.Field("subtype", entry.subtype);
    json.Field("id", entry.id);
    json.Field("caption", entry.caption);
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
  return json.Text();
}

}  // namespace tessaly::cli
