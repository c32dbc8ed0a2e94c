#pragma once

#include <string>

#include "app/FileIO.h"

namespace tessaly {
class CaptionTable;
}

namespace tessaly::cli {

// Reads the genome's own ".gno" file into the table when the genome's path
// ends in ".gen" and that file is there (no species file stands in for it
// here). What was read before a damage stays in the table and the error is
// returned; a genome without a caption file of its own is no error.
IoError ReadOwnCaptionFile(const std::string& genomePath, CaptionTable& captions);

}  // namespace tessaly::cli
