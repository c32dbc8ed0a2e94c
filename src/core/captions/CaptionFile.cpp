#include "captions/CaptionFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <tuple>
#include <utility>

#include "app/NativeFile.h"
#include "captions/CaptionTable.h"

namespace tessaly::CaptionFile {

namespace {

constexpr int CountValueType = 2;

// The bytes of a caption file, from memory or straight from the file.
class MemorySource {
 public:
  MemorySource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  bool Take(void* out, std::size_t count) {
    if (size_ - pos_ < count) return false;
    if (count > 0) std::memcpy(out, data_ + pos_, count);
    pos_ += count;
    return true;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// Reads the file in blocks; a text is copied from the block into its string,
// so a large file is never held whole next to the table it fills.
class FileSource {
 public:
  IoError Open(const std::filesystem::path& path) { return file_.Open(path); }
  // The error a read failed with, if any.
  const IoError& Error() const { return error_; }

  bool Take(void* out, std::size_t count) {
    auto* to = static_cast<std::uint8_t*>(out);
    while (count > 0) {
      if (pos_ == filled_ && !Fill()) return false;
      const std::size_t part = std::min(count, filled_ - pos_);
      std::memcpy(to, buffer_.data() + pos_, part);
      pos_ += part;
      to += part;
      count -= part;
    }
    return true;
  }

 private:
  bool Fill() {
    if (error_) return false;
    pos_ = 0;
    filled_ = file_.Read(buffer_.data(), buffer_.size(), error_);
    return filled_ > 0;
  }

  native::InputFile file_;
  IoError error_;
  std::array<std::uint8_t, 65536> buffer_{};
  std::size_t pos_ = 0;
  std::size_t filled_ = 0;
};

template <class Source>
class Reader {
 public:
  explicit Reader(Source& source) : source_(source) {}

  bool Int16(std::int16_t& value) {
    std::uint16_t raw = 0;
    if (!UInt16(raw)) return false;
    value = static_cast<std::int16_t>(raw);
    return true;
  }

  bool UInt16(std::uint16_t& value) {
    std::uint8_t bytes[2];
    if (!source_.Take(bytes, 2)) return false;
    value = static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
    return true;
  }

  // A text preceded by its 16-bit length.
  bool Text(std::string& text) {
    std::uint16_t length = 0;
    if (!UInt16(length)) return false;
    text.resize(length);
    if (!source_.Take(text.data(), length)) {
      text.clear();
      return false;
    }
    return true;
  }

 private:
  Source& source_;
};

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

template <class Source>
IoError ParseFrom(Source& source, CaptionTable& table) {
  Reader<Source> in(source);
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

  table.Clear();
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

}  // namespace

IoError Parse(const std::uint8_t* data, std::size_t size, CaptionTable& table) {
  MemorySource source(data, size);
  return ParseFrom(source, table);
}

// Only the bytes of the 501 entries are read: anything after them is ignored.
IoError Read(const std::filesystem::path& path, CaptionTable& table) {
  FileSource source;
  if (IoError error = source.Open(path)) return error;
  IoError error = ParseFrom(source, table);
  // A failed read says why better than the short file it looks like.
  if (error && source.Error()) return source.Error();
  return error;
}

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
  if (CheckFits(table)) return {};
  Bytes out;
  out.reserve(4 + CaptionTable::Capacity * 10);
  PutInt16(out, CountValueType);
  PutInt16(out, table.Count());
  const CaptionTable::Entry empty;
  for (int i = 0; i < CaptionTable::Capacity; ++i) {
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
  if (Read(path, previous)) previous.Clear();
  CaptionTable fitting = table;
  std::string leftOut;
  for (int i = 0; i < fitting.Count(); ++i) {
    CaptionTable::Entry& e = fitting.At(i);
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
  return IoError{EFBIG, "Longer than " + std::to_string(MaxTextLength) + " bytes and not saved: " + leftOut +
                            ". The file keeps what it held for them before; everything else was saved"};
}

}  // namespace tessaly::CaptionFile
