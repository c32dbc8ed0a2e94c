#pragma once

#include <QTemporaryDir>
#include <filesystem>
#include <string>

namespace tessaly::gallery {

// A private world for one gallery run, all inside a temporary directory
// that goes when the run ends: a copy of the program files, per-user
// settings in which the first-run welcome has been seen, a stand-in for
// Kindlewood's registry and a copy of the genome to show. The user's own
// settings, program files, genomes and Kindlewood installation are never
// read or written.
class GalleryWorld {
 public:
  // Sets the environment; call before the QApplication is made.
  GalleryWorld();

  // Copies the program files and the genome (with a caption file of the
  // same name beside it) and writes the settings and registry; call once
  // the QApplication exists. False, with `error` set, when something could
  // not be prepared.
  bool Prepare(const std::filesystem::path& dataDirectory, const std::filesystem::path& genome, std::string& error);

  bool IsValid() const { return temp_.isValid(); }
  std::filesystem::path root() const;
  std::filesystem::path programDirectory() const { return root() / "program"; }
  // The copy of the genome the editor opens.
  std::filesystem::path genome() const { return genome_; }

 private:
  QTemporaryDir temp_;
  std::filesystem::path genome_;
};

}  // namespace tessaly::gallery
