/*
 * Turns prompt requests, made of numeric codes and byte strings, into Qt dialogs and turns the
 * user's response back into a number, a string or a FileChoice. Each request builds its dialog on
 * the stack over DialogParent(), runs it with exec() and returns once it is closed. Text to
 * display is decoded by DecodeMessageText or FromAnsi, while paths have their own conversion in
 * both directions. Open and save requests share ChooseFile, which gets its filter list from
 * QtFilter.
 */
#include "app/QtUserPrompts.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

#include "PlatformText.h"
#include "app/Ansi.h"
#include "app/BusyCursor.h"

namespace tessaly {

namespace {

constexpr int WinOpenFileMustExist = 0x1000;  // 4096
constexpr int WinOverwritePrompt = 0x2;

QMessageBox::Icon IconOf(int code) {
  // The icon sits in bits 4 to 6 of the code and the button set in bits 0 to 2, so the two are
  // masked separately: 0x24 splits into 0x20 for the icon and 4 for Yes and No.
  switch (code & 0x70) {
    case MessageCode::Stop: return QMessageBox::Critical;
    case MessageCode::Question: return QMessageBox::Question;
    case MessageCode::Exclamation: return QMessageBox::Warning;
    case MessageCode::Information: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// Paths are handed to the core as the file system's own bytes.
std::string PathBytes(const QString& path) { return PathTextFromQString(path); }

}  // namespace

QWidget* QtUserPrompts::DialogParent() {
  // There is no active window while another program has the focus; an open modal dialog then
  // serves as parent. With neither, the result is null and the dialog is shown without a parent.
  QWidget* active = QApplication::activeWindow();
  return active != nullptr ? active : QApplication::activeModalWidget();
}

int QtUserPrompts::ShowMessage(const std::string& text, int code) {
  QMessageBox box(IconOf(code), QStringLiteral("Tessaly"), DecodeMessageText(text), QMessageBox::NoButton,
                  DialogParent());
  // Messages name files, genes and macros as they are: "<b>" in a file name
  // is shown, never taken as markup.
  box.setTextFormat(Qt::PlainText);
  switch (code & 0x7) {
    case 1:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      break;
    case 2:
      box.setStandardButtons(QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore);
      break;
    case 3:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
    case 4:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      break;
    case 5:
      box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
      break;
    default:
      box.setStandardButtons(QMessageBox::Ok);
      break;
  }
  // Lives until the function returns, so it covers the whole time the box is open.
  const NormalCursor normal;
  const int pressed = box.exec();
  switch (pressed) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Cancel: return Answer::Cancel;
    case QMessageBox::Abort: return 3;
    case QMessageBox::Retry: return 4;
    case QMessageBox::Ignore: return 5;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default:
      // The box was closed without a button (Escape, close box): the
      // dialog's escape answer, which is Cancel where there is one.
      return (code & 0x7) == 0 ? Answer::Ok : Answer::Cancel;
  }
}

// Returns the position in `buttons` of the one clicked, or -1 when it was none of them. With an
// empty list Qt supplies its own OK button, which also gives -1.
int QtUserPrompts::AskChoice(const std::string& text, const std::vector<std::string>& buttons) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Tessaly"), DecodeMessageText(text), QMessageBox::NoButton,
                  DialogParent());
  box.setTextFormat(Qt::PlainText);
  std::vector<QAbstractButton*> shown;
  for (const std::string& caption : buttons) shown.push_back(box.addButton(FromAnsi(caption), QMessageBox::AcceptRole));
  // Enter picks the first caption, so callers should put the answer meant as the default at index
  // 0.
  if (!shown.empty()) box.setDefaultButton(static_cast<QPushButton*>(shown.front()));
  const NormalCursor normal;
  box.exec();
  // All buttons have the same role, so the one clicked is recognised by its pointer.
  for (std::size_t i = 0; i < shown.size(); ++i) {
    if (box.clickedButton() == shown[i]) return static_cast<int>(i);
  }
  return -1;
}

std::string QtUserPrompts::InputBox(const std::string& prompt, const std::string& title,
                                    const std::string& defaultText) {
  QInputDialog dialog(DialogParent());
  dialog.setWindowTitle(FromAnsi(title));
  dialog.setLabelText(FromAnsi(prompt));
  dialog.setTextValue(FromAnsi(defaultText));
  // The prompt may quote a gene's caption: shown as it is, like a message.
  for (QLabel* label : dialog.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
  const NormalCursor normal;
  // Cancel gives an empty string, the same result as accepting an empty field.
  if (dialog.exec() != QDialog::Accepted) return {};
  return ToAnsi(dialog.textValue());
}

// Converts "description|patterns" pairs to Qt's form. "Genomes (*.gen)|*.gen|Text|*.txt;*.csv"
// becomes "Genomes (*.gen);;Text (*.txt *.csv)": the first description already holds its pattern,
// the second gets it appended.
QString QtUserPrompts::QtFilter(const std::string& filter) {
  const QStringList parts = FromAnsi(filter).split(QLatin1Char('|'));
  QStringList filters;
  // Steps over whole pairs; a last description without patterns is dropped when pairs came before
  // it.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString& description = parts[i];
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    // Qt reads the patterns from the parentheses of the description.
    if (description.contains(QLatin1Char('(') + patterns + QLatin1Char(')'))) {
      filters << description;
    } else {
      filters << description + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
  }
  // A filter without any '|' is passed on as it stands, and an empty one gives an empty string.
  if (filters.isEmpty() && !parts.isEmpty() && !parts.front().isEmpty()) filters << parts.front();
  return filters.join(QStringLiteral(";;"));
}

FileChoice QtUserPrompts::ChooseFile(const FileDialogRequest& request, bool save) {
  QFileDialog dialog(DialogParent(), FromAnsi(request.title),
                     QStringFromPathText(request.initialDirectory),
                     QtFilter(request.filter));
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  if (save) {
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's option switches the question off, so it is set when the request's flag is absent.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, (request.flags & WinOverwritePrompt) == 0);
  } else {
    // Without the flag the user may type the name of a file that does not exist, and it is
    // returned like any other.
    dialog.setFileMode((request.flags & WinOpenFileMustExist) != 0 ? QFileDialog::ExistingFile
                                                                    : QFileDialog::AnyFile);
  }
  // Qt appends this suffix to a typed name that has none.
  if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(FromAnsi(request.defaultExtension));
  const NormalCursor normal;
  // Cancelling gives a default-constructed FileChoice.
  if (dialog.exec() != QDialog::Accepted) return {};
  const QStringList files = dialog.selectedFiles();
  if (files.isEmpty()) return {};
  FileChoice choice;
  // The first is the full path, the second its last component alone.
  choice.fileName = PathBytes(files.front());
  choice.fileTitle = PathBytes(QFileInfo(files.front()).fileName());
  return choice;
}

FileChoice QtUserPrompts::ChooseOpenFile(const FileDialogRequest& request) { return ChooseFile(request, false); }

FileChoice QtUserPrompts::ChooseSaveFile(const FileDialogRequest& request) { return ChooseFile(request, true); }

}  // namespace tessaly
