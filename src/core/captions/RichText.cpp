/*
 * Converts gene notes between RTF text and a document of paragraphs and formatted runs. ParseRtf
 * sends text without the RTF signature to a line splitter and the rest to RtfParser, which walks
 * the bytes once, keeping a stack of group states and resolving font and colour numbers as each
 * character is emitted. The font and colour tables must therefore come before the text that uses
 * them. WriteRtf first collects the fonts and colours, then writes the tables, then the runs. Run
 * text is held as Windows-1252 bytes.
 */
#include "captions/RichText.h"

#include "app/Cp1252.h"
#include "app/Formatting.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <map>
#include <optional>
#include <string_view>

namespace tessaly {

namespace {

// The font the writer names as the default (number 0); a run in it reads
// back with the empty face.
constexpr const char* DefaultFontName = "MS Sans Serif";

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Destinations whose contents are not part of the notes' text.
bool IsSkippedDestination(std::string_view word) {
  // Names are matched whole. Skipping lasts until the group that holds the word closes, because
  // the destination is part of the group state.
  static constexpr std::string_view skipped[] = {
      "annotation", "atnauthor", "atnid",     "author",     "bkmkend",   "bkmkstart",         "colorschememapping",
      "comment",    "datastore", "doccomm",   "filetbl",    "fldinst",   "footer",            "footerf",
      "footerl",    "footerr",   "footnote",  "generator",  "header",    "headerf",           "headerl",
      "headerr",    "info",      "keywords",  "latentstyles", "listoverridetable", "listtable", "nonshppict",
      "object",     "objdata",   "operator",  "pgdsctbl",   "pict",      "private",           "revtbl",
      "rsidtbl",    "rxe",       "shp",       "shppict",    "stylesheet", "subject",          "tc",
      "themedata",  "title",     "txe",       "xe",         "xmlnstbl"};
  return std::find(std::begin(skipped), std::end(skipped), word) != std::end(skipped);
}

// The underline styles all collapse into one flag, so a wavy or double underline is written back
// as a plain one.
bool IsUnderlineOn(std::string_view word) {
  static constexpr std::string_view words[] = {"ul",       "uld",     "uldash",      "uldashd",    "uldashdd",
                                               "uldb",     "ulhwave", "ulldash",     "ulth",       "ulthd",
                                               "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave",
                                               "ulw",      "ulwave"};
  return std::find(std::begin(words), std::end(words), word) != std::end(words);
}

// Leaves out the text: Emit uses this to decide whether a character can join the last run.
bool SameFormat(const RichTextRun& a, const RichTextRun& b) {
  return a.bold == b.bold && a.italic == b.italic && a.underline == b.underline && a.fontFace == b.fontFace &&
         a.halfPoints == b.halfPoints && a.colour == b.colour && a.hasColour == b.hasColour;
}

// Holds the numbers as the control words give them; RunFormat turns them into a face and a colour
// when a character is emitted.
struct CharFormat {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int font = -1;  // font number; -1 is the default font
  int halfPoints = 0;
  int colour = 0;  // colour table index; 0 is the automatic colour
};

enum class Destination { Text, Skip, FontTable, ColourTable };

// Copied onto the stack at '{' and restored at '}', so whatever a group changes here ends with it.
struct GroupState {
  CharFormat format;
  Destination destination = Destination::Text;
  int unicodeSkip = 1;  // \ucN: characters of fallback after \uN
};

class RtfParser {
 public:
  // Keeps a reference, so the text must outlive the parser.
  explicit RtfParser(const std::string& rtf) : in_(rtf) {}

  RichTextDocument Parse() {
    while (pos_ < in_.size() && !finished_) Step();
    // Keeps text that no \par ended. After a final \par the paragraph is empty and is dropped, so
    // no extra blank line appears.
    if (!paragraph_.runs.empty()) document_.paragraphs.push_back(std::move(paragraph_));
    return std::move(document_);
  }

 private:
  // Each call consumes at least one byte, which is what lets the loop in Parse end.
  void Step() {
    const char c = in_[pos_];
    if (c == '{') {
      ++pos_;
      stack_.push_back(state_);
      groupStart_ = true;
      fallbackLeft_ = 0;
      return;
    }
    if (c == '}') {
      ++pos_;
      CloseGroup();
      return;
    }
    if (c == '\\') {
      ++pos_;
      Control();
      // Cleared after Control, because \* has to see whether it stands first in its group.
      groupStart_ = false;
      return;
    }
    ++pos_;
    // Bare line breaks are only layout in RTF. They leave groupStart_ alone, so \* still counts as
    // first after one.
    if (c == '\r' || c == '\n') return;
    groupStart_ = false;
    Plain(c);
  }

