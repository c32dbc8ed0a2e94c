/*
 * Converts a caption table to and from a file with a fixed number of entry slots and 16-bit
 * numbers stored low byte first. Read loads a bounded head of the file and hands it to Parse,
 * which steps a bounds-checked Reader through the header and the slots. Write goes the other way
 * through Serialise, which needs every text to fit its 16-bit length. When CheckFits finds one
 * that does not, Write substitutes the text the file already held for that gene, so one oversized
 * note does not keep the rest from being saved.
 */
#include "genome/CaptionFile.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <tuple>
#include <utility>

#include "genome/CaptionTable.h"

namespace tessaly::CaptionFile {

namespace {

constexpr int CountValueType = 2;

// A cursor over bytes it does not own, so the buffer must outlive it. Each read returns false when
// too few bytes are left.
class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool Int16(std::int16_t& value) {
    std::uint16_t raw = 0;
    if (!UInt16(raw)) return false;
    // Reinterprets the same 16 bits as signed, so the bytes FF FF give -1.
    value = static_cast<std::int16_t>(raw);
    return true;
  }

  bool UInt16(std::uint16_t& value) {
    // Compares against what is left instead of adding to pos_. As pos_ never passes size_, the
    // subtraction cannot wrap.
    if (size_ - pos_ < 2) return false;
    value = static_cast<std::uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
    pos_ += 2;
    return true;
  }

