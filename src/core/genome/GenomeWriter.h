#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "genes/brain/SVRule.h"

namespace tessaly {

class Gene;

// Builds a genome image from genes: the writing half of the byte
// primitives. It writes into an image of its own, so serialising never
// touches the genome it reads from. Bytes past the image are counted, never
// written.
class GenomeWriter {
 public:
  static constexpr int ImageSize = 20001;
  using Image = std::array<std::uint8_t, ImageSize>;

  void AppendByte(std::uint8_t value) {
    if (length_ < ImageSize) [[likely]] {
      image_[static_cast<std::size_t>(length_++)] = value;
      return;
    }
    ++bytesPastImage_;
  }
  void AppendBytes(const std::uint8_t* values, std::size_t count);
  void AppendText(const std::string& text);
  void AppendByteRun(const SVRule& rule);
  void WriteGeneHeader(const Gene& gene);
  // The gene's header, then its payload.
  void WriteGene(const Gene& gene);

  const Image& image() const { return image_; }
  // Bytes written into the image.
  int Length() const { return length_; }
  // Bytes asked for, including those that did not fit.
  int BytesNeeded() const { return length_ + bytesPastImage_; }
  bool Fits() const { return bytesPastImage_ == 0; }

 private:
  Image image_{};
  int length_ = 0;
  int bytesPastImage_ = 0;
};

}  // namespace tessaly