  void CloseGroup() {
    // A name that the brace ends without a ';' is still stored. This must run before the outer
    // state is restored.
    if (state_.destination == Destination::FontTable) EndFontEntry();
    fallbackLeft_ = 0;
    groupStart_ = false;
    if (stack_.empty()) {
      finished_ = true;  // more closing than opening braces
      return;
    }
    state_ = stack_.back();
    stack_.pop_back();
    // Anything after the document's closing brace is ignored.
    if (stack_.empty()) finished_ = true;  // the document's own group is closed
  }

  // An unescaped character.
  void Plain(char c) {
    switch (state_.destination) {
      case Destination::Text:
        // The cast matters where char is signed: bytes from 128 up would otherwise be negative and
        // be dropped as control characters.
        if (static_cast<unsigned char>(c) >= 32 || c == '\t') Emit(c);
        break;
      case Destination::FontTable:
        if (c == ';') {
          EndFontEntry();
        } else if (static_cast<unsigned char>(c) >= 32) {
          fontName_ += c;
          fontNamePending_ = true;
        }
        break;
      case Destination::ColourTable:
        if (c == ';') EndColourEntry();
        break;
      case Destination::Skip:
        break;
    }
  }

  // A character given by an escape: never a separator.
  void Literal(char c) {
    // Bypasses the separator test in Plain, so an escaped ';' becomes part of a font name instead
    // of ending it.
    if (state_.destination == Destination::Text) {
      Emit(c);
    } else if (state_.destination == Destination::FontTable) {
      fontName_ += c;
      fontNamePending_ = true;
    }
  }

  void Control() {
    if (pos_ >= in_.size()) return;
    const char c = in_[pos_];
    if (IsLetter(c)) {
      ControlWord();
      return;
    }
    ++pos_;
    switch (c) {
      case '\'': {
        // Both digits must be valid before the position moves past them: \'e9 gives 14 * 16 + 9 =
        // 233. Otherwise only the \' is consumed and what follows is read as ordinary text.
        const int high = pos_ < in_.size() ? HexValue(in_[pos_]) : -1;
        const int low = pos_ + 1 < in_.size() ? HexValue(in_[pos_ + 1]) : -1;
        if (high >= 0 && low >= 0) {
          pos_ += 2;
          Literal(static_cast<char>(high * 16 + low));
        }
        break;
      }
      case '\\':
      case '{':
      case '}':
        Literal(c);
        break;
      case '~':
        Literal(static_cast<char>(0xA0));
        break;
      case '_':
        Literal('-');
        break;
      case '*':
        // Marks a destination a reader may ignore. Word returns early while skipping, so the word
        // after \* is not looked at, even a known one.
        if (groupStart_) state_.destination = Destination::Skip;
        break;
      case '\r':
      case '\n':
        // A backslash before a line break acts like \par. With CR LF, the LF is then dropped by
        // Step, so only one paragraph ends.
        if (state_.destination == Destination::Text) EndParagraph();
        break;
      default:  // \- (optional hyphen) and unknown symbols
        // Puts out nothing, but uses up one character of a pending fallback.
        if (fallbackLeft_ > 0) --fallbackLeft_;
        break;
    }
  }

  void ControlWord() {
    const std::size_t start = pos_;
    while (pos_ < in_.size() && IsLetter(in_[pos_])) ++pos_;
    const std::string_view word(in_.data() + start, pos_ - start);

    bool hasParam = false;
    long long param = 0;
    // A minus belongs to the number only when a digit follows; otherwise it stays in the text.
    const bool negative = pos_ + 1 < in_.size() && in_[pos_] == '-' && IsDecimalDigit(in_[pos_ + 1]);
    if (negative) ++pos_;
    while (pos_ < in_.size() && IsDecimalDigit(in_[pos_])) {
      hasParam = true;
      // Further digits are consumed but no longer added, so the value cannot overflow before it is
      // clamped to the int range.
      if (param < 100000000000LL) param = param * 10 + (in_[pos_] - '0');
      ++pos_;
    }
    if (negative) param = -param;
    param = std::clamp<long long>(param, INT_MIN, INT_MAX);
    // One space ends the control word and is not text; a second space would be.
    if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;

    Word(word, hasParam, static_cast<int>(param));
  }

