#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/FileIO.h"

namespace tessaly {

class CaptionTable;

namespace native {
class FileLock;
}

// What brings an unsaved genome back after the editor did not end cleanly:
// the genome's image, its captions and notes (as a caption file) and the
// path of the file it belongs to (empty for a genome never saved). All
// three are kept in one file, so a copy is whole or not there at all.
struct RecoveryCopy {
  std::string originPath;
  Bytes genome;
  Bytes captions;
  // The copy was made while the genome was being saved to its own file: a
  // file newer than the copy is then that save's, not another program's.
  bool savingToOrigin = false;

  // The caption file's bytes for the table; a text too long for the format
  // is cut to the longest it allows.
  static Bytes CaptionBytes(const CaptionTable& captions);

  std::size_t EncodedSize() const;
  // Writes EncodedSize() bytes.
  void EncodeInto(std::uint8_t* out) const;
  Bytes Encode() const;
  // The copy, or nothing when the bytes are not a whole copy.
  static std::optional<RecoveryCopy> Decode(const std::uint8_t* data, std::size_t size);
  // The checksum a copy's bytes end with, of the bytes before it.
  static std::uint32_t Checksum(const std::uint8_t* data, std::size_t size);
};

// The folder of recovery copies, readable by the user alone. Every running
// editor has a slot of its own in it: its copy ("NAME.copy"), a lock
// ("NAME.lock") that it holds while it runs, and the record of the
// temporary file it is writing anywhere ("NAME.temporary"). A copy whose
// lock nobody holds belongs to a run that did not end cleanly and waits to
// be offered; the temporary file such a run left is removed.
class GenomeRecovery {
 public:
  explicit GenomeRecovery(std::filesystem::path directory);
  ~GenomeRecovery();
  GenomeRecovery(const GenomeRecovery&) = delete;
  GenomeRecovery& operator=(const GenomeRecovery&) = delete;

  // Makes the folder if need be and takes a slot for this run.
  IoError Open();
  bool IsOpen() const;

  // Writes this run's copy in one step: on failure the previous one stays.
  IoError Write(const RecoveryCopy& copy) const;
  // Removes this run's copy.
  void Remove() const;
  // This run ends cleanly: its copy and its lock go.
  void Close();

  struct Waiting {
    std::string slot;
    RecoveryCopy copy;
    // The file the copy belongs to was written as late as the copy or
    // later (a save elsewhere, another editor): recovering it there would
    // undo that.
    bool originChanged = false;
  };
  // The copies of runs that ended without a clean quit, oldest first. Each
  // is held by this run (no other editor offers it meanwhile) until it is
  // forgotten or left. The temporary files those runs left go now.
  std::vector<Waiting> TakeWaiting();
  // A waiting copy was recovered or discarded: it goes.
  void Forget(const Waiting& waiting);
  // The waiting copies not forgotten stay for the next start.
  void LeaveWaiting();

  const std::filesystem::path& Directory() const { return directory_; }
  // This run's copy: its name in the folder, and its path.
  std::string CopyName() const { return slot_ + CopySuffix; }
  std::filesystem::path CopyPath() const { return directory_ / CopyName(); }

  static constexpr const char* CopySuffix = ".copy";
  static constexpr const char* LockSuffix = ".lock";
  static constexpr const char* TemporarySuffix = ".temporary";

 private:
  void RemoveSlot(const std::string& slot) const;
  // This run's temporary files are recorded in its slot no more.
  void StopRecording() const;
  void TakeInLegacyCopy() const;

  std::filesystem::path directory_;
  std::string slot_;
  std::unique_ptr<native::FileLock> lock_;
  std::map<std::string, std::unique_ptr<native::FileLock>> waitingLocks_;
};

}  // namespace tessaly