  // A text preceded by its 16-bit length.
  bool Text(std::string& text) {
    std::uint16_t length = 0;
    if (!UInt16(length)) return false;
    // The length has already been consumed when this fails, so the reader cannot be used to retry
    // the text; Parse stops at the first failure.
    if (size_ - pos_ < length) return false;
    text.assign(reinterpret_cast<const char*>(data_ + pos_), length);
    pos_ += length;
    return true;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// Keeps only the low 16 bits, low byte first: 258 is written as 02 01. PutText relies on CheckFits
// having run, as a longer text would get a wrong length.
void PutInt16(Bytes& out, int value) {
  const auto raw = static_cast<std::uint16_t>(value);
  out.push_back(static_cast<std::uint8_t>(raw & 0xFF));
  out.push_back(static_cast<std::uint8_t>(raw >> 8));
}

void PutText(Bytes& out, const std::string& text) {
  PutInt16(out, static_cast<int>(text.size()));
  out.insert(out.end(), text.begin(), text.end());
}

std::string KeyText(const CaptionTable::Entry& e) {
  return std::to_string(e.type) + "/" + std::to_string(e.subtype) + "/" + std::to_string(e.id);
}

// Longest meaningful file: the header and 501 entries with the longest
// caption and notes a 16-bit length allows. Anything after that is ignored.
constexpr std::uintmax_t LongestFile =
    4 + static_cast<std::uintmax_t>(CaptionTable::Capacity) * (10 + 2 * static_cast<std::uintmax_t>(MaxTextLength));

}  // namespace

IoError Parse(const std::uint8_t* data, std::size_t size, CaptionTable& table) {
  Reader in(data, size);
  std::int16_t valueType = 0;
  std::int16_t count = 0;
  if (!in.Int16(valueType) || !in.Int16(count)) {
    return IoError::Damaged("The caption file ends before its entry count");
  }
  // A file that does not hold a 16-bit count, or whose count does not fit
  // the table, is not one of ours: leave the table as it was.
  if (valueType != CountValueType) {
    return IoError::Damaged("Not a caption file: the entry count has value type " + std::to_string(valueType) +
                            " instead of 2");
  }
  if (count < 0 || count > CaptionTable::Capacity) {
    return IoError::Damaged("The caption file's entry count " + std::to_string(count) + " is outside 0.." +
                            std::to_string(CaptionTable::Capacity));
  }

  // The old contents go only once the header has been accepted; from here on a failure leaves a
  // partly filled table.
  table.Clear();
  // Reads all the slots whatever the count says, so a file cut off in its unused entries is
  // reported too. With a count of 10, ending inside entry 4 keeps 4 entries, and ending inside
  // entry 20 keeps all 10.
  for (int i = 0; i < CaptionTable::Capacity; ++i) {
    CaptionTable::Entry entry;
    if (!in.Int16(entry.type) || !in.Int16(entry.subtype) || !in.Int16(entry.id) || !in.Text(entry.caption) ||
        !in.Text(entry.notes)) {
      // Keep the whole entries read so far, and count only those in use.
      table.SetCount(std::min<int>(count, i));
      return IoError::Damaged("The caption file is damaged or too short: it ends inside entry " +
                              std::to_string(i) + " of " + std::to_string(CaptionTable::Capacity));
    }
    // Entries from the count on are unused: the table keeps them empty.
    if (i < count) table.At(i) = std::move(entry);
  }
  table.SetCount(count);
  return {};
}

IoError Read(const std::filesystem::path& path, CaptionTable& table) {
  // Only the first LongestFile bytes can mean anything.
  const ReadResult file = ReadFileHead(path, LongestFile);
  // Parse has not run yet, so a file that cannot be read leaves the table untouched.
  if (file.error) return file.error;
  return Parse(file.bytes.data(), file.bytes.size(), table);
}

// Reports the first text in use that is over the limit, checking each caption before its notes; an
// empty error means that everything fits.
IoError CheckFits(const CaptionTable& table) {
  for (int i = 0; i < table.Count(); ++i) {
    const CaptionTable::Entry& e = table.At(i);
    if (e.caption.size() > MaxTextLength) {
      return IoError{EFBIG, "The caption of gene " + KeyText(e) + " is longer than " +
                                std::to_string(MaxTextLength) + " bytes"};
    }
    if (e.notes.size() > MaxTextLength) {
      return IoError{EFBIG, "The notes of gene " + KeyText(e) + " are longer than " + std::to_string(MaxTextLength) +
                                " bytes"};
    }
  }
  return {};
}

Bytes Serialise(const CaptionTable& table) {
  // An empty result means that some text does not fit. A valid file is never empty, as it has at
  // least its header.
  if (CheckFits(table)) return {};
  Bytes out;
  // The 10 bytes are an entry's fixed part: three key numbers and two text lengths of 2 bytes
  // each. Texts come on top, so the buffer may still grow.
  out.reserve(4 + CaptionTable::Capacity * 10);
  PutInt16(out, CountValueType);
  PutInt16(out, table.Count());
  const CaptionTable::Entry empty;
  for (int i = 0; i < CaptionTable::Capacity; ++i) {
    // Slots past the count are written as blank entries, because Parse expects every slot to be
    // present.
    const CaptionTable::Entry& e = i < table.Count() ? table.At(i) : empty;
    PutInt16(out, e.type);
    PutInt16(out, e.subtype);
    PutInt16(out, e.id);
    PutText(out, e.caption);
    PutText(out, e.notes);
  }
  return out;
}

IoError Write(const std::filesystem::path& path, const CaptionTable& table) {
  if (!CheckFits(table)) return WriteFileAtomically(path, Serialise(table));

  // What the file held before stands in for every text that does not fit.
  CaptionTable previous;
  // Parse may leave some entries behind when it fails; they are dropped, so only a file that was
  // read whole supplies replacements.
  if (Read(path, previous)) previous.Clear();
  // The replacements go into a copy, so the caller's table keeps the long texts.
  CaptionTable fitting = table;
  std::string leftOut;
  for (int i = 0; i < fitting.Count(); ++i) {
    CaptionTable::Entry& e = fitting.At(i);
    // Entries are matched by key, not by position, as they may have moved since the last save.
    // Without a match the previous texts are null and an oversized text becomes empty.
    const int before = previous.Find(e.type, e.subtype, e.id);
    for (auto [text, previousText, what] :
         {std::tuple{&e.caption, before >= 0 ? &previous.At(before).caption : nullptr, "caption"},
          std::tuple{&e.notes, before >= 0 ? &previous.At(before).notes : nullptr, "notes"}}) {
      if (text->size() <= MaxTextLength) continue;
      if (!leftOut.empty()) leftOut += "; ";
      leftOut += std::string("the ") + what + " of gene " + KeyText(e) + " (" + std::to_string(text->size()) + " bytes)";
      *text = previousText != nullptr && previousText->size() <= MaxTextLength ? *previousText : std::string();
    }
  }
  if (IoError error = WriteFileAtomically(path, Serialise(fitting))) return error;
  // An error is returned although the file has been written, so that the caller can tell the user
  // which texts were left out.
  return IoError{EFBIG, "Longer than " + std::to_string(MaxTextLength) + " bytes and not saved: " + leftOut +
                            ". The file keeps what it held for them before; everything else was saved"};
}

}  // namespace tessaly::CaptionFile
