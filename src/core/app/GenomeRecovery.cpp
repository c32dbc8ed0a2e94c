/*
 * Turns an unsaved genome into a checksummed run of bytes and back, and keeps such copies in a
 * folder where a held file lock marks each slot as in use. Open must succeed before Write stores
 * anything; it settles the slot name on which the paths of the copy, the lock and the temporary
 * record are built. TakeWaiting scans the folder, locks the slots whose owners are gone and
 * decodes their copies, keeping those locks in a map until Forget deletes a slot or LeaveWaiting
 * lets go. Close deletes this run's slot, while destruction alone leaves the copy to be found
 * later.
 */
#include "app/GenomeRecovery.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>

#include "app/NativeFile.h"
#include "captions/CaptionFile.h"
#include "captions/CaptionTable.h"
#include "genome/Genome.h"

namespace tessaly {

namespace fs = std::filesystem;

namespace {

// A copy's file: the mark, a 32-bit little-endian word of flags (1: made
// while saving to its origin), then the origin, the genome and the
// captions, each as a 32-bit length and its bytes, then a checksum of
// everything before it.
constexpr char Mark[8] = {'T', 's', 'y', 'C', 'o', 'p', 'y', '1'};
// The one flag bit in use; Decode refuses a copy with another bit set.
constexpr std::uint32_t SavingToOrigin = 1;
constexpr std::size_t MaxOriginBytes = 4096;
// The longest caption file: 501 entries of two texts of 65535 bytes.
constexpr std::size_t MaxCaptionBytes = 4 + 501 * (10 + 2 * CaptionFile::MaxTextLength);
// The 20 is the flags word (4), three part lengths (3 x 4) and the checksum (4).
constexpr std::uintmax_t MaxCopyBytes = sizeof Mark + 20 + MaxOriginBytes + Genome::ImageSize + MaxCaptionBytes;

// Shifting, not copying memory, fixes the byte order on any machine: 0x01020304 is written as 04
// 03 02 01. Returns the position after the word.
std::uint8_t* Put32(std::uint8_t* out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) *out++ = static_cast<std::uint8_t>(value >> (8 * i));
  return out;
}

// An empty part is just its zero length; the copy is skipped because the data pointer of an empty
// container may be null.
std::uint8_t* PutPart(std::uint8_t* out, const std::uint8_t* data, std::size_t size) {
  out = Put32(out, static_cast<std::uint32_t>(size));
  if (size > 0) std::memcpy(out, data, size);
  return out + size;
}

// Moves `next` only on success. The cast comes before the shift so that a high byte of 0x80 or
// more is not shifted into the sign bit of an int.
bool Get32(const std::uint8_t*& next, const std::uint8_t* end, std::uint32_t& value) {
  if (end - next < 4) return false;
  value = 0;
  for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(next[i]) << (8 * i);
  next += 4;
  return true;
}

// The length is checked against both the limit and the bytes left before anything is allocated or
// read, so a damaged length cannot reach past `end`.
bool GetPart(const std::uint8_t*& next, const std::uint8_t* end, std::size_t most, Bytes& part) {
  std::uint32_t size = 0;
  if (!Get32(next, end, size) || size > most || static_cast<std::size_t>(end - next) < size) return false;
  part.assign(next, next + size);
  next += size;
  return true;
}

// The generator is seeded once per process. A name is 4 + 16 = 20 characters, which fits the
// buffer with its terminator.
std::string NewSlotName() {
  static std::mt19937_64 generator{std::random_device{}()};
  char name[24];
  std::snprintf(name, sizeof name, "run-%016llx", static_cast<unsigned long long>(generator()));
  return name;
}

// Strictly longer: a file named just ".copy" does not match, so no slot gets an empty name.
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

// The multiplication wraps modulo 2^32 by design, which unsigned arithmetic guarantees. It reveals
// accidental damage and proves nothing about who wrote the bytes.
std::uint32_t RecoveryCopy::Checksum(const std::uint8_t* data, std::size_t size) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  return hash;
}

