#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessaly {

// The part of RTF that gene notes use: paragraphs of runs with bold,
// italic, underline, font face, size and colour.
struct RichTextRun {
  std::string text;  // Windows-1252 bytes
  bool bold = false;
  bool italic = false;
  bool underline = false;
  std::string fontFace;   // empty: the default font
  int halfPoints = 0;     // font size in half points; 0: the default size
  std::uint32_t colour = 0;  // 0xRRGGBB
  bool hasColour = false;
};

struct RichTextParagraph {
  std::vector<RichTextRun> runs;
};

struct RichTextDocument {
  std::vector<RichTextParagraph> paragraphs;
};

// Reads RTF into the model; unknown groups are skipped, malformed input
// never fails (what cannot be understood is dropped). A text that is not
// RTF at all becomes its own plain text, one paragraph per line.
RichTextDocument ParseRtf(const std::string& rtf);

// Writes the model as RTF.
std::string WriteRtf(const RichTextDocument& document);

// True when the text starts like an RTF document ("{\rtf").
bool LooksLikeRtf(const std::string& text);

}  // namespace tessaly
