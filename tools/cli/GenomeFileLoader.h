#pragma once

#include <string>

namespace tessaly {
class Genome;
class UserPrompts;
}  // namespace tessaly

namespace tessaly::cli {

enum class LoadStatus {
  Complete,   // the parse reached "gend"
  Stopped,    // the parse stopped early; the genes before the stop are kept
  NotLoaded,  // no file was read (missing, too long, unreadable)
};

// Reads a genome file into the genome the way "Load Genome" does after its
// file dialog: the existence and length checks, the whole file into the
// image, then the parse (the routine the editor uses). Messages go to the
// prompts.
class GenomeFileLoader {
 public:
  explicit GenomeFileLoader(UserPrompts& prompts) : prompts_(prompts) {}

  LoadStatus Load(const std::string& path, Genome& genome);

 private:
  UserPrompts& prompts_;
};

}  // namespace tessaly::cli
