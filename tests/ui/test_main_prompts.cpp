// The Qt message boxes, input boxes and file dialogs behind UserPrompts.

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "app/BusyCursor.h"
#include "app/QtUserPrompts.h"

using namespace tessaly;

namespace {

// Runs `act` on the next modal dialog once it is up.
void WhenModal(std::function<void(QWidget*)> act) {
  // A zero timer fires only once an event loop runs, and the modal call that the test makes next
  // is what runs one. The step therefore has to be queued before that call, which does not return
  // until the dialog is closed.
  QTimer::singleShot(0, [act = std::move(act)] {
    QWidget* modal = QApplication::activeModalWidget();
    // The timer can fire before the dialog has become the active modal widget. The step then
    // queues itself again and leaves the event loop free to finish opening the dialog.
    if (modal == nullptr) {
      WhenModal(act);
      return;
    }
    act(modal);
  });
}

}  // namespace

// A test that opens a dialog queues its step with WhenModal and then makes the blocking prompt
// call. The step copies what the dialog shows into locals captured by reference and closes it, and
// the comparisons follow once the call has returned.
class PromptsTest : public QObject {
  Q_OBJECT

 private slots:
  void messageBoxesFollowTheirCode_data();
  void messageBoxesFollowTheirCode();
  void closingAQuestionWithoutAButtonIsCancel();
  void aQuestionDuringBusyWorkShowsTheNormalCursor();
  void aMessageNamingAFileShowsTheFileNamesCharacters_data();
  void aMessageNamingAFileShowsTheFileNamesCharacters();
  void inputBoxReturnsTheTextOrNothing();
  void textsThatLookLikeMarkupAreShownAsTheyAre();
  void filtersBecomeQtFilters_data();
  void filtersBecomeQtFilters();
  void openDialogReturnsPathAndFileName();
  void saveDialogAddsTheDefaultExtension();
};

// Each row pairs a message code with the icon and buttons it must bring up, then names the button
// to press and the number ShowMessage must return for it. Code 35 has three rows because each of
// its buttons has its own result: 6 for Yes, 7 for No and 2 for Cancel.
void PromptsTest::messageBoxesFollowTheirCode_data() {
  QTest::addColumn<int>("code");
  QTest::addColumn<int>("icon");
  QTest::addColumn<int>("buttons");
  QTest::addColumn<int>("press");
  QTest::addColumn<int>("result");
  QTest::newRow("error") << 16 << int(QMessageBox::Critical) << int(QMessageBox::Ok) << int(QMessageBox::Ok) << 1;
  QTest::newRow("warning") << 48 << int(QMessageBox::Warning) << int(QMessageBox::Ok) << int(QMessageBox::Ok) << 1;
  QTest::newRow("info") << 64 << int(QMessageBox::Information) << int(QMessageBox::Ok) << int(QMessageBox::Ok) << 1;
  // The three flags are joined into one number, so a missing or an extra button fails the
  // comparison.
  const int ync = int(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  QTest::newRow("question yes") << 35 << int(QMessageBox::Question) << ync << int(QMessageBox::Yes) << 6;
  QTest::newRow("question no") << 35 << int(QMessageBox::Question) << ync << int(QMessageBox::No) << 7;
  QTest::newRow("question cancel") << 35 << int(QMessageBox::Question) << ync << int(QMessageBox::Cancel) << 2;
}

void PromptsTest::messageBoxesFollowTheirCode() {
  QFETCH(int, code);
  QFETCH(int, icon);
  QFETCH(int, buttons);
  QFETCH(int, press);
  QFETCH(int, result);
  QtUserPrompts prompts;
  QString title;
  QString text;
  // No icon or button set has the value -1, so the comparisons fail if the step never gets to read
  // the box.
  int shownIcon = -1;
  int shownButtons = -1;
  WhenModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box != nullptr);
    title = box->windowTitle();
    text = box->text();
    shownIcon = int(box->icon());
    shownButtons = int(box->standardButtons());
    // The click ends the modal loop and decides the result, so everything the test wants to know
    // about the box is read before it.
    box->button(QMessageBox::StandardButton(press))->click();
  });
  // Bytes above 127 are Windows-1252 characters.
  QCOMPARE(prompts.ShowMessage("Caf\xE9 \x93quoted\x94\r\nline two", code), result);
  QCOMPARE(title, QStringLiteral("Tessaly"));
  // Byte E9 becomes U+00E9, and 93 and 94 become the curly quotes U+201C and U+201D. Latin-1 would
  // agree on the first but turn the other two into control characters. The line break stays CR LF.
  QCOMPARE(text, QStringLiteral(u"Caf\u00e9 \u201cquoted\u201d\r\nline two"));
  QCOMPARE(shownIcon, icon);
  QCOMPARE(shownButtons, buttons);
}