  void Word(std::string_view word, bool hasParam, int param) {
    // Comes before the skip test, since raw data in a skipped picture may contain braces that
    // would upset the group stack. The jump is capped at the end of the text.
    if (word == "bin") {
      // Binary data of `param` bytes follows.
      if (hasParam && param > 0) pos_ += std::min<std::size_t>(static_cast<std::size_t>(param), in_.size() - pos_);
      return;
    }
    if (state_.destination == Destination::Skip) return;
    if (word == "fonttbl") {
      state_.destination = Destination::FontTable;
      return;
    }
    if (word == "colortbl") {
      state_.destination = Destination::ColourTable;
      colourComponents_ = false;
      red_ = green_ = blue_ = 0;
      return;
    }
    // Tested before the table branches below, so such a group inside a font or colour table is
    // skipped too.
    if (IsSkippedDestination(word)) {
      state_.destination = Destination::Skip;
      return;
    }
    if (state_.destination == Destination::FontTable) {
      // A new number closes the entry before it. For {\f1\fnil Arial;} this sets number 1, \fnil
      // is ignored, and the ';' stores "Arial" under 1.
      if (word == "f") {
        EndFontEntry();
        fontNumber_ = param;
      }
      return;
    }
    if (state_.destination == Destination::ColourTable) {
      // The clamp keeps each component within its own byte when EndColourEntry shifts them
      // together.
      const int component = std::clamp(param, 0, 255);
      if (word == "red") red_ = component;
      if (word == "green") green_ = component;
      if (word == "blue") blue_ = component;
      // Tells an explicit black, \red0\green0\blue0, from an entry with no components, which is
      // the automatic colour.
      if (word == "red" || word == "green" || word == "blue") colourComponents_ = true;
      return;
    }
    TextWord(word, hasParam, param);
  }

  void TextWord(std::string_view word, bool hasParam, int param) {
    if (word == "u") {
      Unicode(param);
      return;
    }
    if (fallbackLeft_ > 0) {
      // A control word inside a \u fallback counts as one of its characters.
      --fallbackLeft_;
      return;
    }
    CharFormat& f = state_.format;
    // \b and \b1 switch bold on, \b0 switches it off; the same goes for italic and underline.
    const bool on = !hasParam || param != 0;
    // The document knows only paragraphs, so line, section and page breaks end one too.
    if (word == "par" || word == "line" || word == "sect" || word == "page") {
      EndParagraph();
    } else if (word == "deff") {
      defaultFont_ = param;
    } else if (word == "plain") {
      f = CharFormat{};
    } else if (word == "b") {
      f.bold = on;
    } else if (word == "i") {
      f.italic = on;
    } else if (IsUnderlineOn(word)) {
      f.underline = on;
    } else if (word == "ulnone") {
      f.underline = false;
    } else if (word == "f") {
      f.font = param;
    } else if (word == "fs") {
      // 0 means that no size was given, and WriteRtf then writes no \fs.
      f.halfPoints = hasParam && param > 0 ? param : 0;
    } else if (word == "cf") {
      f.colour = hasParam ? param : 0;
    } else if (word == "uc") {
      state_.unicodeSkip = std::clamp(param, 0, 255);
    } else if (word == "tab") {
      Emit('\t');
    } else if (word == "emdash") {
      // This and the codes below are the Windows-1252 bytes of the punctuation.
      Emit(static_cast<char>(0x97));
    } else if (word == "endash") {
      Emit(static_cast<char>(0x96));
    } else if (word == "lquote") {
      Emit(static_cast<char>(0x91));
    } else if (word == "rquote") {
      Emit(static_cast<char>(0x92));
    } else if (word == "ldblquote") {
      Emit(static_cast<char>(0x93));
    } else if (word == "rdblquote") {
      Emit(static_cast<char>(0x94));
    } else if (word == "bullet") {
      Emit(static_cast<char>(0x95));
    } else if (word == "emspace" || word == "enspace" || word == "qmspace") {
      Emit(' ');
    }
  }

