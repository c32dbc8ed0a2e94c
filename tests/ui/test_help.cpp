// Help and About: the help file's place, the help window and its contents
// list, its "Close" and Esc, F1 from any window and from a modal dialog,
// and the single About window with the version the cover page shows.

#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

#include "PlatformText.h"
#include "app/CoverPage.h"
#include "app/TessalyForm.h"
#include "settings/AboutForm.h"
#include "settings/HelpController.h"
#include "settings/HelpWindow.h"
#include "support/ShellWorld.h"

using namespace tessaly;
using tessaly::testing::ShellWorld;

namespace {

// A closed window that deletes itself goes through a deferred delete, which waits for the event
// loop. Sending those events here, with a null receiver for every object, carries it out at once,
// so the next check already sees the window gone.
void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

std::filesystem::path ShippedHelp() { return HelpFilePath(TESSALY_SOURCE_DATA_DIR); }

}  // namespace

class HelpTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this after each test function and each data row, failed ones too. Both windows
  // are reached through a static Instance(), so one left open would be picked up by the next test;
  // the flush comes last because close() alone leaves the object waiting for deletion.
  void cleanup() {
    if (HelpWindow* help = HelpWindow::Instance()) help->close();
    if (AboutForm* about = AboutForm::Instance()) about->close();
    FlushDeletes();
  }

  // The last two rows already end in a separator, which must not be doubled: "/opt/tessaly/" gives
  // "/opt/tessaly/help/index.html", not "/opt/tessaly//help/index.html".
  void helpFileIsTheContentsPageInTheProgramDirectory_data() {
    QTest::addColumn<QString>("appDirectory");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain directory") << "/opt/tessaly" << "/opt/tessaly/help/index.html";
    QTest::newRow("ending in a separator") << "/opt/tessaly/" << "/opt/tessaly/help/index.html";
    QTest::newRow("the root") << "/" << "/help/index.html";
  }
  void helpFileIsTheContentsPageInTheProgramDirectory() {
    QFETCH(QString, appDirectory);
    QFETCH(QString, expected);
    // In the system's own separators.
    const std::string directory = QDir::toNativeSeparators(appDirectory).toStdString();
    QCOMPARE(QString::fromStdString(HelpFilePath(directory).string()), QDir::toNativeSeparators(expected));
  }

  void contentsListLeadsToEveryShippedPage() {
    HelpController::Install(*qApp, ShippedHelp());
    HelpController::ShowHelpContents();
    HelpWindow* help = HelpWindow::Instance();
    QVERIFY(help != nullptr);
    QVERIFY(help->isVisible());
    QCOMPARE(QFileInfo(help->CurrentFile()).fileName(), QString("index.html"));

    QStringList titles;
    // Each entry keeps the path of its page under Qt::UserRole. The loop checks that path on disk
    // and collects the titles for the checks below.
    for (int row = 0; row < help->contentsList->count(); ++row) {
      const QListWidgetItem* item = help->contentsList->item(row);
      titles << item->text();
      const QString target = item->data(Qt::UserRole).toString();
      QVERIFY2(QFileInfo(target).isFile(), qPrintable("missing help page " + target));
    }
    // value(0) gives an empty string for an empty list, so a missing list fails the comparison
    // instead of reading out of range.
    QCOMPARE(titles.value(0), QString("Contents"));
    QVERIFY(titles.contains("Editing genes"));
    QVERIFY(titles.contains("Captions and notes"));
    QVERIFY(titles.contains("Advanced options"));
    // Every title can be read whole.
    QVERIFY(help->contentsList->viewport()->width() >= help->contentsList->sizeHintForColumn(0));

    // Choosing an entry shows its page.
    help->contentsList->setCurrentRow(int(titles.indexOf("Saving a genome")));
    // Were the title missing, indexOf would give -1, no row would be current and the file would
    // still be index.html, so this also guards the title.
    QCOMPARE(QFileInfo(help->CurrentFile()).fileName(), QString("saving.html"));

    // One help window, whatever is asked.
    HelpController::ShowHelpContents();
    // The second request must reuse the window and also bring it back from saving.html to the
    // contents page.
    QCOMPARE(HelpWindow::Instance(), help);
    QCOMPARE(QFileInfo(help->CurrentFile()).fileName(), QString("index.html"));
  }

  void everyLinkBetweenHelpPagesResolves() {
    const QDir directory = QFileInfo(QStringFromPath(ShippedHelp())).dir();
    // Captures the file part of a link: "editing.html#new" gives "editing.html". A link within the
    // page, such as "#top", does not match, since at least one character must come before the "#".
    const QRegularExpression link(QStringLiteral("href=\"([^\"#:]+)[^\"]*\""));
    for (const QString& page : directory.entryList({"*.html"})) {
      QFile file(directory.filePath(page));
      QVERIFY(file.open(QIODevice::ReadOnly));
      const QString html = QString::fromUtf8(file.readAll());
      for (auto match = link.globalMatch(html); match.hasNext();) {
        const QString target = match.next().captured(1);
        // Targets are taken relative to the directory of the help pages, as a browser would take
        // them from a page there.
        QVERIFY2(QFileInfo(directory.filePath(target)).isFile(), qPrintable(page + " links to " + target));
      }
    }
  }

  void f1OpensTheHelpOfTheWindow_data() {
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("expectedPage");
    QTest::newRow("window with a page of its own") << "options.html" << "options.html";
    QTest::newRow("window without one") << "" << "index.html";
    QTest::newRow("page that does not exist") << "nothing.html" << "index.html";
  }
  void f1OpensTheHelpOfTheWindow() {
    QFETCH(QString, topic);
    QFETCH(QString, expectedPage);
    HelpController::Install(*qApp, ShippedHelp());
    QWidget window;
    // The topic sits on the window while the key is pressed on its child button, so the lookup has
    // to get from the focused control to the window. For the empty topic the property stays unset.
    if (!topic.isEmpty()) window.setProperty(HelpController::TopicProperty, topic);
    auto* child = new QPushButton("x", &window);
    window.show();
    child->setFocus();
    QTest::keyClick(child, Qt::Key_F1);
    HelpWindow* help = HelpWindow::Instance();
    QVERIFY(help != nullptr);
    QCOMPARE(QFileInfo(help->CurrentFile()).fileName(), expectedPage);
  }

  void helpWindowHasCloseAndEscAndOutlivesAModalDialog() {
    HelpController::Install(*qApp, ShippedHelp());
    HelpController::ShowHelpContents();
    // QPointer turns null when the window is deleted, which is how the checks after each flush
    // tell a deleted window from a hidden one.
    QPointer<HelpWindow> help = HelpWindow::Instance();
    QVERIFY(help->closeButton != nullptr);
    QCOMPARE(help->closeButton->text().remove(QLatin1Char('&')), QStringLiteral("Close"));
    // Centred on the screen as it opens.
    const QRect screen = help->screen()->geometry();
    // QRect::center() works in whole pixels, so half a pixel can be lost on either side. The
    // tolerance is 1 for an even width and 2 for an odd one.
    QVERIFY(qAbs(help->frameGeometry().center().x() - screen.center().x()) <= 1 + help->width() % 2);
    help->closeButton->click();
    FlushDeletes();
    QVERIFY(help.isNull());

    HelpController::ShowHelpContents();
    help = HelpWindow::Instance();
    // The key goes to the browser, not to the window: Esc must close the help from inside the text
    // as well.
    QTest::keyClick(help->browser, Qt::Key_Escape);
    FlushDeletes();
    QVERIFY(help.isNull());

    // F1 from a modal dialog: the help can be used, and closing the dialog
    // leaves it open.
    auto* modal = new QDialog;
    // The dialog frees itself: close() below asks for the deletion and the flush carries it out,
    // so nothing here deletes it.
    modal->setAttribute(Qt::WA_DeleteOnClose);
    modal->setWindowModality(Qt::ApplicationModal);
    modal->show();
    // The help window becomes modal only while another modal window is up, so Qt must report the
    // dialog as active before help is asked for.
    QTRY_COMPARE(QApplication::activeModalWidget(), modal);
    HelpController::ShowHelpContents();
    help = HelpWindow::Instance();
    // With the dialog as its parent the help window would be destroyed along with it.
    QVERIFY(help->parentWidget() == nullptr);
    QVERIFY(help->isVisible());
    // An application-modal dialog blocks input to the other windows; the help escapes this by
    // being modal itself and opened later.
    QVERIFY(help->isModal());
    modal->close();
    FlushDeletes();
    QVERIFY(!help.isNull());
    QVERIFY(help->isVisible());
    // Asked for again with no other modal window up, it blocks nothing.
    HelpController::ShowHelpContents();
    QCOMPARE(HelpWindow::Instance(), help.data());
    QVERIFY(!help->isModal());
    QVERIFY(help->isVisible());
  }

  void missingHelpFileIsToldInTheHelpWindow() {
    // With no file to show, the window still opens and names the path it looked for, and its
    // contents list stays empty.
    HelpController::Install(*qApp, "/nonexistent/help/index.html");
    HelpController::ShowHelpContents();
    HelpWindow* help = HelpWindow::Instance();
    QVERIFY(help != nullptr);
    QVERIFY(help->browser->toPlainText().contains("could not be found"));
    QVERIFY(help->browser->toPlainText().contains("/nonexistent/help/index.html"));
    QCOMPARE(help->contentsList->count(), 0);
  }

  void aboutWindowIsSingle() {
    QWidget main;
    AboutForm* about = AboutForm::ShowAbout(&main);
    QCOMPARE(about->windowTitle(), QString("About Tessaly"));
    QCOMPARE(about->AboutLabel->text(), QString("Tessaly Version " TESSALY_VERSION_TEXT " (24.11.97)"));
    QCOMPARE(about->CloseCommand->text(), QString("&Close"));
    QCOMPARE(AboutForm::ShowAbout(&main), about);
    // Searching the children of the parent would also find a second window that Instance() does
    // not report.
    QCOMPARE(main.findChildren<AboutForm*>().size(), 1);

    QTest::mouseClick(about->CloseCommand, Qt::LeftButton);
    FlushDeletes();
    QVERIFY(AboutForm::Instance() == nullptr);
    // After the deletion a new window must be made; a stale pointer kept from the first would show
    // up here.
    AboutForm* again = AboutForm::ShowAbout(&main);
    QVERIFY(again != nullptr);
    QVERIFY(again->isVisible());
  }

  void aboutAndCoverShowTheSameVersion() {
    ShellWorld world;
    TessalyForm& form = world.Start();
    const QString cover = form.Cover()->VersionLabel()->text();
    QVERIFY(cover.contains(QStringLiteral(TESSALY_VERSION_TEXT)));
    world.Trigger("gapphAbout");
    QPointer<AboutForm> about = AboutForm::Instance();
    // The cover text is set between the program name and the date, so it has to begin with
    // "Version" to agree with the label checked in aboutWindowIsSingle.
    QCOMPARE(about->AboutLabel->text(), QStringLiteral("Tessaly ") + cover + QStringLiteral(" (24.11.97)"));
    about->close();
  }
};

// Supplies main() with a QApplication, which qApp and the widgets above need. The .moc include
// follows because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(HelpTest)
#include "test_help.moc"
