/*
 * Carries notes between the model and a Qt document. Going out, each paragraph becomes a block and
 * each run a piece of formatted text; coming back, fragments are cut at line breaks and neighbours
 * that look alike are joined. FormatOf and RunOf mirror each other, so a change to one needs the
 * same change in the other.
 */
#include "genome/RichTextConverter.h"

#include <QBrush>
#include <QColor>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <cmath>

#include "app/Ansi.h"

namespace tessaly {

namespace {

QTextCharFormat FormatOf(const RichTextRun& run) {
  QTextCharFormat format;
  format.setFontWeight(run.bold ? QFont::Bold : QFont::Normal);
  format.setFontItalic(run.italic);
  format.setFontUnderline(run.underline);
  // Face, size and colour are set only when the run has them; otherwise the document's defaults
  // apply.
  if (!run.fontFace.empty()) format.setFontFamilies(QStringList{FromAnsi(run.fontFace)});
  // Halving as a double keeps odd sizes: 25 half-points give 12.5 points, which RunOf turns back
  // into 25.
  if (run.halfPoints > 0) format.setFontPointSize(run.halfPoints / 2.0);
  if (run.hasColour) {
    // Red is the high byte of the three: 0xFF8000 gives 255, 128, 0.
    format.setForeground(QBrush(QColor(static_cast<int>((run.colour >> 16) & 0xFF),
                                       static_cast<int>((run.colour >> 8) & 0xFF),
                                       static_cast<int>(run.colour & 0xFF))));
  }
  return format;
}

RichTextRun RunOf(const QTextCharFormat& format, const QString& text) {
  RichTextRun run;
  run.text = ToAnsi(text);
  // The model knows only bold or not, so heavier weights become bold and semi-bold becomes plain.
  run.bold = format.fontWeight() >= QFont::Bold;
  run.italic = format.fontItalic();
  run.underline = format.fontUnderline();
  if (format.hasProperty(QTextFormat::FontFamilies)) {
    const QStringList families = format.fontFamilies().toStringList();
    // The model holds one face, so fallback families are dropped.
    if (!families.isEmpty()) run.fontFace = ToAnsi(families.front());
  } else if (format.hasProperty(QTextFormat::FontFamily)) {
    run.fontFace = ToAnsi(format.property(QTextFormat::FontFamily).toString());
  }
  // Text sized in pixels has no point size and leaves halfPoints at its default.
  if (format.hasProperty(QTextFormat::FontPointSize) && format.fontPointSize() > 0) {
    run.halfPoints = static_cast<int>(std::lround(format.fontPointSize() * 2.0));
  }
  if (format.hasProperty(QTextFormat::ForegroundBrush) && format.foreground().style() != Qt::NoBrush) {
    const QColor colour = format.foreground().color();
    run.colour = (static_cast<std::uint32_t>(colour.red()) << 16) |
                 (static_cast<std::uint32_t>(colour.green()) << 8) | static_cast<std::uint32_t>(colour.blue());
    run.hasColour = true;
  }
  return run;
}

bool SameLook(const RichTextRun& a, const RichTextRun& b) {
  // The colour value matters only when both runs have one.
  return a.bold == b.bold && a.italic == b.italic && a.underline == b.underline && a.fontFace == b.fontFace &&
         a.halfPoints == b.halfPoints && a.hasColour == b.hasColour && (!a.hasColour || a.colour == b.colour);
}

// Appends a run, joining it to the previous one when they look alike.
void AddRun(RichTextParagraph& paragraph, RichTextRun run) {
  // Callers may pass an empty piece, as when a fragment starts or ends with a line break.
  if (run.text.empty()) return;
  if (!paragraph.runs.empty() && SameLook(paragraph.runs.back(), run)) {
    paragraph.runs.back().text += run.text;
  } else {
    paragraph.runs.push_back(std::move(run));
  }
}

}  // namespace

void RichTextConverter::FillDocument(QTextDocument& document, const RichTextDocument& model) {
  document.clear();
  QTextCursor cursor(&document);
  bool first = true;
  for (const RichTextParagraph& paragraph : model.paragraphs) {
    // The cleared document already has one block, so three paragraphs need two inserts; one more
    // would leave a blank line on top.
    if (!first) cursor.insertBlock();
    first = false;
    for (const RichTextRun& run : paragraph.runs) cursor.insertText(FromAnsi(run.text), FormatOf(run));
  }
}

RichTextDocument RichTextConverter::FromDocument(const QTextDocument& document) {
  RichTextDocument model;
  // A document always has a block; an empty one holds no paragraph.
  if (document.isEmpty()) return model;
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    // Added before any text is seen, so a blank line survives as a paragraph without runs.
    model.paragraphs.emplace_back();
    for (auto fragments = block.begin(); !fragments.atEnd(); ++fragments) {
      const QTextFragment fragment = fragments.fragment();
      if (!fragment.isValid()) continue;
      const QTextCharFormat format = fragment.charFormat();
      // A line break inside a paragraph starts a new paragraph; embedded
      // objects have no place in notes.
      QString part;
      for (const QChar c : fragment.text()) {
        if (c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
          // Text before the break goes to the old paragraph first. back() is called afresh each
          // time because emplace_back may move the paragraphs.
          AddRun(model.paragraphs.back(), RunOf(format, part));
          part.clear();
          model.paragraphs.emplace_back();
        } else if (c != QChar::ObjectReplacementCharacter) {
          part.append(c);
        }
      }
      // Adds what follows the last break, or the whole fragment when it has none.
      AddRun(model.paragraphs.back(), RunOf(format, part));
    }
  }
  return model;
}

}  // namespace tessaly