void PromptsTest::aMessageNamingAFileShowsTheFileNamesCharacters_data() {
  // The column holds raw bytes because the encoding is what is tested: C3 A9 in one row and E9 in
  // the other must both show as é. The first row's literal is split after \xA9 because the
  // following b is a hex digit and would otherwise be read as part of the escape.
  QTest::addColumn<QByteArray>("message");
  QTest::addColumn<QString>("shown");
  // File names are the system's UTF-8; every other text is Windows-1252.
  QTest::newRow("path in UTF-8") << QByteArray("Can't find file '/home/G\xC3\xA9nome/b\xC3\xA9" "b\xC3\xA9.gen'")
                                 << QStringLiteral(u"Can't find file '/home/G\u00e9nome/b\u00e9b\u00e9.gen'");
  // E9 followed by an apostrophe is not valid UTF-8, so this text has only its Windows-1252
  // reading.
  QTest::newRow("name in Windows-1252") << QByteArray("Are you sure you wish to delete 'Caf\xE9'?")
                                        << QStringLiteral(u"Are you sure you wish to delete 'Caf\u00e9'?");
}

void PromptsTest::aMessageNamingAFileShowsTheFileNamesCharacters() {
  QFETCH(QByteArray, message);
  QFETCH(QString, shown);
  QtUserPrompts prompts;
  QString text;
  WhenModal([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QVERIFY(box != nullptr);
    text = box->text();
    box->button(QMessageBox::Ok)->click();
  });
  prompts.ShowMessage(message.toStdString(), 16);
  QCOMPARE(text, shown);
}

void PromptsTest::closingAQuestionWithoutAButtonIsCancel() {
  QtUserPrompts prompts;
  // Qt lets Escape stand for the Cancel button when a message box has one, so the result is the
  // same 2 as for a click on Cancel.
  WhenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
  QCOMPARE(prompts.ShowMessage("Sure?", 35), 2);
}

void PromptsTest::aQuestionDuringBusyWorkShowsTheNormalCursor() {
  QtUserPrompts prompts;
  // The object lives until the end of the test, so the wait cursor is due back as soon as the
  // message box has closed.
  const BusyCursor busy;
  bool normalWhileAsked = false;
  WhenModal([&normalWhileAsked](QWidget* modal) {
    // A null override cursor means that widgets show their own cursors again.
    normalWhileAsked = QGuiApplication::overrideCursor() == nullptr;
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  prompts.ShowMessage("Cannot contact Kindlewood application", 16);
  QVERIFY(normalWhileAsked);
  // The work goes on under the wait cursor.
  QVERIFY(QGuiApplication::overrideCursor() != nullptr);
  // The pointer is null when no override is set, so the check for that has to come before this
  // line reads the shape.
  QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
}

void PromptsTest::inputBoxReturnsTheTextOrNothing() {
  QtUserPrompts prompts;
  QString title;
  QString label;
  QString shownDefault;
  WhenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QInputDialog*>(modal);
    title = dialog->windowTitle();
    label = dialog->labelText();
    shownDefault = dialog->textValue();
    // The new text differs from the default "x", so the value returned can only come from the
    // dialog. Its ï must come back as the single byte EF.
    dialog->setTextValue(QStringLiteral(u"Na\u00efve"));
    dialog->accept();
  });
  QCOMPARE(prompts.InputBox("Rename Gene 'x'", "Rename Gene", "x"), std::string("Na\xEFve"));
  QCOMPARE(title, QStringLiteral("Rename Gene"));
  QCOMPARE(label, QStringLiteral("Rename Gene 'x'"));
  QCOMPARE(shownDefault, QStringLiteral("x"));

  WhenModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
  // Rejecting the dialog gives an empty string, not the default that was passed in.
  QCOMPARE(prompts.InputBox("Prompt", "Title", "default"), std::string());
}

