/*
 * Checks the conversion between styled notes and RTF: ParseRtf turns a string into paragraphs of
 * runs, WriteRtf turns such a document back into RTF, and LooksLikeRtf tells RTF from plain text.
 * Expected documents are built with Doc and T and are mostly compared whole, so a change in how
 * runs are split or merged shows as a failure. The round-trip tests tie both directions together,
 * as what WriteRtf emits must read back as an equal document. The random test also applies
 * ExpectNormalForm to what the parser returns.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "captions/RichText.h"

namespace tessaly {

// Readable failure output.
void PrintTo(const RichTextDocument& document, std::ostream* os) {
  *os << "[";
  for (const RichTextParagraph& paragraph : document.paragraphs) {
    *os << "\n  para:";
    for (const RichTextRun& run : paragraph.runs) {
      *os << " {";
      for (const unsigned char c : run.text) {
        if (c >= 32 && c < 127) {
          *os << c;
        } else {
          *os << "\\x" << std::hex << int(c) << std::dec;
        }
      }
      *os << "|" << (run.bold ? "b" : "") << (run.italic ? "i" : "") << (run.underline ? "u" : "");
      if (!run.fontFace.empty()) *os << " face=" << run.fontFace;
      if (run.halfPoints != 0) *os << " hp=" << run.halfPoints;
      // The flag decides, not the value, because 0 is a real colour, black. The stream goes back
      // to decimal for the sizes printed later.
      if (run.hasColour) *os << " colour=" << std::hex << run.colour << std::dec;
      *os << "}";
    }
  }
  *os << "\n]";
}

namespace {

// A run: its text, flags from "biu", and optionally face, size and colour.
RichTextRun T(std::string text, std::string_view flags = "", std::string face = "", int halfPoints = 0,
              std::optional<std::uint32_t> colour = std::nullopt) {
  RichTextRun run;
  run.text = std::move(text);
  run.bold = flags.find('b') != std::string_view::npos;
  run.italic = flags.find('i') != std::string_view::npos;
  run.underline = flags.find('u') != std::string_view::npos;
  run.fontFace = std::move(face);
  run.halfPoints = halfPoints;
  if (colour) {
    run.colour = *colour;
    run.hasColour = true;
  }
  return run;
}

RichTextDocument Doc(std::vector<std::vector<RichTextRun>> paragraphs) {
  RichTextDocument document;
  for (auto& runs : paragraphs) document.paragraphs.push_back(RichTextParagraph{std::move(runs)});
  return document;
}

// The normal form ParseRtf promises: runs have text and neighbours differ.
void ExpectNormalForm(const RichTextDocument& document) {
  for (const RichTextParagraph& paragraph : document.paragraphs) {
    for (std::size_t i = 0; i < paragraph.runs.size(); ++i) {
      const RichTextRun& run = paragraph.runs[i];
      EXPECT_FALSE(run.text.empty());
      if (!run.hasColour) {
        EXPECT_EQ(run.colour, 0u);
      }
      if (i > 0) {
        // With the texts made equal, the comparison is left with the formats alone; if these
        // match, the two runs should have been merged.
        RichTextRun previous = paragraph.runs[i - 1];
        previous.text = run.text;
        EXPECT_FALSE(previous == run) << "neighbouring runs share a format";
      }
    }
  }
}

TEST(RichTextRoundTrip, WrittenDocumentsReadBackUnchanged) {
  // One paragraph is to hold all 256 byte values, line feed and carriage return included. A raw
  // line break in RTF source is not text, so WriteRtf must escape these two for the paragraph to
  // come back whole.
  const std::string allBytes = [] {
    std::string s;
    for (int b = 0; b < 256; ++b) s += static_cast<char>(b);
    return s;
  }();
  struct Case {
    const char* what;
    RichTextDocument document;
  };
  // Several rows aim at output that is easily misread. Without a delimiter, "42 apples" after a
  // size of 20 would turn \fs20 into \fs2042. A bare semicolon in a face name would end its font
  // table entry. The default font named outright must stay a separate run from text with no face.
  const Case cases[] = {
      {"no paragraph", Doc({})},
      {"one empty paragraph", Doc({{}})},
      {"plain text", Doc({{T("Hello, world.")}})},
      {"every flag", Doc({{T("b", "b"), T("i", "i"), T("u", "u"), T("all", "biu"), T("none")}})},
      {"faces, sizes and colours",
       Doc({{T("Arial 12", "", "Arial", 24), T("Times", "", "Times New Roman"), T("red", "", "", 0, 0xFF0000),
             T("black", "", "", 0, 0x000000), T("again red", "b", "Arial", 0, 0xFF0000), T("blue small", "", "", 8, 0x0000FF)}})},
      {"default font named explicitly", Doc({{T("named", "", "MS Sans Serif"), T("default")}})},
      {"awkward face names", Doc({{T("x", "", "Odd;Name"), T("y", "", "{Br\\ace}"), T("z", "", "Caf\xE9")}})},
      {"every byte in text", Doc({{T(allBytes)}})},
      {"rtf-looking text", Doc({{T("{\\rtf1 not a group} \\par \\'41 \\u65")}})},
      {"spaces and digits after formatting", Doc({{T("  two spaces", "b"), T("42 apples", "", "", 20)}})},
      {"empty paragraphs around text", Doc({{}, {T("middle")}, {}, {}})},
      {"several paragraphs", Doc({{T("one")}, {T("two", "i"), T(" and a half")}, {T("three", "u", "Courier", 18, 0x102030)}})},
  };
  for (const Case& c : cases) {
    const std::string rtf = WriteRtf(c.document);
    EXPECT_TRUE(LooksLikeRtf(rtf)) << c.what;
    // The loop variable is unsigned; as a signed char, a byte such as 0xE9 would be negative and
    // pass the check.
    for (const unsigned char byte : rtf) ASSERT_LT(byte, 128) << c.what << ": the RTF itself is plain ASCII";
    EXPECT_EQ(ParseRtf(rtf), c.document) << c.what << "\n" << rtf;
  }
}

TEST(RichTextParse, NotesWrittenByTheOldRichTextBox) {
  const std::string rtf =
      "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f1\\froman\\fcharset2 "
      "Symbol;}{\\f2\\fswiss\\fprq2 Arial;}}\r\n"
      "{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;}\r\n"
      "\\deflang2057\\pard\\plain\\f0\\fs17 Plain \\plain\\f2\\fs17\\b bold\\plain\\f0\\fs17\\cf1  red\\par\r\n"
      "\\plain\\f0\\fs17 Second line\\par\r\n}\r\n";
  // Font 0 is the default by \deff0, so its face comes back empty, while \f2 gives Arial. \cf1
  // picks the second colour entry, as they count from 0. Of the two blanks after \cf1 the first
  // ends the control word and the second is text. The last \par closes the second line and opens
  // no third.
  const RichTextDocument expected = Doc({
      {T("Plain ", "", "", 17), T("bold", "b", "Arial", 17), T(" red", "", "", 17, 0xFF0000)},
      {T("Second line", "", "", 17)},
  });
  EXPECT_EQ(ParseRtf(rtf), expected);
  // A NUL after the document, as the box leaves it, changes nothing.
  EXPECT_EQ(ParseRtf(rtf + std::string(1, '\0')), expected);
}

TEST(RichTextParse, FormattingFollowsGroupsAndSwitches) {
  struct Case {
    const char* rtf;
    RichTextDocument expected;
  };
  // A closing brace restores the format in force at its opening: after {\i c} the text is bold
  // only, and after the outer group it is plain again. A size of zero or less leaves the run
  // without one, so both pieces merge into "zeronegative".
  const Case cases[] = {
      {"{\\rtf1 a{\\b b{\\i c}d}e}", Doc({{T("a"), T("b", "b"), T("c", "bi"), T("d", "b"), T("e")}})},
      {"{\\rtf1 \\b on\\b0 off\\i on\\i0 off}", Doc({{T("on", "b"), T("off"), T("on", "i"), T("off")}})},
      {"{\\rtf1 \\ul u\\ulnone n\\uldb d\\ul0 z}", Doc({{T("u", "u"), T("n"), T("d", "u"), T("z")}})},
      {"{\\rtf1 \\b\\i\\ul\\fs30 x\\plain y}", Doc({{T("x", "biu", "", 30), T("y")}})},
      {"{\\rtf1 \\fs0 zero\\fs-4 negative}", Doc({{T("zeronegative")}})},
      // Runs of the same format merge, even across groups.
      {"{\\rtf1 {\\b a}{\\b b}\\b c}", Doc({{T("abc", "b")}})},
      // \pard resets paragraph properties only.
      {"{\\rtf1 \\b a\\par\\pard b}", Doc({{T("a", "b")}, {T("b", "b")}})},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseRtf(c.rtf), c.expected) << c.rtf;
}

TEST(RichTextParse, FontAndColourTables) {
  struct Case {
    const char* rtf;
    RichTextDocument expected;
  };
  // Without \deff, font 0 is the default, so \f0 yields an empty face. A number missing from the
  // table does the same, which is why d and a merge. Black through \cf2 still counts as a colour,
  // unlike \cf0 in that row. In the last row 999, -5 and 256 become 255, 0 and 255, hence
  // 0xFF00FF.
  const Case cases[] = {
      // Entries without their own groups, and a font number not in the table.
      {"{\\rtf1{\\fonttbl\\f0 Arial;\\f1\\fnil Times;}\\f1 t\\f7 d\\f0 a}", Doc({{T("t", "", "Times"), T("da")}})},
      // \deff picks which font is the default one.
      {"{\\rtf1\\deff1{\\fonttbl{\\f0 Arial;}{\\f1 Times;}}\\f0 a\\f1 t}", Doc({{T("a", "", "Arial"), T("t")}})},
      // Alternative names and panose groups inside an entry are skipped; escapes are part of the name.
      {"{\\rtf1{\\fonttbl{\\f3{\\*\\panose 020b}Caf\\'e9{\\*\\falt Cafe};}}\\f3 x}", Doc({{T("x", "", "Caf\xE9")}})},
      // The first colour entry is empty (automatic); an index past the table has no colour.
      {"{\\rtf1{\\colortbl;\\red1\\green2\\blue3;\\red0\\green0\\blue0;}\\cf1 a\\cf2 b\\cf0 c\\cf9 d}",
       Doc({{T("a", "", "", 0, 0x010203), T("b", "", "", 0, 0), T("cd")}})},
      // Components are clamped to a byte.
      {"{\\rtf1{\\colortbl;\\red999\\green-5\\blue256;}\\cf1 x}", Doc({{T("x", "", "", 0, 0xFF00FF)}})},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseRtf(c.rtf), c.expected) << c.rtf;
}

TEST(RichTextParse, EscapesAndUnicode) {
  struct Case {
    const char* rtf;
    std::string text;
  };
  const Case cases[] = {
      {"{\\rtf1 caf\\'e9 \\'E9}", "caf\xE9 \xE9"},
      {"{\\rtf1 \\\\ \\{ \\} \\~ \\_ soft\\-hyphen}", "\\ { } \xA0 - softhyphen"},
      {"{\\rtf1 a\\tab b\\emdash\\endash\\lquote\\rquote\\ldblquote\\rdblquote\\bullet}",
       "a\tb\x97\x96\x91\x92\x93\x94\x95"},
      // A character Windows-1252 has: its byte, the fallback skipped.
      {"{\\rtf1 \\u8364?5 \\u233e}", "\x80" "5 \xE9"},
      // A character it lacks: the fallback stands for it.
      {"{\\rtf1 \\u1078?x \\u-3913 y}", "?x y"},
      {"{\\rtf1 \\uc0\\u1078 x}", "?x"},
      {"{\\rtf1 \\uc2\\u8212--x \\uc1{\\uc3\\u233 abc}d\\u233\\'e9e}", "\x97x \xE9" "d\xE9" "e"},
      // The fallback ends with its group.
      {"{\\rtf1 {\\uc5\\u233}abc}", "\xE9" "abc"},
      // Bytes the decoder keeps as themselves.
      {"{\\rtf1 \\u129?\\u157?}", "\x81\x9D"},
      // Line breaks in the source are not text; literal tabs are.
      {"{\\rtf1 a\r\nb\tc}", "ab\tc"},
  };
  for (const Case& c : cases) {
    const RichTextDocument document = ParseRtf(c.rtf);
    ASSERT_EQ(document.paragraphs.size(), 1u) << c.rtf;
    std::string text;
    for (const RichTextRun& run : document.paragraphs[0].runs) text += run.text;
    EXPECT_EQ(text, c.text) << c.rtf;
  }
}

TEST(RichTextParse, UnknownAndIgnorableGroupsAreSkipped) {
  struct Case {
    const char* rtf;
    std::string text;
  };
  // \* marks a group to be skipped when its word is unknown; \stylesheet, \info and \pict are
  // skipped without it. \bin5 takes the five bytes }}\{x as data, so the brace after them closes
  // the picture and b is text again.
  const Case cases[] = {
      {"{\\rtf1 a{\\*\\unknown hidden {nested} too}b}", "ab"},
      {"{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}a}", "a"},
      {"{\\rtf1 a{\\pict\\wmetafile8 0123abcd}b}", "ab"},
      // Binary data may hold braces and backslashes.
      {"{\\rtf1 a{\\pict\\bin5 }}\\{x}b}", "ab"},
      {"{\\rtf1 a{\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt link}}b}", "alinkb"},
      // Unknown control words are ignored, their text is kept.
      {"{\\rtf1 \\frobnicate42 a\\q b}", "ab"},
  };
  for (const Case& c : cases) {
    const RichTextDocument document = ParseRtf(c.rtf);
    std::string text;
    for (const RichTextParagraph& paragraph : document.paragraphs) {
      for (const RichTextRun& run : paragraph.runs) text += run.text;
    }
    EXPECT_EQ(text, c.text) << c.rtf;
  }
}

TEST(RichTextParse, ParagraphsEndAtParAndTheDocumentsEnd) {
  struct Case {
    const char* rtf;
    RichTextDocument expected;
  };
  // \par ends a paragraph and does not start one, so a final \par adds nothing, while a second one
  // leaves an empty paragraph. \line and a backslash before a line break end a paragraph too. A
  // hex escape without two hex digits loses only its \' and keeps what follows as text.
  const Case cases[] = {
      {"{\\rtf1}", Doc({})},
      {"{\\rtf1 a\\par}", Doc({{T("a")}})},
      {"{\\rtf1 a\\par\\par}", Doc({{T("a")}, {}})},
      {"{\\rtf1 a\\line b\\par c}", Doc({{T("a")}, {T("b")}, {T("c")}})},
      {"{\\rtf1 a\\\r\nb}", Doc({{T("a")}, {T("b")}})},
      // Unbalanced or truncated input keeps what it holds.
      {"{\\rtf1 no end", Doc({{T("no end")}})},
      {"{\\rtf1 a}after", Doc({{T("a")}})},
      {"{\\rtf1 a}}}", Doc({{T("a")}})},
      {"{\\rtf1 a\\", Doc({{T("a")}})},
      {"{\\rtf1 a\\'", Doc({{T("a")}})},
      {"{\\rtf1 a\\'4", Doc({{T("a4")}})},
      {"{\\rtf1 a\\'zzb", Doc({{T("azzb")}})},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseRtf(c.rtf), c.expected) << c.rtf;
}

TEST(RichTextParse, PlainTextIsItsOwnText) {
  struct Case {
    std::string text;
    RichTextDocument expected;
  };
  // Here a line break separates paragraphs, so a trailing one does leave an empty paragraph,
  // unlike a final \par. CR LF counts as one break: "a\r\n" gives two paragraphs, and "\n\n" gives
  // three.
  const Case cases[] = {
      {"", Doc({})},
      {"<no annotation>", Doc({{T("<no annotation>")}})},
      {"a\r\nb\nc\rd", Doc({{T("a")}, {T("b")}, {T("c")}, {T("d")}})},
      {"a\r\n", Doc({{T("a")}, {}})},
      {"\n\n", Doc({{}, {}, {}})},
      {"{\\rt almost", Doc({{T("{\\rt almost")}})},
      {" {\\rtf1 leading blank}", Doc({{T(" {\\rtf1 leading blank}")}})},
      {"caf\xE9\tx", Doc({{T("caf\xE9\tx")}})},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(LooksLikeRtf(c.text)) << c.text;
    const RichTextDocument document = ParseRtf(c.text);
    EXPECT_EQ(document, c.expected) << c.text;
    // Since "a\par" reads as one paragraph, WriteRtf has to emit a further paragraph end when the
    // last paragraph is empty.
    EXPECT_EQ(ParseRtf(WriteRtf(document)), document) << c.text;
  }
}

TEST(RichTextRobustness, RandomInputNeverFailsAndReadsBackStable) {
  // Fragments that exercise the parser's states, mixed with random bytes.
  const std::vector<std::string> fragments = {
      "{",        "}",       "\\",        "\\b",       "\\b0 ",   "\\i",       "\\ul",       "\\ulnone",
      "\\plain",  "\\par",   "\\line",    "\\f1 ",     "\\fs24 ", "\\cf2 ",    "\\'e9",      "\\'",
      "\\'z",     "\\u8364", "\\u-1 ",    "\\uc0",     "\\uc3 ",  "\\*",       "\\fonttbl",  "\\colortbl",
      "\\red9",   ";",       "\\bin3 ",   "\\bin99999", "\\deff1", "\\pict",   "\\stylesheet", "text ",
      "\\~",      "\\-",     "\\{",       "\\}",       "\r\n",    "\\f",       "\\fs-99999999999999999999",
  };
  std::mt19937 random(7919);
  for (int round = 0; round < 2000; ++round) {
    // Two rounds in three start with the RTF opening; the rest mostly exercise the plain text
    // path.
    std::string input = round % 3 == 0 ? "" : "{\\rtf1";
    const int pieces = static_cast<int>(random() % 60);
    for (int i = 0; i < pieces; ++i) {
      if (random() % 4 == 0) {
        input += static_cast<char>(random() % 256);
      } else {
        input += fragments[random() % fragments.size()];
      }
    }
    const RichTextDocument document = ParseRtf(input);
    // The input need not survive unchanged, but the document made from it must: one parse gives
    // the normal form, and writing and parsing that must not alter it.
    ExpectNormalForm(document);
    const std::string rtf = WriteRtf(document);
    ASSERT_EQ(ParseRtf(rtf), document) << "input: " << input << "\nwritten: " << rtf;
  }
}

TEST(RichTextRobustness, DeepNestingAndLongTextStayCheap) {
  // A parser that called itself for each brace would need 200,000 nested calls here and could
  // exhaust the stack.
  const std::string deep = "{\\rtf1" + std::string(200000, '{') + "\\b deep" + std::string(200000, '}') + "}";
  EXPECT_EQ(ParseRtf(deep), Doc({{T("deep", "b")}}));

  // The longest notes a caption file holds, as one run.
  const std::string longText(65535, 'x');
  EXPECT_EQ(ParseRtf("{\\rtf1 " + longText + "}"), Doc({{T(longText)}}));
}

// What counts is the five characters {\rtf at the very start, in lower case. No version digit is
// needed, and the first four alone are not enough.
TEST(LooksLikeRtf, OnlyTheRtfOpeningCounts) {
  EXPECT_TRUE(LooksLikeRtf("{\\rtf1\\ansi}"));
  EXPECT_TRUE(LooksLikeRtf("{\\rtf"));
  EXPECT_FALSE(LooksLikeRtf("{\\RTF1"));
  EXPECT_FALSE(LooksLikeRtf("{\\rt"));
  EXPECT_FALSE(LooksLikeRtf(""));
}

}  // namespace
}  // namespace tessaly