Bytes RecoveryCopy::CaptionBytes(const CaptionTable& captions) {
  if (!CaptionFile::CheckFits(captions)) return CaptionFile::Serialise(captions);
  CaptionTable fitting = captions;
  for (int i = 0; i < fitting.Count(); ++i) {
    CaptionTable::Entry& entry = fitting.At(i);
    if (entry.caption.size() > CaptionFile::MaxTextLength) entry.caption.resize(CaptionFile::MaxTextLength);
    if (entry.notes.size() > CaptionFile::MaxTextLength) entry.notes.resize(CaptionFile::MaxTextLength);
  }
  return CaptionFile::Serialise(fitting);
}

// Must stay in step with EncodeInto, which does no bounds checks: mark 8, flags 4, lengths 12 and
// checksum 4 make 28 bytes before any content.
std::size_t RecoveryCopy::EncodedSize() const {
  return sizeof Mark + 4 + 3 * 4 + originPath.size() + genome.size() + captions.size() + 4;
}

void RecoveryCopy::EncodeInto(std::uint8_t* out) const {
  std::uint8_t* const start = out;
  std::memcpy(out, Mark, sizeof Mark);
  out += sizeof Mark;
  out = Put32(out, savingToOrigin ? SavingToOrigin : 0);
  out = PutPart(out, reinterpret_cast<const std::uint8_t*>(originPath.data()), originPath.size());
  out = PutPart(out, genome.data(), genome.size());
  out = PutPart(out, captions.data(), captions.size());
  Put32(out, Checksum(start, static_cast<std::size_t>(out - start)));
}

Bytes RecoveryCopy::Encode() const {
  Bytes bytes(EncodedSize());
  EncodeInto(bytes.data());
  return bytes;
}

// The checksum is verified before any field is parsed. The parts are then read only up to
// `checked`, so none can run into the checksum.
std::optional<RecoveryCopy> RecoveryCopy::Decode(const std::uint8_t* data, std::size_t size) {
  if (size < sizeof Mark + 4 || std::memcmp(data, Mark, sizeof Mark) != 0) return std::nullopt;
  const std::uint8_t* const checked = data + size - 4;
  // A cursor of its own, because Get32 advances the pointer it is given and `checked` must stay
  // the end of the parts.
  const std::uint8_t* sum = checked;
  std::uint32_t stored = 0;
  if (!Get32(sum, data + size, stored) || stored != Checksum(data, size - 4)) return std::nullopt;
  RecoveryCopy copy;
  Bytes origin;
  const std::uint8_t* next = data + sizeof Mark;
  std::uint32_t flags = 0;
  if (!Get32(next, checked, flags) || (flags & ~SavingToOrigin) != 0) return std::nullopt;
  copy.savingToOrigin = (flags & SavingToOrigin) != 0;
  // The parts must end exactly at the checksum; leftover bytes make the copy invalid too.
  if (!GetPart(next, checked, MaxOriginBytes, origin) || !GetPart(next, checked, Genome::ImageSize, copy.genome) ||
      !GetPart(next, checked, MaxCaptionBytes, copy.captions) || next != checked) {
    return std::nullopt;
  }
  copy.originPath.assign(origin.begin(), origin.end());
  return copy;
}

GenomeRecovery::GenomeRecovery(fs::path directory) : directory_(std::move(directory)) {}

GenomeRecovery::~GenomeRecovery() { StopRecording(); }

void GenomeRecovery::StopRecording() const {
  // The record path is shared by the whole process, so it is cleared only while it still names
  // this slot.
  if (IsOpen() && native::TemporaryRecord() == directory_ / (slot_ + TemporarySuffix)) {
    native::RecordTemporariesIn({});
  }
}

bool GenomeRecovery::IsOpen() const { return lock_ != nullptr; }

