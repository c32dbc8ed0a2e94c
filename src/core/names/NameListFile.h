#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "app/DamagedFile.h"
#include "app/FileIO.h"
#include "names/ListRow.h"

namespace tessaly {

class UserPrompts;

// The name-list file layout shared by the chemical, pose and macro lists:
// N ListStrings of the first column, then N of the second. A ListString is
// a 16-bit little-endian length and that many bytes.
struct NameListContents {
  std::vector<std::string> first;   // the entries read, at most N
  std::vector<std::string> second;  // the entries read, at most N
  IoError error;                    // set when the file ended early or could not be read
};

// The longest text a ListString can hold.
inline constexpr std::size_t MaxListStringLength = 0xFFFF;

// Parses up to `entries` entries of each column from the bytes; whatever
// was read before a short or damaged entry is kept. Bytes after the last
// entry are ignored.
NameListContents ParseNameList(const std::uint8_t* data, std::size_t size, int entries);
NameListContents ReadNameListFile(const std::filesystem::path& path, int entries);

// Texts longer than MaxListStringLength cannot be represented; the
// serialiser writes only their first MaxListStringLength bytes, and
// WriteNameListFile refuses them without touching the file.
Bytes SerialiseNameList(const std::vector<std::string>& first, const std::vector<std::string>& second);
IoError WriteNameListFile(const std::filesystem::path& path, const std::vector<std::string>& first,
                          const std::vector<std::string>& second);

// Where a list file is written: the existing file whose name equals
// `readName` ignoring case, so that it is replaced rather than duplicated
// under another spelling, or `writeName` in the directory when there is none.
std::filesystem::path NameListWritePath(const std::filesystem::path& directory, const std::string& readName,
                                        const std::string& writeName);

// Reads a name as a number: blanks, tabs and line feeds are ignored; a sign,
// digits, a decimal point, an exponent or a "&H"/"&O" radix prefix are read
// from the start until a character cannot continue the number; a text that
// does not start with a number reads as 0.
double ReadNameAsNumber(const std::string& name);

// A chemical (or pose) slot is free when its name reads as a number above 0.
bool IsFreeChemicalSlot(const std::string& name);

// One list file of the program directory and the texts of its messages.
struct NameListFiles {
  const char* readName;          // looked up ignoring case
  const char* writeName;         // the spelling a new file is created with
  const char* defaultName;       // the shipped defaults, or nullptr
  const char* missingWarning;    // shown when the file is missing
  const char* readErrorText;     // leading text of a read error
  const char* saveErrorText;     // leading text of a save error
  const char* resetErrorText;    // leading text of a failed reset
};

// How a load of a list file ended.
enum class ListLoad { Loaded, Missing, Failed };

// Reads the list file into the two columns (entries beyond the file keep
// their values); a missing file shows the warning, a damaged one the read
// error, and what was read stays.
ListLoad LoadNameList(const std::filesystem::path& appDirectory, const NameListFiles& files,
                      std::span<std::string> first, std::span<std::string> second, UserPrompts& prompts);

// How a save of a list file ended.
enum class ListSave { Written, KeptDamagedFile, Failed };

// Writes the two columns; a failure shows the save error.
// After a failed load the columns hold only what was read before the damage
// and substitutes for the rest, so writing them would throw the rest of the
// file away: unless the user has changed the list since (`changed`), nothing
// is written and the file stays as it is (KeptDamagedFile). Once the list has
// changed, the damaged file is first copied beside itself (DamagedCopyPath);
// if that copy cannot be made, nothing is written and the save fails.
ListSave SaveNameList(const std::filesystem::path& appDirectory, const NameListFiles& files,
                      std::span<const std::string> first, std::span<const std::string> second, bool lastLoadFailed,
                      bool changed, UserPrompts& prompts);

// SaveNameList for a list object's own flags: once the list is written it
// counts as loaded and unchanged. False only when the save failed.
bool SaveListAndSettle(const std::filesystem::path& appDirectory, const NameListFiles& files,
                       std::span<const std::string> first, std::span<const std::string> second, bool& loadFailed,
                       bool& changed, UserPrompts& prompts);

// Replaces the list file with the shipped defaults in one step, so a failed
// copy leaves the old file; a failure shows the reset error.
void ResetNameListFile(const std::filesystem::path& appDirectory, const NameListFiles& files, UserPrompts& prompts);

// Rows numbered 0..count-1 (the number with its leading blank), name and description.
std::vector<ListRow> NumberedRows(std::span<const std::string> names, std::span<const std::string> descriptions,
                                  int count);

}  // namespace tessaly
