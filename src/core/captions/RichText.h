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

  bool operator==(const RichTextRun&) const = default;
};

struct RichTextParagraph {
  std::vector<RichTextRun> runs;

  bool operator==(const RichTextParagraph&) const = default;
};

struct RichTextDocument {
  std::vector<RichTextParagraph> paragraphs;

  bool operator==(const RichTextDocument&) const = default;
};

// Reads RTF into the model; unknown groups are skipped, malformed input
// never fails (what cannot be understood is dropped). A text that is not
// RTF at all becomes its own plain text, one paragraph per line (CR+LF, LF
// or CR); the empty text has no paragraph.
//
// The result is in a normal form: every run has text, neighbouring runs of
// a paragraph differ in format, the default font is the empty face, a run
// without colour has colour 0, and a document ends with a paragraph that
// has runs unless an empty paragraph was ended explicitly.
RichTextDocument ParseRtf(const std::string& rtf);

// Writes the model as RTF. For a document in the normal form above,
// ParseRtf(WriteRtf(document)) == document.
std::string WriteRtf(const RichTextDocument& document);

// True when the text starts like an RTF document ("{\rtf").
bool LooksLikeRtf(const std::string& text);

}  // namespace tessaly
