#pragma once

#include <string>

#include "app/FileIO.h"

namespace tessaly {

class Genome;
class UserPrompts;

// Reading and writing whole genome files, with the messages of "Load
// Genome" and "Save Genome As".
namespace GenomeFile {

// Reads the file whole into `bytes`. A missing file, one longer than the
// image and one that cannot be read are refused with their message, and
// false is returned.
bool Read(const std::string& path, Bytes& bytes, UserPrompts& prompts);

// Serialises the genome and writes all 20001 bytes of the image. A genome
// too large for the image is refused and nothing is written; a file that
// cannot be written is reported and the previous file stays as it was.
bool Write(const std::string& path, Genome& genome, UserPrompts& prompts);

std::string CantFindFile(const std::string& path);
std::string FileTooLong();
std::string ErrorReadingFile(const std::string& path);
std::string ErrorOpeningFile(const std::string& path);

}  // namespace GenomeFile
}  // namespace tessaly
