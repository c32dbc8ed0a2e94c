/*
 * Reads a caption file into a table and prints its entries as one JSON object, a count followed by
 * an array in table order. The parser fills the path that Declare binds, so Declare has to come
 * before Run.
 */
#include "CaptionsCommand.h"

#include <CLI/CLI.hpp>

#include "StderrPrompts.h"
#include "app/FileIO.h"
#include "captions/CaptionFile.h"
#include "captions/CaptionTable.h"
#include "genome/JsonWriter.h"

namespace tessaly::cli {

void CaptionsCommand::Declare(CLI::App& app) {
  app.description("The entries in use of a caption file, as JSON.");
  app.add_option("FILE.gno", path_, "the caption file to read")->required();
}

int CaptionsCommand::Run() {
  StderrPrompts prompts;
  CaptionTable table;
  // The error converts to true on failure. Nothing has been printed by then, so standard output
  // stays empty.
  if (const IoError error = CaptionFile::Read(PathFromText(path_), table)) {
    prompts.ShowRunError(error.number, error.description, "Error reading caption file '" + path_ + "'");
    return ExitStatus::Failed;
  }

  JsonWriter json;
  json.BeginObject();
  json.Field("count", table.Count());
  json.Key("entries");
  json.BeginArray();
  for (int i = 0; i < table.Count(); ++i) {
    const CaptionTable::Entry& entry = table.At(i);
    json.BeginObject();
    json.Field("type", entry.type);
    json.Field("subtype", entry.subtype);
    json.Field("id", entry.id);
    json.Field("caption", entry.caption);
    json.Field("notes", entry.notes);
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
  // The whole text is built first and written in one go.
  return WriteStdout(json.Text()) ? ExitStatus::Ok : ExitStatus::Failed;
}

}  // namespace tessaly::cli
