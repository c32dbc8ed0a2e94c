#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace tessaly {

class CaptionTable;
class Genome;
class UserPrompts;

// Loads and saves the caption table from and to the genome's own caption
// file or its species' default caption file in the program directory.
// Every failure is reported once through the prompts; none is returned, as
// none stops a genome load or save.
class CaptionStore {
 public:
  CaptionStore(CaptionTable& table, const Genome& genome, UserPrompts& prompts);
  // For saving only: the load functions then do nothing.
  CaptionStore(const CaptionTable& table, const Genome& genome, UserPrompts& prompts);

  // The program directory, where the species caption files live.
  std::filesystem::path appDirectory;
  // Receives the texts for status panel 2 ("(No unique: Using default '...')").
  std::function<void(const std::string&)> setStatusPanel2;

  // "<species name>.GNO" of the genus of slot 0, or empty when slot 0 holds
  // no genus gene.
  std::string SpeciesCaptionFileName() const;
  // Where that file is in the program directory (an existing file whose name
  // differs only in case counts as it), or empty when there is no species.
  std::filesystem::path SpeciesCaptionPath() const;

  // The genome's ".gno" file beside it, or the species file when the genome
  // has none. The path must end in ".gen" exactly.
  void LoadGenomeCaptions(const std::string& genomePath);
  void LoadSpeciesCaptions();
  void SaveGenomeCaptions(const std::string& genomePath);
  void SaveSpeciesCaptions();

  // Menu "Make species caption file".
  void MakeSpeciesCaptionFile();

  // The leading texts of the read and save errors.
  static std::string ReadErrorText(const std::string& path);
  static std::string SaveErrorText(const std::string& path);

 private:
  void ReadCaptionFile(const std::string& shownPath, const std::filesystem::path& path);
  void WriteCaptionFile(const std::string& shownPath, const std::filesystem::path& path);

  CaptionTable* writable_;  // the table loads fill, or nullptr
  const CaptionTable& table_;
  const Genome& genome_;
  UserPrompts& prompts_;
};

}  // namespace tessaly
