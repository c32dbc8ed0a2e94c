#pragma once

#include <functional>
#include <string>

#include "app/FileIO.h"
#include "app/UserPrompts.h"
#include "genome/Genome.h"

namespace tessaly {

class ParseProgress;

// Reading and writing whole genome files, with the messages of "Load
// Genome" and "Save Genome As". Nothing here shows a message: each result
// carries its messages for the caller to show.
namespace GenomeFile {

struct ReadResult {
  bool read = false;  // false: missing, too long or unreadable (the message says which)
  Bytes bytes;
  MessageList messages;
};

// Reads the file whole. A missing file, one longer than the image and one
// that cannot be read are refused with their message.
ReadResult Read(const std::string& path);

enum class LoadStatus {
  Complete,   // the parse reached "gend"
  Stopped,    // the parse stopped early; the genes before the stop are kept
  NotLoaded,  // no file was read; the genome is empty
};

struct LoadResult {
  LoadStatus status = LoadStatus::NotLoaded;
  MessageList messages;
};

// What happens between reading the file and parsing it (the editor shows its
// busy dialog there).
using BeforeParse = std::function<void()>;

// The load routine of the editor and the command-line tool: empties the
// genome, reads the file, puts it into the image and parses it.
LoadResult Load(const std::string& path, Genome& genome, ParseProgress* progress = nullptr,
                const BeforeParse& beforeParse = {});

struct WriteResult {
  bool written = false;
  bool tooLarge = false;  // the genome needs more than the image holds; nothing was written
  int bytesNeeded = 0;
  MessageList messages;
};

// Serialises the genome into a fresh image and writes all 20001 bytes. A
// genome too large for the image is refused and nothing is written; a file
// that cannot be written is reported and the previous file stays as it was.
WriteResult Write(const std::string& path, const Genome& genome);

std::string CantFindFile(const std::string& path);
std::string FileTooLong();
std::string ErrorReadingFile(const std::string& path);
// The save failure: the path, then the system's error number and reason.
std::string ErrorOpeningFile(const std::string& path, const IoError& error);

}  // namespace GenomeFile
}  // namespace tessaly
