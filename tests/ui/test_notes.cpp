// The gene notes window: which way of closing it keeps the box's text, and
// the conversion of notes between the rich-text model and the text box.

#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "captions/CaptionFile.h"
#include "captions/RichText.h"
#include "genome/GeneNotesForm.h"
#include "genome/RichTextConverter.h"
#include "test_editor_fixture.h"

using namespace tessaly;
using namespace tessaly::testing;

namespace {

// Runs `step` on the notes window once it is up (EditGeneNotes shows it modally).
void WhenNotesWindowOpens(std::function<void(GeneNotesForm&)> step) {
  // The step is tried once, without waiting for a later window, so EditGeneNotes has to be the
  // next call that runs an event loop. A failed check here leaves only this lambda, not the test
  // function.
  QTimer::singleShot(0, [step = std::move(step)] {
    auto* form = qobject_cast<GeneNotesForm*>(QApplication::activeModalWidget());
    QVERIFY2(form != nullptr, "the notes window is not the active modal window");
    step(*form);
  });
}

// Paragraphs are joined with a line break, but none is written while the text is still empty.
// Paragraphs "a", empty and "b" give "a", two breaks and "b", whereas an empty first paragraph
// leaves no trace.
std::string PlainText(const RichTextDocument& document) {
  std::string text;
  for (const RichTextParagraph& paragraph : document.paragraphs) {
    if (!text.empty()) text += '\n';
    for (const RichTextRun& run : paragraph.runs) text += run.text;
  }
  return text;
}

// One paragraph in three runs: Arial, then bold Courier New for "hunger", then Arial again. Tests
// compare stored notes with this exact string, so a rewrite that merely looks the same counts as a
// change.
const std::string kOriginalRtf =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern Courier New;}}"
    "\\f0\\fs20 Feeds the \\f1\\b hunger\\b0\\f0  lobe.\\par\n}";

}  // namespace

// Each test of the window prepares the gene and the caption table, queues a step, and calls
// EditGeneNotes, which blocks until the step has closed the window. The table is examined only
// after that. The last two tests use the converter without a window.
class GeneNotesTest : public QObject {
  Q_OBJECT

 private slots:
  void closingKeepsOrDiscardsTheText_data() {
    QTest::addColumn<bool>("hadNotes");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("expected");  // "none", "original", "rtf:<plain text>"
    // Close stores the placeholder text as notes even though nothing was typed, while Cancel and
    // the close box leave the gene without an entry.
    QTest::newRow("no notes, Close unedited stores the shown text")
        << false << "" << "close" << "rtf:<no annotation>";
    QTest::newRow("no notes, Cancel") << false << "" << "cancel" << "none";
    QTest::newRow("no notes, close box") << false << " more" << "closebox" << "none";
    // Unedited notes must not pass through the converter on their way back, since the RTF it
    // writes need not match the original bytes.
    QTest::newRow("notes, Close unedited keeps the bytes") << true << "" << "close" << "original";
    QTest::newRow("notes, edited then Cancel") << true << " Edited." << "cancel" << "original";
    QTest::newRow("notes, edited then close box") << true << " Edited." << "closebox" << "original";
    QTest::newRow("notes, edited then Close") << true << " Edited." << "close"
                                              << "rtf:Feeds the hunger lobe. Edited.";
  }
  void closingKeepsOrDiscardsTheText() {
    QFETCH(bool, hadNotes);
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(QString, expected);
    EditorWorld world;
    Gene& lobe = world.Add(0, 0);
    // The ID is the third part of the key under which the notes are stored and looked up, here 0,
    // 0, 7.
    lobe.ID = 7;
    if (hadNotes) {
      world.document().Rebuild([](Genome&, CaptionTable& table) { table.SetGeneNotes(0, 0, 7, kOriginalRtf); });
    }
    const CaptionTable& captions = world.document().captions();

    QString shown;
    WhenNotesWindowOpens([&](GeneNotesForm& form) {
      QCOMPARE(form.windowTitle(), QString("Gene Notes"));
      shown = form.NotesRichTextBox->toPlainText();
      if (!typed.isEmpty()) {
        // The cursor goes to the end first, so that " Edited." follows "lobe." as the expected
        // text has it.
        form.NotesRichTextBox->moveCursor(QTextCursor::End);
        QTest::keyClicks(form.NotesRichTextBox, typed);
      }
      if (how == "close") QTest::mouseClick(form.GeneNotesClose, Qt::LeftButton);
      if (how == "cancel") QTest::mouseClick(form.GeneNotesCancel, Qt::LeftButton);
      if (how == "closebox") form.close();
    });
    world.protocol->EditGeneNotes(lobe);

    QCOMPARE(shown, hadNotes ? QString("Feeds the hunger lobe.") : QString("<no annotation>"));
    if (expected == "none") {
      // Find returns -1 when the table has no entry for the key, which tells missing notes from
      // empty ones.
      QCOMPARE(captions.Find(0, 0, 7), -1);
    } else if (expected == "original") {
      QCOMPARE(captions.GetGeneNotes(0, 0, 7), kOriginalRtf);
    } else {
      const std::string notes = captions.GetGeneNotes(0, 0, 7);
      QVERIFY(LooksLikeRtf(notes));
      // Dropping the four characters of "rtf:" leaves the expected plain text. The stored RTF is
      // parsed before comparing, so the test does not depend on how the markup is written.
      QCOMPARE(PlainText(ParseRtf(notes)), expected.mid(4).toStdString());
    }
  }

