#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace tessaly {

class CaptionTable;
class Genome;
class UserPrompts;

// Loads and saves the caption table from and to the genome's own caption
// file or its species' default caption file in the program directory.
// Every failure is reported once through the prompts; none stops a genome
// load or save, but a save tells whether the caption file was written, so
// that a genome whose captions failed does not count as saved.
//
// A caption file that cannot be read whole is never simply replaced: before
// a save writes over it, it is kept beside itself as ".damaged" (then
// ".damaged2", ...) and the user is told; if that copy cannot be made, the
// caption file is not written.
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
  // True when the caption file was written with every caption and note.
  bool SaveGenomeCaptions(const std::string& genomePath);
  bool SaveSpeciesCaptions();

  // Menu "Make species caption file".
  void MakeSpeciesCaptionFile();

  // The genome's own caption file: its path with ".gen" replaced by ".gno",
  // or nothing when the path does not end in ".gen" exactly.
  static std::optional<std::string> GenomeCaptionPath(const std::string& genomePath);

  // The leading texts of the read and save errors.
  static std::string ReadErrorText(const std::string& path);
  static std::string SaveErrorText(const std::string& path);
  // Told when a damaged caption file was kept beside itself before a save.
  static std::string DamagedKeptText(const std::string& path, const std::string& copy);

 private:
  void ReadCaptionFile(const std::string& shownPath, const std::filesystem::path& path);
  bool WriteCaptionFile(const std::string& shownPath, const std::filesystem::path& path);
  // Keeps the file at path beside itself when it cannot be read whole; false
  // (reported) when such a file could not be kept.
  bool KeepIfDamaged(const std::string& shownPath, const std::filesystem::path& path);

  CaptionTable* writable_;  // the table loads fill, or nullptr
  const CaptionTable& table_;
  const Genome& genome_;
  UserPrompts& prompts_;
};

}  // namespace tessaly