  // \uN: the character if Windows-1252 has it (its fallback is then
  // skipped), otherwise the fallback characters that follow stand for it.
  void Unicode(int param) {
    long code = param;
    // RTF writes codes above 32767 as negative 16-bit numbers: -3913 stands for 61623.
    if (code < 0) code += 65536;
    fallbackLeft_ = 0;
    const std::optional<unsigned char> byte =
        code >= 0 && code <= 0x10FFFF ? Cp1252FromChar(static_cast<char32_t>(code)) : std::nullopt;
    if (byte) {
      Emit(static_cast<char>(*byte));
      fallbackLeft_ = state_.unicodeSkip;
    } else if (state_.unicodeSkip == 0) {
      Emit('?');
    }
  }

  // The document's text passes through here one character at a time, and an owed fallback
  // character is dropped before anything is stored.
  void Emit(char c) {
    if (fallbackLeft_ > 0) {
      --fallbackLeft_;
      return;
    }
    RichTextRun format = RunFormat();
    // Compares the resulting formats, so a group that changes nothing does not split a run.
    if (!paragraph_.runs.empty() && SameFormat(paragraph_.runs.back(), format)) {
      paragraph_.runs.back().text += c;
      return;
    }
    format.text.assign(1, c);
    paragraph_.runs.push_back(std::move(format));
  }

  RichTextRun RunFormat() const {
    const CharFormat& f = state_.format;
    RichTextRun run;
    run.bold = f.bold;
    run.italic = f.italic;
    run.underline = f.underline;
    run.halfPoints = f.halfPoints;
    // The default font and a number absent from the font table both leave the face empty.
    if (f.font >= 0 && f.font != defaultFont_) {
      const auto it = fonts_.find(f.font);
      if (it != fonts_.end()) run.fontFace = it->second;
    }
    // Index 0, an index past the table and an entry without components all leave the run without a
    // colour of its own.
    if (f.colour > 0 && static_cast<std::size_t>(f.colour) < colours_.size() && colours_[f.colour]) {
      run.colour = *colours_[f.colour];
      run.hasColour = true;
    }
    return run;
  }

  void EndParagraph() {
    // Empty paragraphs are stored too, which keeps blank lines.
    document_.paragraphs.push_back(std::move(paragraph_));
    paragraph_ = RichTextParagraph{};
  }

  void EndFontEntry() {
    // A name without a number is dropped, and a repeated number takes the later name.
    if (fontNamePending_ && fontNumber_ >= 0) fonts_[fontNumber_] = fontName_;
    fontName_.clear();
    fontNamePending_ = false;
  }

  void EndColourEntry() {
    if (colourComponents_) {
      // Packs the colour as 0xRRGGBB: 255, 128, 0 gives 0xFF8000.
      colours_.push_back((static_cast<std::uint32_t>(red_) << 16) | (static_cast<std::uint32_t>(green_) << 8) |
                         static_cast<std::uint32_t>(blue_));
    } else {
      // The empty entry still takes a place, so the \cf numbers of later colours stay right.
      colours_.push_back(std::nullopt);  // the automatic colour
    }
    colourComponents_ = false;
    red_ = green_ = blue_ = 0;
  }

  const std::string& in_;
  std::size_t pos_ = 0;
  bool finished_ = false;
  bool groupStart_ = false;
  int fallbackLeft_ = 0;

  GroupState state_;
  std::vector<GroupState> stack_;

  int defaultFont_ = 0;
  std::map<int, std::string> fonts_;
  int fontNumber_ = -1;
  std::string fontName_;
  bool fontNamePending_ = false;

  // The position in this list is the \cf number.
  std::vector<std::optional<std::uint32_t>> colours_;
  bool colourComponents_ = false;
  int red_ = 0;
  int green_ = 0;
  int blue_ = 0;

  RichTextDocument document_;
  RichTextParagraph paragraph_;
};

RichTextDocument ParsePlainText(const std::string& text) {
  RichTextDocument document;
  // Empty notes give no paragraphs at all, not one empty paragraph.
  if (text.empty()) return document;
  RichTextParagraph paragraph;
  std::string line;
  auto endLine = [&] {
    if (!line.empty()) {
      RichTextRun run;
      run.text = line;
      paragraph.runs.push_back(std::move(run));
    }
    document.paragraphs.push_back(std::move(paragraph));
    paragraph = RichTextParagraph{};
    line.clear();
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      // CR LF counts as one break; a lone CR or LF counts as well.
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      endLine();
    } else {
      line += text[i];
    }
  }
  // Ends the last line even when it is empty, so "a" followed by a line break gives two
  // paragraphs.
  endLine();
  return document;
}

// Escapes the text for RTF; in a font name a ';' would end the name, so it
// is escaped there too.
void AppendEscaped(std::string& out, const std::string& text, bool fontName = false) {
  static constexpr char hex[] = "0123456789abcdef";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\' || c == '{' || c == '}') {
      out += '\\';
      out += c;
    } else if (byte < 32 || byte >= 128 || (fontName && c == ';')) {
      // Byte 233 becomes \'e9. A line break inside a run becomes \'0a, because a bare one would be
      // ignored on reading.
      out += "\\'";
      out += hex[byte >> 4];
      out += hex[byte & 15];
    } else {
      out += c;
    }
  }
}