void PromptsTest::textsThatLookLikeMarkupAreShownAsTheyAre() {
  // A recent genome, a gene caption: names are whatever the user gave them.
  const std::string name = "&&<b>bold</b> & <i>x</i>.gen";
  const QString shown = QStringLiteral("&&<b>bold</b> & <i>x</i>.gen");
  QtUserPrompts prompts;
  // The text alone proves nothing, since a label returns the same string whether or not it renders
  // the markup. The label with exactly this text must also be set to plain text, and if no label
  // has it the answer is false.
  const auto labelShows = [](QWidget* dialog, const QString& text) {
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
      if (label->text() == text) return label->textFormat() == Qt::PlainText;
    }
    return false;
  };

  bool plain = false;
  WhenModal([&](QWidget* modal) {
    plain = labelShows(modal, QStringLiteral("Can't find file '") + shown + QStringLiteral("'"));
    qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
  });
  prompts.ShowMessage("Can't find file '" + name + "'", 16);
  QVERIFY(plain);

  // The flag is cleared before each dialog, so that a pass from the previous one cannot hide a
  // step that found nothing.
  plain = false;
  WhenModal([&](QWidget* modal) {
    plain = labelShows(modal, QStringLiteral("Recover ") + shown + QStringLiteral("?"));
    // AskChoice names its own buttons, so the step takes the first one instead of asking for a
    // standard button. Which choice comes back is not checked here.
    qobject_cast<QMessageBox*>(modal)->buttons().front()->click();
  });
  prompts.AskChoice("Recover " + name + "?", {"Recover", "Discard"});
  QVERIFY(plain);

  plain = false;
  WhenModal([&](QWidget* modal) {
    plain = labelShows(modal, QStringLiteral("Rename Gene '") + shown + QStringLiteral("'"));
    qobject_cast<QDialog*>(modal)->reject();
  });
  prompts.InputBox("Rename Gene '" + name + "'", "Rename Gene", name);
  QVERIFY(plain);
}

void PromptsTest::filtersBecomeQtFilters_data() {
  QTest::addColumn<QString>("filter");
  QTest::addColumn<QString>("qt");
  // The description already contains its pattern, so the pattern is not added a second time.
  QTest::newRow("genome") << QStringLiteral("Splendra (*.gen)|*.gen") << QStringLiteral("Splendra (*.gen)");
  QTest::newRow("pattern not in the description")
      << QStringLiteral("Genomes|*.gen;*.GEN") << QStringLiteral("Genomes (*.gen *.GEN)");
  // The input alternates description and pattern between bars, so four fields make two filters,
  // which Qt wants separated by two semicolons.
  QTest::newRow("two filters") << QStringLiteral("Splendra (*.gen)|*.gen|All files|*.*")
                               << QStringLiteral("Splendra (*.gen);;All files (*.*)");
}

void PromptsTest::filtersBecomeQtFilters() {
  QFETCH(QString, filter);
  QFETCH(QString, qt);
  QCOMPARE(QtUserPrompts::QtFilter(filter.toStdString()), qt);
}

void PromptsTest::openDialogReturnsPathAndFileName() {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("norn.gen"));
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  // The dialog accepts only existing files in this mode, so the file is created first; its content
  // does not matter.
  file.close();

  QtUserPrompts prompts;
  QString title;
  QStringList filters;
  QString directory;
  bool mustExist = false;
  WhenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    title = dialog->windowTitle();
    filters = dialog->nameFilters();
    directory = dialog->directory().absolutePath();
    mustExist = dialog->fileMode() == QFileDialog::ExistingFile;
    dialog->selectFile(path);
    // QFileDialog makes accept() protected, so it is called by name through the meta-object.
    QMetaObject::invokeMethod(dialog, "accept");
  });
  FileDialogRequest request{dir.path().toStdString(), "gen", "Splendra (*.gen)|*.gen", "Open Genome File", 4104};
  const FileChoice choice = prompts.ChooseOpenFile(request);
  QCOMPARE(QString::fromStdString(choice.fileName), QDir::toNativeSeparators(path));
  QCOMPARE(choice.fileTitle, std::string("norn.gen"));
  QCOMPARE(title, QStringLiteral("Open Genome File"));
  QCOMPARE(filters, QStringList{QStringLiteral("Splendra (*.gen)")});
  QCOMPARE(directory, QDir(dir.path()).absolutePath());
  QVERIFY(mustExist);

  WhenModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
  const FileChoice cancelled = prompts.ChooseOpenFile(request);
  QVERIFY(cancelled.fileName.empty() && cancelled.fileTitle.empty());
}

void PromptsTest::saveDialogAddsTheDefaultExtension() {
  QTemporaryDir dir;
  QtUserPrompts prompts;
  bool confirmsOverwrite = false;
  WhenModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    // The option is read instead of provoking the overwrite question. The folder is new and holds
    // no baby.gen, so no second dialog comes up to block the test.
    confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
    // The line edit is found by the object name it has in Qt's own file dialog; a native dialog
    // would have no such child. The name is typed without an extension, so the ".gen" expected
    // below must come from the request's "gen".
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("baby"));
    QMetaObject::invokeMethod(dialog, "accept");
  });
  FileDialogRequest request{dir.path().toStdString(), "gen", "Splendra (*.gen)|*.gen", "Save Genome File As", 2058};
  const FileChoice choice = prompts.ChooseSaveFile(request);
  QCOMPARE(QString::fromStdString(choice.fileName), QDir::toNativeSeparators(dir.filePath(QStringLiteral("baby.gen"))));
  QCOMPARE(choice.fileTitle, std::string("baby.gen"));
  QVERIFY(confirmsOverwrite);
}

QTEST_MAIN(PromptsTest)
#include "test_main_prompts.moc"
