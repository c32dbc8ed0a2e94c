#include "genome/GenomeRecovery.h"

#include <system_error>

#include "app/FileIO.h"
#include "genome/CaptionFile.h"
#include "genome/GenomeFile.h"

namespace tessaly {

namespace fs = std::filesystem;

namespace {
constexpr std::uintmax_t MaxOriginBytes = 4096;
}

GenomeRecovery::GenomeRecovery(fs::path directory) : directory_(std::move(directory)) {}

bool GenomeRecovery::Write(const Genome& genome, const CaptionTable& captions, const std::string& originPath) const {
  // The old genome goes first: a copy cut short by a failure is never taken
  // for a whole one.
  if (RemoveFileIfPresent(CopyPath())) return false;
  if (!WriteCompanions(captions, originPath)) return false;
  return GenomeFile::Write(PathText(CopyPath()), genome).written;
}

bool GenomeRecovery::WriteCompanions(const CaptionTable& captions, const std::string& originPath) const {
  std::error_code error;
  fs::create_directories(directory_, error);
  if (error) return false;
  // A caption too long for the file leaves that one text out and says so;
  // the copy is still worth having.
  (void)CaptionFile::Write(directory_ / "recovered.gno", captions);
  return !WriteFileAtomically(directory_ / "recovered.origin", Bytes(originPath.begin(), originPath.end()));
}

std::optional<GenomeRecovery::Pending> GenomeRecovery::Find() const {
  std::error_code error;
  if (!fs::is_regular_file(CopyPath(), error)) return std::nullopt;
  const ReadResult origin = ReadWholeFile(directory_ / "recovered.origin", MaxOriginBytes);
  Pending pending{PathText(CopyPath()), std::string(origin.bytes.begin(), origin.bytes.end())};
  if (!pending.originPath.empty()) {
    std::error_code originError;
    std::error_code copyError;
    const auto saved = fs::last_write_time(PathFromText(pending.originPath), originError);
    const auto copied = fs::last_write_time(CopyPath(), copyError);
    if (!originError && !copyError && saved >= copied) return std::nullopt;
  }
  return pending;
}

void GenomeRecovery::Remove() const {
  (void)RemoveFileIfPresent(CopyPath());
  (void)RemoveFileIfPresent(directory_ / "recovered.gno");
  (void)RemoveFileIfPresent(directory_ / "recovered.origin");
}

}  // namespace tessaly
