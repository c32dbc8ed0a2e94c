/*
 * Reads and writes list files made of two columns of length-prefixed strings, and picks the file
 * that a load, save or reset works on. No count or marker separates the columns, so a reader is
 * told the number of entries and takes the whole first column before the second. LoadNameList
 * keeps what it read even when the file ends early; its caller remembers that failure and passes
 * it to SaveListAndSettle, which then holds back from overwriting the file until the list has
 * changed. Low-level functions return errors as IoError values, and the load, save and reset
 * functions show them to the user.
 */
#include "names/NameListFile.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <limits>
#include <new>
#include <system_error>

#include "app/Formatting.h"
#include "app/NativeFile.h"
#include "app/UserPrompts.h"

namespace tessaly {

namespace fs = std::filesystem;

namespace {

constexpr const char* ShortFileText = "Input past end of file";

// Moves offset only on success, so after a false result it still points at the entry that failed.
// The caller must keep offset at or below size, or the unsigned subtractions wrap.
bool ReadListString(const std::uint8_t* data, std::size_t size, std::size_t& offset, std::string& text) {
  if (size - offset < 2) return false;
  // Low byte first: the bytes 05 01 mean 5 + 1 * 256 = 261.
  const std::size_t length = static_cast<std::size_t>(data[offset]) | (static_cast<std::size_t>(data[offset + 1]) << 8);
  if (size - offset - 2 < length) return false;
  text.assign(reinterpret_cast<const char*>(data + offset + 2), length);
  offset += 2 + length;
  return true;
}

void AppendListString(Bytes& bytes, const std::string& text) {
  // The cut keeps the stored length equal to the bytes that follow it. A text of 70000 bytes
  // becomes FF FF and its first 65535 bytes; an uncut length would not fit in two bytes and would
  // shift every later entry.
  const std::size_t length = std::min(text.size(), MaxListStringLength);
  bytes.push_back(static_cast<std::uint8_t>(length & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>(length >> 8));
  bytes.insert(bytes.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
}

// Reads ListStrings from a file one after another, through a buffer, so
// that no more of the file is read than its entries take.
class ListStringReader {
 public:
  explicit ListStringReader(native::InputFile& file) : file_(file) {}

  // False when the file ends inside the entry or a read fails (`error` is
  // then set).
  bool Next(std::string& text) {
    std::uint8_t header[2];
    if (!Take(header, sizeof header)) return false;
    // The length comes straight from the file but cannot exceed 65535, which bounds the
    // allocation. If Take then fails, text holds a partial entry that the caller has to drop.
    text.resize(static_cast<std::size_t>(header[0]) | (static_cast<std::size_t>(header[1]) << 8));
    return Take(text.data(), text.size());
  }

  IoError error;

 private:
  // Copies across as many buffer refills as the entry needs. A size of 0 succeeds without reading,
  // so an empty text may be the very last entry of a file.
  bool Take(void* out, std::size_t size) {
    auto* next = static_cast<std::uint8_t*>(out);
    while (size > 0) {
      if (start_ == end_) {
        start_ = 0;
        end_ = file_.Read(buffer_, sizeof buffer_, error);
        // Reached both at the end of the file and on a failed read; only `error` tells them apart.
        if (end_ == 0) return false;
      }
      const std::size_t n = std::min(size, end_ - start_);
      std::copy_n(buffer_ + start_, n, next);
      start_ += n;
      next += n;
      size -= n;
    }
    return true;
  }

  native::InputFile& file_;
  std::uint8_t buffer_[16384];
  std::size_t start_ = 0;
  std::size_t end_ = 0;
};


// Meant for the code left by an exists() call that answered false. A clear code then means a plain
// absent file, while others, such as a refused permission, mean the file may well be there.
bool IsNotFound(const std::error_code& error) {
  return !error || error == std::errc::no_such_file_or_directory || error == std::errc::not_a_directory;
}

}  // namespace

NameListContents ParseNameList(const std::uint8_t* data, std::size_t size, int entries) {
  NameListContents contents;
  if (entries <= 0) return contents;
  // Null data is handled as an empty file, which ends in the short-file error below.
  if (data == nullptr) size = 0;
  std::size_t offset = 0;
  // The column order has to match SerialiseNameList.
  for (std::vector<std::string>* column : {&contents.first, &contents.second}) {
    for (int i = 0; i < entries; ++i) {
      std::string text;
      if (!ReadListString(data, size, offset, text)) {
        contents.error = IoError::Damaged(ShortFileText);
        return contents;
      }
      column->push_back(std::move(text));
    }
  }
  return contents;
}

NameListContents ReadNameListFile(const fs::path& path, int entries) {
  NameListContents contents;
  native::InputFile file;
  if ((contents.error = file.Open(path))) return contents;
  ListStringReader in(file);
  try {
    for (std::vector<std::string>* column : {&contents.first, &contents.second}) {
      for (int i = 0; i < entries; ++i) {
        std::string text;
        if (!in.Next(text)) {
          // A real read error takes precedence; without one the file simply ended too soon.
          contents.error = in.error ? in.error : IoError::Damaged(ShortFileText);
          return contents;
        }
        column->push_back(std::move(text));
      }
    }
  } catch (const std::bad_alloc&) {
    // Entries stored before memory ran out stay in contents, just as with a short file.
    contents.error = IoError{ENOMEM, "Not enough memory to read the list"};
  }
  return contents;
}

Bytes SerialiseNameList(const std::vector<std::string>& first, const std::vector<std::string>& second) {
  Bytes bytes;
  for (const std::vector<std::string>* column : {&first, &second}) {
    // The second column is found only by counting through the first, so `first` must have exactly
    // as many entries as the reader will ask for.
    for (const std::string& text : *column) AppendListString(bytes, text);
  }
  return bytes;
}

IoError WriteNameListFile(const fs::path& path, const std::vector<std::string>& first,
                          const std::vector<std::string>& second) {
  // Both columns are checked in full before anything is written. The number in the message is the
  // position within its column, counted from 0.
  for (const std::vector<std::string>* column : {&first, &second}) {
    for (std::size_t i = 0; i < column->size(); ++i) {
      if ((*column)[i].size() > MaxListStringLength) {
        // 5 is the number of "Invalid procedure call or argument".
        return IoError{5, "Entry" + WithLeadingBlank(static_cast<long long>(i)) + " is longer than" +
                              WithLeadingBlank(static_cast<long long>(MaxListStringLength)) +
                              " characters and cannot be saved"};
      }
    }
  }
  return WriteFileAtomically(path, SerialiseNameList(first, second));
}

fs::path NameListWritePath(const fs::path& directory, const std::string& readName, const std::string& writeName) {
  const fs::path existing = FindIgnoringCase(directory, readName);
  std::error_code error;
  if (fs::exists(existing, error)) return existing;
  return directory / PathFromText(writeName);
}

double ReadNameAsNumber(const std::string& name) {
  std::string text;
  text.reserve(name.size());
  for (char c : name) {
    // Blanks are dropped inside the text as well, so "1 2" reads as 12.
    if (c != ' ' && c != '\t' && c != '\n') text.push_back(c);
  }
  const std::size_t size = text.size();
  std::size_t i = 0;

  // "&H" hexadecimal and "&O" octal forms.
  if (size >= 2 && text[0] == '&') {
    const char radixLetter = text[1];
    int radix = 0;
    if (radixLetter == 'H' || radixLetter == 'h') radix = 16;
    if (radixLetter == 'O' || radixLetter == 'o') radix = 8;
    if (radix == 0) return 0.0;
    double value = 0.0;
    for (i = 2; i < size; ++i) {
      const char c = text[i];
      int digit = -1;
      if (IsDecimalDigit(c)) digit = c - '0';
      if (radix == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
      if (radix == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
      // Stops at the first character that is no digit of the radix: "&H1F" gives 1 * 16 + 15 = 31,
      // while "&O18" gives 1 because 8 is not octal.
      if (digit < 0 || digit >= radix) break;
      value = value * radix + digit;
    }
    return value;
  }

  // Sign, digits, decimal point and digits, exponent.
  bool negative = false;
  if (i < size && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  const std::size_t mantissaStart = i;
  std::size_t integerDigits = 0;
  while (i < size && IsDecimalDigit(text[i])) {
    ++i;
    ++integerDigits;
  }
  std::size_t fractionDigits = 0;
  if (i < size && text[i] == '.') {
    ++i;
    while (i < size && IsDecimalDigit(text[i])) {
      ++i;
      ++fractionDigits;
    }
  }
  if (integerDigits + fractionDigits == 0) return 0.0;
  const std::size_t mantissaEnd = i;

  // An exponent letter (E, or D for double precision) counts only when
  // digits follow it.
  long long exponent = 0;
  if (i < size && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    // Looks ahead with its own index, so a letter without digits after it leaves the mantissa
    // alone: "5 eggs" reads as 5.
    std::size_t j = i + 1;
    bool negativeExponent = false;
    if (j < size && (text[j] == '+' || text[j] == '-')) {
      negativeExponent = text[j] == '-';
      ++j;
    }
    if (j < size && IsDecimalDigit(text[j])) {
      while (j < size && IsDecimalDigit(text[j])) {
        // Further digits are skipped once the exponent reaches nine digits. That is already far
        // outside the range of a double, and it keeps the sum from overflowing.
        if (exponent < 100000000) exponent = exponent * 10 + (text[j] - '0');
        ++j;
      }
      if (negativeExponent) exponent = -exponent;
      i = j;
    }
  }

  // from_chars wants "E" as the exponent letter and no leading plus sign.
  std::string number(text, mantissaStart, mantissaEnd - mantissaStart);
  // The scientific format demands an exponent, so one is added even when the name had none: "12.5"
  // is converted as "12.5e0".
  number += 'e';
  number += std::to_string(exponent);
  double value = 0.0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value,
                                            std::chars_format::scientific);
  (void)end;
  if (error == std::errc::result_out_of_range) {
    // Too large or too small for a double: work out which from the position
    // of the first significant digit.
    long long magnitude = exponent;
    // Each integer digit from the first significant one on adds 1, and each zero between the point
    // and that digit takes 1 away. "12e400" gives 402 and becomes infinity; "0.001e-400" gives
    // -402 and becomes 0.
    bool seenSignificant = false;
    for (std::size_t k = mantissaStart; k < mantissaEnd; ++k) {
      const char c = text[k];
      if (c == '.') continue;
      const bool inInteger = k < mantissaStart + integerDigits;
      if (!seenSignificant && c != '0') {
        seenSignificant = true;
        if (!inInteger) break;
      }
      if (seenSignificant && inInteger) ++magnitude;
      if (!seenSignificant && !inInteger) --magnitude;
    }
    value = magnitude > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (error != std::errc()) {
    value = 0.0;
  }
  // A negated zero still compares equal to 0.0, so callers that test for 0 are not affected.
  return negative ? -value : value;
}

// "12" is free; "Benzene", "0" and an empty name are not.
bool IsFreeChemicalSlot(const std::string& name) { return ReadNameAsNumber(name) > 0.0; }

ListLoad LoadNameList(const std::filesystem::path& appDirectory, const NameListFiles& files,
                      std::span<std::string> first, std::span<std::string> second, UserPrompts& prompts) {
  const std::filesystem::path path = FindIgnoringCase(appDirectory, files.readName);
  std::error_code existsError;
  // Only a file known to be absent counts as missing. Any other failure of exists() goes on as a
  // read error, so that LoadFailed is set and a later save does not treat the file as gone.
  if (!std::filesystem::exists(path, existsError) && IsNotFound(existsError)) {
    prompts.ShowWarning(files.missingWarning);
    return ListLoad::Missing;
  }
  const NameListContents contents =
      existsError ? NameListContents{{}, {}, IoError::FromErrorCode(existsError)}
                  : ReadNameListFile(path, static_cast<int>(first.size()));
  // Copied before the error is looked at, so the entries ahead of the damage reach the table. The
  // smaller of the two sizes keeps the copy inside the caller's span.
  std::copy_n(contents.first.begin(), std::min(contents.first.size(), first.size()), first.begin());
  std::copy_n(contents.second.begin(), std::min(contents.second.size(), second.size()), second.begin());
  if (!contents.error) return ListLoad::Loaded;
  prompts.ShowRunError(contents.error.number, contents.error.description, files.readErrorText);
  return ListLoad::Failed;
}

ListSave SaveNameList(const std::filesystem::path& appDirectory, const NameListFiles& files,
                      std::span<const std::string> first, std::span<const std::string> second, bool lastLoadFailed,
                      bool changed, UserPrompts& prompts) {
  if (lastLoadFailed && !changed) return ListSave::KeptDamagedFile;
  const std::filesystem::path path = NameListWritePath(appDirectory, files.readName, files.writeName);
  IoError error;
  if (lastLoadFailed) {
    // The copy has to be made before the write, which replaces this same path.
    error = KeepDamagedCopy(path).error;
    if (error) error.description = "The damaged list could not be kept beside it: " + error.description;
  }
  // Skipped when the damaged file could not be copied, as writing would then destroy the only one.
  if (!error) error = WriteNameListFile(path, {first.begin(), first.end()}, {second.begin(), second.end()});
  if (error) {
    prompts.ShowRunError(error.number, error.description, files.saveErrorText);
    return ListSave::Failed;
  }
  return ListSave::Written;
}

bool SaveListAndSettle(const std::filesystem::path& appDirectory, const NameListFiles& files,
                       std::span<const std::string> first, std::span<const std::string> second, bool& loadFailed,
                       bool& changed, UserPrompts& prompts) {
  switch (SaveNameList(appDirectory, files, first, second, loadFailed, changed, prompts)) {
    case ListSave::Failed:
      return false;
    case ListSave::KeptDamagedFile:
      // Both flags stay as they are, so the next save is held back in the same way until the user
      // edits the list.
      return true;
    case ListSave::Written:
      break;
  }
  // The file now matches the table. If loadFailed stayed set, the next save after an edit would
  // treat this good file as damaged.
  loadFailed = false;
  changed = false;
  return true;
}

void ResetNameListFile(const std::filesystem::path& appDirectory, const NameListFiles& files, UserPrompts& prompts) {
  // Looked up before the copy: afterwards the search could find the new file instead of the old
  // spelling.
  const fs::path previous = FindIgnoringCase(appDirectory, files.readName);
  const fs::path target = appDirectory / files.readName;
  const IoError error = CopyFileAtomically(FindIgnoringCase(appDirectory, files.defaultName), target);
  if (error) {
    prompts.ShowRunError(error.number, error.description, files.resetErrorText);
    return;
  }
  // The defaults now stand under the name's own spelling; a file of another
  // spelling was the old list. Where the file system ignores case both names
  // are one file, which the copy replaced but left spelled as before: it
  // takes the name's own spelling.
  std::error_code ignored;
  if (previous == target) return;
  // True when both spellings lead to one file, in which case removing `previous` would delete the
  // fresh defaults.
  if (fs::equivalent(previous, target, ignored)) {
    // Through a second name: a rename that changes only the case is a no-op
    // on some systems.
    fs::path respelled = previous;
    respelled += ".respell";
    fs::rename(previous, respelled, ignored);
    if (!ignored) fs::rename(respelled, target, ignored);
  } else {
    // Here the old spelling is a separate file. Left in place, it would be a second match for
    // later lookups that ignore case.
    fs::remove(previous, ignored);
  }
}

// Both spans must hold at least `count` entries, and count must not be negative; neither is
// checked.
std::vector<ListRow> NumberedRows(std::span<const std::string> names, std::span<const std::string> descriptions,
                                  int count) {
  std::vector<ListRow> rows;
  rows.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const auto slot = static_cast<std::size_t>(i);
    rows.push_back({WithLeadingBlank(i), names[slot], descriptions[slot]});
  }
  return rows;
}

}  // namespace tessaly