IoError GenomeRecovery::Open() {
  if (IsOpen()) return {};
  if (IoError error = native::CreatePrivateDirectory(directory_)) return error;
  // A fresh name: one that no other run holds or has left anything under.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string slot = NewSlotName();
    // Asks about the name itself without following links, so even a dangling link counts as taken.
    const auto taken = [&](const char* suffix) {
      std::error_code ignored;
      return fs::exists(fs::symlink_status(directory_ / (slot + suffix), ignored));
    };
    if (taken(CopySuffix) || taken(LockSuffix) || taken(TemporarySuffix)) continue;
    auto lock = std::make_unique<native::FileLock>();
    bool held = false;
    if (IoError error = lock->TryLock(directory_ / (slot + LockSuffix), held)) return error;
    if (!held) continue;
    // Set only once the lock is held, so a failed Open leaves the object closed.
    slot_ = slot;
    lock_ = std::move(lock);
    native::RecordTemporariesIn(directory_ / (slot_ + TemporarySuffix));
    return {};
  }
  return IoError::FromErrno(EEXIST);
}

IoError GenomeRecovery::Write(const RecoveryCopy& copy) const {
  if (!IsOpen()) return IoError::FromErrno(ENOENT);
  return WritePrivateFileAtomically(CopyPath(), copy.Encode());
}

void GenomeRecovery::Remove() const {
  if (IsOpen()) (void)RemoveFileIfPresent(CopyPath());
}

// Each caller holds the slot's lock here, and the lock file goes last, so no other run can claim a
// slot that is half removed.
void GenomeRecovery::RemoveSlot(const std::string& slot) const {
  native::RemoveRecordedTemporary(directory_ / (slot + TemporarySuffix));
  (void)RemoveFileIfPresent(directory_ / (slot + CopySuffix));
  (void)RemoveFileIfPresent(directory_ / (slot + CopySuffix + ".crash"));
  (void)RemoveFileIfPresent(directory_ / (slot + LockSuffix));
}

// Waiting locks are dropped even if no slot was taken. StopRecording comes before the slot is
// cleared because it compares against the slot's name, and the lock is released only after the
// files are gone.
void GenomeRecovery::Close() {
  LeaveWaiting();
  if (!IsOpen()) return;
  StopRecording();
  RemoveSlot(slot_);
  lock_.reset();
  slot_.clear();
}

void GenomeRecovery::TakeInLegacyCopy() const {
  // Earlier versions kept one copy as three files: the genome, its captions
  // and its origin. It becomes a copy of an ended run, as old as it was.
  const fs::path genomePath = directory_ / "recovered.gen";
  const ReadResult genome = ReadWholeFile(genomePath, Genome::ImageSize);
  if (genome.error || genome.tooLong) return;
  RecoveryCopy copy;
  copy.genome = genome.bytes;
  const ReadResult captions = ReadWholeFile(directory_ / "recovered.gno", MaxCaptionBytes);
  if (!captions.error && !captions.tooLong) copy.captions = captions.bytes;
  const ReadResult origin = ReadWholeFile(directory_ / "recovered.origin", MaxOriginBytes);
  if (!origin.error && !origin.tooLong) copy.originPath.assign(origin.bytes.begin(), origin.bytes.end());
  const fs::path taken = directory_ / (NewSlotName() + CopySuffix);
  // On failure the three old files stay, so the next call can try again.
  if (WritePrivateFileAtomically(taken, copy.Encode())) return;
  std::error_code ignored;
  // Keeps the old time, on which both the sorting and the comparison with the origin file in
  // TakeWaiting depend.
  fs::last_write_time(taken, fs::last_write_time(genomePath, ignored), ignored);
  for (const char* name : {"recovered.gen", "recovered.gno", "recovered.origin", "recovery.lock"}) {
    (void)RemoveFileIfPresent(directory_ / name);
  }
}

