/*
 * Reads a two-column name-list file and prints its entries as a JSON array. The entry count comes
 * from the command line and is passed to the reader. Declare must have validated and stored it
 * before Run uses it.
 */
#include "NamesCommand.h"

#include <charconv>

#include <CLI/CLI.hpp>

#include "genome/JsonWriter.h"
#include "StderrPrompts.h"
#include "app/FileIO.h"
#include "names/NameListFile.h"

namespace tessaly::cli {

namespace {

// A whole positive decimal number no larger than `max`, or 0.
long ParseCount(const std::string& text, long max) {
  // Zero can mean refusal because valid counts start at 1. With a maximum of 65536, "65536" is
  // accepted, while "65537", "12x", "-1" and an empty text give 0.
  long value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value < 1 || value > max) return 0;
  return value;
}

}  // namespace

void NamesCommand::Declare(CLI::App& app) {
  app.description("A name-list file's entries, as JSON.");
  app.footer("\"free\" tells whether a chemical slot with that name counts as free.");
  app.add_option("FILE", path_, "the name-list file to read")->required();
  // The check uses the same parser as the callback, so a stored count lies between 1 and
  // MaxEntries. An empty string from the check means accepted.
  app.add_option_function<std::string>(
         "--entries", [this](const std::string& text) { entries_ = ParseCount(text, MaxEntries); },
         "the number of entries in each column, 1 to " + std::to_string(MaxEntries))
      ->required()
      ->type_name("N")
      ->check([](const std::string& text) { return ParseCount(text, MaxEntries) != 0 ? "" : "not a count"; }, "");
}

int NamesCommand::Run() {
  const std::string& path = path_;
  const long entries = entries_;
  StderrPrompts prompts;
  // The cast loses nothing, as the count is at most 65536.
  const NameListContents contents = ReadNameListFile(PathFromText(path), static_cast<int>(entries));
  if (contents.error) {
    prompts.ShowRunError(contents.error.number, contents.error.description,
                         "Error reading name list '" + path + "'");
    return ExitStatus::Failed;
  }

  JsonWriter json;
  json.BeginObject();
  json.Key("entries");
  json.BeginArray();
  for (std::size_t i = 0; i < contents.first.size(); ++i) {
    json.BeginObject();
    json.Field("index", static_cast<long long>(i));
    json.Field("first", contents.first[i]);
    // The first column sets the number of rows; a shorter second column is filled up with empty
    // strings.
    json.Field("second", i < contents.second.size() ? contents.second[i] : std::string());
    json.Key("free");
    json.Bool(IsFreeChemicalSlot(contents.first[i]));
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
  return WriteStdout(json.Text()) ? ExitStatus::Ok : ExitStatus::Failed;
}

}  // namespace tessaly::cli
