/*
 * A dialog lends one rich-text box to a gene's notes and gives the result back as RTF. SetNotes
 * fills the box and keeps the string it was given; on closing, done() takes the text through
 * TakeNotes and records whether the window was accepted, so a caller reads NotesText and
 * NotesAccepted after the dialog has ended. The static functions build messages for notes that
 * could not be stored.
 */
#include "genome/GeneNotesForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QVBoxLayout>

#include "app/Formatting.h"
#include "app/Twips.h"
#include "app/Widgets.h"
#include "captions/CaptionFile.h"
#include "captions/CaptionTable.h"
#include "genome/RichTextConverter.h"
#include "settings/HelpController.h"

namespace tessaly {

GeneNotesForm::GeneNotesForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("Gene Notes"));
  setProperty(HelpController::TopicProperty, QStringLiteral("captions.html"));
  setModal(true);

  auto* layout = new QVBoxLayout(this);
  notesFrame = new QGroupBox(QStringLiteral("Detailed Gene Description"), this);
  auto* frameLayout = new QVBoxLayout(notesFrame);
  NotesRichTextBox = new QTextEdit(notesFrame);
  NotesRichTextBox->setObjectName(QStringLiteral("NotesRichTextBox"));
  NotesRichTextBox->setAcceptRichText(true);
  NotesRichTextBox->setTabChangesFocus(false);
  frameLayout->addWidget(NotesRichTextBox);
  layout->addWidget(notesFrame, 1);

  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  GeneNotesCancel = MakeButton("GeneNotesCancel", "C&ancel", this);
  GeneNotesClose = MakeButton("GeneNotesClose", "&Close", this);
  // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press one of
  // them.
  GeneNotesCancel->setAutoDefault(false);
  GeneNotesClose->setAutoDefault(false);
  buttons->addWidget(GeneNotesCancel);
  buttons->addWidget(GeneNotesClose);
  layout->addLayout(buttons);

  // The usual keys of a rich-text box switch bold, italic and underline.
  auto addToggle = [this](QKeySequence keys, auto toggle) {
    // The widget context makes the keys work only while the box itself has the focus.
    auto* shortcut = new QShortcut(keys, NotesRichTextBox, nullptr, nullptr, Qt::WidgetShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, toggle] {
      // The format starts empty and receives just the toggled property, so the merge leaves font,
      // size and the other styles as they are.
      QTextCharFormat format;
      toggle(format, NotesRichTextBox->currentCharFormat());
      NotesRichTextBox->mergeCurrentCharFormat(format);
    });
  };
  addToggle(QKeySequence::Bold, [](QTextCharFormat& f, const QTextCharFormat& now) {
    // Any weight from Bold up goes back to Normal and any lighter one becomes Bold, so demi-bold
    // text turns bold first.
    f.setFontWeight(now.fontWeight() >= QFont::Bold ? QFont::Normal : QFont::Bold);
  });
  addToggle(QKeySequence::Italic,
            [](QTextCharFormat& f, const QTextCharFormat& now) { f.setFontItalic(!now.fontItalic()); });
  addToggle(QKeySequence::Underline,
            [](QTextCharFormat& f, const QTextCharFormat& now) { f.setFontUnderline(!now.fontUnderline()); });

  connect(GeneNotesCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(GeneNotesClose, &QPushButton::clicked, this, &QDialog::accept);

  // The minimum hint wins over the converted size where fonts need more room; this must be settled
  // before the size is fixed.
  resize(SizeFromTwips(7035, 3435).expandedTo(minimumSizeHint()));
  setFixedSize(size());
  NotesRichTextBox->setFocus();
}

void GeneNotesForm::SetNotes(const std::string& notes) {
  original_ = notes;
  RichTextConverter::FillDocument(*NotesRichTextBox->document(), ParseRtf(notes));
  // Filling the box counts as a change, so the flag is cleared afterwards; TakeNotes relies on it
  // to see the user's edits alone.
  NotesRichTextBox->document()->setModified(false);
}

std::string GeneNotesForm::TakeNotes() const {
  // Both tests are needed: plain text that was not edited still has to be converted, since the
  // result must be RTF.
  if (!NotesRichTextBox->document()->isModified() && LooksLikeRtf(original_)) return original_;
  return WriteRtf(RichTextConverter::FromDocument(*NotesRichTextBox->document()));
}

void GeneNotesForm::done(int result) {
  // The box's text is taken however the window closes; only "&Close"
  // accepts it.
  notesText_ = TakeNotes();
  // Both results are stored before QDialog::done, which emits finished() and ends exec(), after
  // which callers read them.
  notesAccepted_ = result == QDialog::Accepted;
  QDialog::done(result);
}

void GeneNotesForm::showEvent(QShowEvent* event) {
  // Centring happens on the first show only, so a window shown again stays where the user moved
  // it.
  if (!centred_) {
    centred_ = true;
    CentreWindow(*this);
  }
  QDialog::showEvent(event);
}

std::string GeneNotesForm::TooLongText(std::size_t size) {
  return "These notes take" + WithLeadingBlank(static_cast<long long>(size)) +
         " bytes as rich text, more than the" + WithLeadingBlank(static_cast<long long>(CaptionFile::MaxTextLength)) +
         " a caption file can hold for one gene." + CrLf + "The old notes were kept.";
}

std::string GeneNotesForm::TableFullText() {
  return CaptionTable::FullText("these notes could not be kept.");
}

}  // namespace tessaly
