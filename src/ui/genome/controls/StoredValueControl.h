#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tessaly {

// The one value interface of the shared controls: a control shows the value
// stored in a gene member and gives back the value to store. Editor windows
// bind members to such controls, so filling a window and taking its values
// come from the same table.
class StoredValueControl {
 public:
  virtual ~StoredValueControl() = default;

  // Shows a member's value.
  virtual void SetStoredValue(int value) = 0;
  // The value to store into the member.
  virtual int StoredValue() const = 0;
};

// The same for an array member of bytes.
class StoredBytesControl {
 public:
  virtual ~StoredBytesControl() = default;

  virtual void SetStoredBytes(const std::uint8_t* values, std::size_t count) = 0;
  virtual void StoredBytes(std::uint8_t* values, std::size_t count) const = 0;
};

// The same for a text member (raw Windows-1252 bytes).
class StoredTextControl {
 public:
  virtual ~StoredTextControl() = default;

  virtual void SetStoredText(const std::string& text) = 0;
  virtual std::string StoredText() const = 0;
};

}  // namespace tessaly
