#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "app/FileIO.h"

namespace tessaly {

class CaptionTable;

// The caption file format (".gno" and the species ".GNO" files): the value
// type 2, the entry count, then all 501 entries.
namespace CaptionFile {

// Replaces the table with the file's contents. On a short or damaged file,
// whatever was read before the failure stays in the table and the error is
// returned.
IoError Parse(const std::uint8_t* data, std::size_t size, CaptionTable& table);
IoError Read(const std::filesystem::path& path, CaptionTable& table);

Bytes Serialise(const CaptionTable& table);
IoError Write(const std::filesystem::path& path, const CaptionTable& table);

}  // namespace CaptionFile
}  // namespace tessaly
