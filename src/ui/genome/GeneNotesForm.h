#pragma once

#include <QDialog>
#include <cstddef>
#include <string>

class QGroupBox;
class QPushButton;
class QTextEdit;

namespace tessaly {

// "Gene Notes": the modal window in which a gene's rich-text notes are
// edited. "&Close" accepts the box's text (even unedited), "C&ancel" and
// the close box keep the old notes.
class GeneNotesForm : public QDialog {
  Q_OBJECT

 public:
  explicit GeneNotesForm(QWidget* parent = nullptr);

  QGroupBox* notesFrame = nullptr;
  QTextEdit* NotesRichTextBox = nullptr;
  QPushButton* GeneNotesCancel = nullptr;
  QPushButton* GeneNotesClose = nullptr;

  // Puts the notes (RTF, or a plain text shown as itself) into the box.
  void SetNotes(const std::string& notes);

  // Set by "&Close".
  bool NotesAccepted() const { return notesAccepted_; }
  // The box's notes as RTF, taken when the window closed. Notes that were
  // RTF and not edited are given back byte for byte.
  const std::string& NotesText() const { return notesText_; }

  static std::string TableFullText();
  // Why notes of `size` bytes, too long for a caption file, were not kept.
  static std::string TooLongText(std::size_t size);

 protected:
  void showEvent(QShowEvent* event) override;

 public slots:
  void done(int result) override;

 private:
  std::string TakeNotes() const;

  std::string original_;
  std::string notesText_;
  bool notesAccepted_ = false;
  bool centred_ = false;
};

}  // namespace tessaly