std::vector<GenomeRecovery::Waiting> GenomeRecovery::TakeWaiting() {
  TakeInLegacyCopy();
  std::vector<Waiting> waiting;
  // Runs parallel to `waiting`: the same index holds that copy's time.
  std::vector<fs::file_time_type> written;
  std::vector<std::string> slots;
  std::vector<std::string> locks;
  std::error_code error;
  // Names are only collected here; slots are removed after the scan, so the folder does not change
  // under the iterator.
  for (fs::directory_iterator it(directory_, error), end; !error && it != end; it.increment(error)) {
    const std::string name = PathText(it->path().filename());
    if (EndsWith(name, CopySuffix)) slots.push_back(name.substr(0, name.size() - std::strlen(CopySuffix)));
    for (const char* suffix : {LockSuffix, TemporarySuffix}) {
      if (!EndsWith(name, suffix)) continue;
      std::string slot = name.substr(0, name.size() - std::strlen(suffix));
      if (std::find(locks.begin(), locks.end(), slot) == locks.end()) locks.push_back(std::move(slot));
    }
  }
  for (const std::string& slot : locks) {
    if (slot == slot_ || std::find(slots.begin(), slots.end(), slot) != slots.end()) continue;
    // A lock (or the record of a temporary file) left without a copy by a
    // run that ended: nothing to offer.
    native::FileLock lock;
    bool held = false;
    // TryLock creates a missing lock file, as when only a record was left; RemoveSlot takes that
    // away as well.
    if (!lock.TryLock(directory_ / (slot + LockSuffix), held) && held) RemoveSlot(slot);
  }
  for (const std::string& slot : slots) {
    // Slots held since an earlier call are not returned a second time.
    if (slot == slot_ || waitingLocks_.count(slot) != 0) continue;
    const fs::path lockPath = directory_ / (slot + LockSuffix);
    auto lock = std::make_unique<native::FileLock>();
    bool held = false;
    if (lock->TryLock(lockPath, held)) {
      // Not a lock file (a named pipe, a folder...): it was never read, and
      // a lock nobody can hold is no owner; a proper one takes its place.
      std::error_code ignored;
      fs::remove_all(lockPath, ignored);
      if (lock->TryLock(lockPath, held)) continue;
    }
    if (!held) continue;  // its editor is still running
    // Holding the lock shows that the run has ended, so its temporary file is removed even if the
    // copy turns out unreadable.
    native::RemoveRecordedTemporary(directory_ / (slot + TemporarySuffix));
    const fs::path copyPath = directory_ / (slot + CopySuffix);
    const ReadResult read = ReadWholeFile(copyPath, MaxCopyBytes);
    std::optional<RecoveryCopy> copy;
    if (!read.error && !read.tooLong) copy = RecoveryCopy::Decode(read.bytes.data(), read.bytes.size());
    if (!copy) continue;  // not a whole copy: left alone, never offered
    Waiting entry{slot, std::move(*copy), false};
    std::error_code copyError;
    const fs::file_time_type copied = fs::last_write_time(copyPath, copyError);
    if (!entry.copy.originPath.empty()) {
      std::error_code originError;
      const fs::file_time_type saved = fs::last_write_time(PathFromText(entry.copy.originPath), originError);
      // With a copy from 10:00, a file from 10:00 or 10:05 counts as changed and one from 9:55
      // does not. A missing file, or a time that cannot be read, counts as unchanged.
      entry.originChanged = !originError && !copyError && saved >= copied && !entry.copy.savingToOrigin;
    }
    waitingLocks_[slot] = std::move(lock);
    // Oldest first.
    auto at = std::upper_bound(written.begin(), written.end(), copied);
    // Copies of equal age keep the order they were found in. The index is taken from `at` before
    // the insertion into `written` invalidates it.
    waiting.insert(waiting.begin() + (at - written.begin()), std::move(entry));
    written.insert(at, copied);
  }
  return waiting;
}

// Does nothing for a slot this run does not hold, so a second call is harmless. The lock is erased
// after the files.
void GenomeRecovery::Forget(const Waiting& waiting) {
  const auto held = waitingLocks_.find(waiting.slot);
  if (held == waitingLocks_.end()) return;
  RemoveSlot(waiting.slot);
  waitingLocks_.erase(held);
}

// Destroying the locks releases them; the files stay on disk, so any run can claim the copies from
// now on.
void GenomeRecovery::LeaveWaiting() { waitingLocks_.clear(); }

}  // namespace tessaly
