#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tessaly {

class CaptionTable;
class Genome;

// The copy of an unsaved genome kept in case the editor does not end
// cleanly: the genome ("recovered.gen"), its captions beside it
// ("recovered.gno", so that loading the copy finds them) and the path of
// the file the genome belongs to ("recovered.origin", empty for a genome
// never saved). The genome is written last, so a copy whose genome is there
// is whole.
class GenomeRecovery {
 public:
  explicit GenomeRecovery(std::filesystem::path directory);

  // Writes the copy; false when any part could not be written.
  bool Write(const Genome& genome, const CaptionTable& captions, const std::string& originPath) const;
  // Writes what goes with a genome image put in CopyPath() by other means:
  // the captions and the origin. False when they could not be written.
  bool WriteCompanions(const CaptionTable& captions, const std::string& originPath) const;

  struct Pending {
    std::string genomePath;  // the copy, to load
    std::string originPath;  // the file it belongs to; empty when none
  };
  // The copy worth offering: there, and newer than the file it belongs to
  // (a copy older than its file was overtaken by a save).
  std::optional<Pending> Find() const;
  // Removes the copy; failures are of no consequence.
  void Remove() const;

  std::filesystem::path CopyPath() const { return directory_ / "recovered.gen"; }

 private:
  std::filesystem::path directory_;
};

}  // namespace tessaly
