#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "app/FileIO.h"

namespace tessaly {

class CaptionTable;

// The caption file format (".gno" and the species ".GNO" files), all
// numbers little-endian: the value type 2, the entry count, then all 501
// entries (type, subtype, id, caption and notes each after a 16-bit length).
// Entries from the count on are written empty, so a file with no captions is
// 5014 bytes long; bytes after the 501st entry are ignored.
namespace CaptionFile {

// The longest caption or notes text a 16-bit length can describe.
inline constexpr std::size_t MaxTextLength = 0xFFFF;

// Replaces the table with the file's contents.
// - A value type other than 2 or a count outside 0..501 is not a caption
//   file: the table is left untouched and the error returned.
// - A short or damaged file: the whole entries read before the failure stay
//   in the table (the count is cut to them) and the error is returned.
IoError Parse(const std::uint8_t* data, std::size_t size, CaptionTable& table);
IoError Read(const std::filesystem::path& path, CaptionTable& table);

// The error naming the first caption or notes text too long for the
// format, or success.
IoError CheckFits(const CaptionTable& table);

// The file's bytes; empty when CheckFits fails (a valid file never is).
Bytes Serialise(const CaptionTable& table);
// Writes through a temporary file. A caption or notes text too long for the
// format never keeps the other entries from being saved: in its place the
// file keeps the text it held for that gene before (or an empty one), and
// the error names each text that was left out.
IoError Write(const std::filesystem::path& path, const CaptionTable& table);

}  // namespace CaptionFile
}  // namespace tessaly