  void editedNotesKeepTheirFormatting() {
    EditorWorld world;
    Gene& lobe = world.Add(0, 0);
    world.document().Rebuild([](Genome&, CaptionTable& table) { table.SetGeneNotes(0, 0, 0, kOriginalRtf); });
    WhenNotesWindowOpens([](GeneNotesForm& form) {
      form.NotesRichTextBox->moveCursor(QTextCursor::End);
      // One typed character makes the notes count as edited, so Close has to write new RTF from
      // the text box. It lands after "lobe." and leaves the "hunger" run alone.
      QTest::keyClicks(form.NotesRichTextBox, "!");
      QTest::mouseClick(form.GeneNotesClose, Qt::LeftButton);
    });
    world.protocol->EditGeneNotes(lobe);
    const RichTextDocument notes = ParseRtf(world.document().captions().GetGeneNotes(0, 0, 0));
    // The \par that ends the original text closes its paragraph and does not start a second one.
    QCOMPARE(notes.paragraphs.size(), std::size_t(1));
    const auto& runs = notes.paragraphs[0].runs;
    const auto hunger = std::find_if(runs.begin(), runs.end(), [](const RichTextRun& r) { return r.text == "hunger"; });
    QVERIFY(hunger != runs.end());
    QVERIFY(hunger->bold);
    QCOMPARE(hunger->fontFace, std::string("Courier New"));
    // Sizes are in half points, as in RTF: \fs20 is 20 here and 10 points on the screen.
    QCOMPARE(hunger->halfPoints, 20);
  }

  void notesThatCannotBeKeptAreReported() {
    EditorWorld world;
    Gene& lobe = world.Add(0, 0);
    lobe.ID = 200;
    // 501 other keys fill the table.
    world.document().Rebuild([](Genome&, CaptionTable& table) {
      // The first number starts at 1, so the key 0, 0, 200 of the gene under test is not among
      // these. Splitting i by 256 keeps the keys distinct: 255 gives 1, 0, 255 and 256 gives 2, 0,
      // 0.
      for (int i = 0; i < CaptionTable::Capacity; ++i) table.SetGeneCaption(1 + i / 256, 0, i % 256, "x");
    });
    const CaptionTable& captions = world.document().captions();
    QCOMPARE(captions.Count(), CaptionTable::Capacity);
    // Nothing is typed, yet Close still needs a new entry for the placeholder text, and the full
    // table has no room for it.
    WhenNotesWindowOpens([](GeneNotesForm& form) { QTest::mouseClick(form.GeneNotesClose, Qt::LeftButton); });
    world.protocol->EditGeneNotes(lobe);
    QCOMPARE(world.prompts.messages.size(), std::size_t(1));
    QCOMPARE(world.prompts.messages[0].code, 48);
    QCOMPARE(world.prompts.messages[0].text, GeneNotesForm::TableFullText());
    QCOMPARE(captions.Find(0, 0, 200), -1);
  }

