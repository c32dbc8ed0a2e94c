#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tessaly {

// The last recovery copy of a genome with unsaved changes, written to the
// recovery folder when the program dies of a fatal signal (a crash, or being
// terminated). The copy is prepared beforehand, so the handler only creates,
// writes and renames a file: nothing that is unsafe in a signal handler.
// Where the system has no such signals nothing is installed.
namespace CrashCopy {

// Installs the handlers; the copy goes to `name` in `directory` (through a
// temporary file beside it created anew), after which the signal takes its
// usual course. The folder must be the user's alone (0700); it is opened
// now, so a folder put in its place later is not written to. False when
// nothing was installed.
bool Install(const std::filesystem::path& directory, const std::string& name);
// The copy to write from now on: `size` bytes that `fill` writes. A signal
// arriving meanwhile writes the previous copy whole.
void Update(std::size_t size, const std::function<void(std::uint8_t*)>& fill);
// Nothing to write: no unsaved changes.
void Clear();
// The copy that would be written now (empty when none).
std::vector<std::uint8_t> Pending();

}  // namespace CrashCopy

}  // namespace tessaly