// Index of the value in the list, adding it at the end if missing.
template <typename T>
std::size_t IndexOf(std::vector<T>& list, const T& value) {
  // Values are only ever added at the end, so an index handed out once stays valid.
  const auto it = std::find(list.begin(), list.end(), value);
  if (it != list.end()) return static_cast<std::size_t>(it - list.begin());
  list.push_back(value);
  return list.size() - 1;
}

}  // namespace

// The signature must be the very first characters; a leading space makes the notes plain text.
bool LooksLikeRtf(const std::string& text) { return text.rfind("{\\rtf", 0) == 0; }

RichTextDocument ParseRtf(const std::string& rtf) {
  if (!LooksLikeRtf(rtf)) return ParsePlainText(rtf);
  return RtfParser(rtf).Parse();
}

std::string WriteRtf(const RichTextDocument& document) {
  // Font 0 is the default font, named faces follow from 1; colour 0 is the
  // automatic colour, the runs' colours follow from 1.
  std::vector<std::string> named;
  std::vector<std::uint32_t> colours;
  for (const RichTextParagraph& paragraph : document.paragraphs) {
    for (const RichTextRun& run : paragraph.runs) {
      // Called here just to fill the list; the tables must be complete before the first run is
      // written.
      if (!run.fontFace.empty()) IndexOf(named, run.fontFace);
      // The top byte is masked off here and again at the \cf below. Both must match, or the second
      // lookup would add a colour missing from the written table.
      if (run.hasColour) IndexOf(colours, run.colour & 0xFFFFFFu);
    }
  }

  std::string out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil ";
  out += DefaultFontName;
  out += ";}";
  for (std::size_t i = 0; i < named.size(); ++i) {
    out += "{\\f" + std::to_string(i + 1) + "\\fnil ";
    AppendEscaped(out, named[i], true);
    out += ";}";
  }
  // The lone ';' is entry 0, the automatic colour.
  out += "}{\\colortbl ;";
  for (const std::uint32_t colour : colours) {
    out += "\\red" + std::to_string((colour >> 16) & 0xFF) + "\\green" + std::to_string((colour >> 8) & 0xFF) +
           "\\blue" + std::to_string(colour & 0xFF) + ";";
  }
  out += "}\n\\uc1\\pard\\plain\n";

  // Paragraphs "a" and "b" become {a}\par and {b}. An empty last paragraph gets its own \par,
  // since Parse would not return it otherwise.
  for (std::size_t p = 0; p < document.paragraphs.size(); ++p) {
    const RichTextParagraph& paragraph = document.paragraphs[p];
    for (const RichTextRun& run : paragraph.runs) {
      std::string format;
      if (run.bold) format += "\\b";
      if (run.italic) format += "\\i";
      if (run.underline) format += "\\ul";
      if (!run.fontFace.empty()) {
        format += "\\f" + std::to_string(IndexOf(named, run.fontFace) + 1);
      }
      if (run.halfPoints > 0) format += "\\fs" + std::to_string(run.halfPoints);
      if (run.hasColour) {
        format += "\\cf" + std::to_string(IndexOf(colours, run.colour & 0xFFFFFFu) + 1);
      }
      // Each run has its own group, so its format ends at the brace and needs no words to switch
      // it off.
      out += '{';
      // The space ends the last control word; without it bold text "old" would read as the word
      // \bold.
      if (!format.empty()) out += format + ' ';
      AppendEscaped(out, run.text);
      out += '}';
    }
    // The last paragraph needs no end mark unless it is empty.
    if (p + 1 < document.paragraphs.size() || paragraph.runs.empty()) out += "\\par\n";
  }
  out += '}';
  return out;
}

}  // namespace tessaly