  void notesTooLongForTheCaptionFileKeepTheOldOnes() {
    // Plain text that fits, but not once it is rich text: every "é" becomes
    // an escape, and the text gains a header.
    EditorWorld world;
    Gene& lobe = world.Add(0, 0);
    lobe.ID = 9;
    std::string plain;
    while (plain.size() < 60000) plain += "Caf\xE9 notes. ";
    // Each lap adds 12 bytes, so the text is 60000 bytes long and holds 5000 é. Every extra byte
    // in the escape for é therefore adds another 5000.
    world.document().Rebuild([&](Genome&, CaptionTable& table) { table.SetGeneNotes(0, 0, 9, plain); });
    std::size_t shownSize = 0;
    WhenNotesWindowOpens([&](GeneNotesForm& form) {
      QTest::mouseClick(form.GeneNotesClose, Qt::LeftButton);
      // The form can still be read after the click, because EditGeneNotes cannot return before
      // this step does. The size is needed to build the exact message expected below.
      shownSize = form.NotesText().size();
    });
    world.protocol->EditGeneNotes(lobe);
    QVERIFY(shownSize > CaptionFile::MaxTextLength);
    QCOMPARE(world.prompts.messages.size(), std::size_t(1));
    QCOMPARE(world.prompts.messages[0].code, 48);
    QCOMPARE(world.prompts.messages[0].text, GeneNotesForm::TooLongText(shownSize));
    QCOMPARE(world.document().captions().GetGeneNotes(0, 0, 9), plain);
  }

  void converterKeepsEveryFormatAndByte() {
    RichTextDocument model;
    RichTextRun plain;
    plain.text = "Caf\xe9 \x80 5";  // e-acute and the euro sign in Windows-1252
    RichTextRun styled;
    styled.text = "loud";
    styled.bold = true;
    styled.italic = true;
    styled.underline = true;
    styled.fontFace = "Courier New";
    styled.halfPoints = 28;
    styled.colour = 0xC01020;
    // The colour has a flag of its own, so both fields are set.
    styled.hasColour = true;
    model.paragraphs.push_back({{plain, styled}});
    model.paragraphs.push_back({});  // an empty paragraph in between
    RichTextRun last;
    last.text = "end";
    last.italic = true;
    model.paragraphs.push_back({{last}});

    QTextDocument document;
    RichTextConverter::FillDocument(document, model);
    // The empty paragraph must become a text block of its own, or the two around it would move
    // together.
    QCOMPARE(document.blockCount(), 3);
    QCOMPARE(RichTextConverter::FromDocument(document), model);
  }

  void emptyAndPlainNotes() {
    QTextDocument document;
    RichTextConverter::FillDocument(document, ParseRtf(""));
    // A QTextDocument has one block even when it is empty, so the converter has to read a single
    // empty block as no paragraphs at all.
    QCOMPARE(RichTextConverter::FromDocument(document).paragraphs.size(), std::size_t(0));
    // ParseRtf also takes text that is not RTF and keeps it as plain text.
    RichTextConverter::FillDocument(document, ParseRtf("<no annotation>"));
    QCOMPARE(document.toPlainText(), QString("<no annotation>"));
  }
};

QTEST_MAIN(GeneNotesTest)
#include "test_notes.moc"
