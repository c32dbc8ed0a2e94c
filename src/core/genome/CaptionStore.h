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
class CaptionStore {
 public:
  CaptionStore(CaptionTable& table, const Genome& genome, UserPrompts& prompts);

  // The program directory, where the species caption files live.
  std::filesystem::path appDirectory;
  // Receives the texts for status panel 2 ("(No unique: Using default '...')").
  std::function<void(const std::string&)> setStatusPanel2;

  // "<species name>.GNO" of the genus of slot 0, or empty when slot 0 holds
  // no genus gene.
  std::string SpeciesCaptionFileName() const;

  void LoadGenomeCaptions(const std::string& genomePath);
  void LoadSpeciesCaptions();
  void SaveGenomeCaptions(const std::string& genomePath);
  void SaveSpeciesCaptions();

  // Menu "Make species caption file".
  void MakeSpeciesCaptionFile();

 private:
  CaptionTable& table_;
  const Genome& genome_;
  UserPrompts& prompts_;
};

}  // namespace tessaly
