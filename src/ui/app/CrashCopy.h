#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace tessaly {

// The last image of a genome with unsaved changes, written to the recovery
// copy's place when the program dies of a fatal signal (a crash, or being
// terminated). The image is prepared beforehand, so the handler only opens,
// writes and renames a file: nothing that is unsafe in a signal handler.
// Where the system has no such signals nothing is installed.
namespace CrashCopy {

// Installs the handlers; the image goes to `path` (through a temporary file
// beside it), after which the signal takes its usual course.
void Install(const std::filesystem::path& path);
// The image to write from now on (at most one genome image long).
void Update(const std::uint8_t* bytes, std::size_t size);
// Nothing to write: no unsaved changes.
void Clear();
// The image that would be written now (empty when none).
std::vector<std::uint8_t> Pending();

}  // namespace CrashCopy

}  // namespace tessaly
