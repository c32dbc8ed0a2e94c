#pragma once

#include <string>

namespace tessaly {
class Genome;
class UserPrompts;
}  // namespace tessaly

namespace tessaly::cli {

// Writes a genome file as "Save Genome As" writes it: the genes serialised
// in slot order, "gend", zeros up to 20001 bytes. No caption or list file.
class GenomeFileWriter {
 public:
  explicit GenomeFileWriter(UserPrompts& prompts) : prompts_(prompts) {}

  // Returns an exit status: Ok when written; Stopped when there is no gene
  // ("No genome to save!") or the genome does not fit into a genome file
  // (never written truncated); Failed when the file could not be written.
  int Write(const Genome& genome, const std::string& path);

 private:
  UserPrompts& prompts_;
};

}  // namespace tessaly::cli
