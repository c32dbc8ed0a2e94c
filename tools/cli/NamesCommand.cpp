#include "NamesCommand.h"

#include <charconv>

#include "genome/JsonWriter.h"
#include "StderrPrompts.h"
#include "app/FileIO.h"
#include "names/NameListFile.h"

namespace tessaly::cli {

namespace {

// A whole positive decimal number no larger than `max`, or 0.
long ParseCount(const std::string& text, long max) {
  long value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || value < 1 || value > max) return 0;
  return value;
}

}  // namespace

int NamesCommand::Run(const std::vector<std::string>& args) {
  std::string path;
  long entries = 0;
  bool havePath = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--entries") {
      if (entries != 0 || i + 1 >= args.size()) return ExitStatus::BadArguments;
      entries = ParseCount(args[++i], MaxEntries);
      if (entries == 0) return ExitStatus::BadArguments;
    } else if (!havePath) {
      path = args[i];
      havePath = true;
    } else {
      return ExitStatus::BadArguments;
    }
  }
  if (!havePath || entries == 0) return ExitStatus::BadArguments;

  StderrPrompts prompts;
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
