/*
 * Shows local HTML help pages in a single window, with a list of pages beside a browser. ShowHelp
 * finds or makes the window, sets its modality and calls Open, which fills the list from the
 * contents page's links and loads the wanted page. List and browser follow each other through two
 * signal handlers, with signals blocked where one would set off the other. contentsFile_ names the
 * file the list was built from and is empty while the help file is missing.
 */
#include "settings/HelpWindow.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "app/Twips.h"
#include "settings/HelpController.h"

namespace tessaly {

namespace {

QPointer<HelpWindow>& TheWindow() {
  static QPointer<HelpWindow> window;
  return window;
}

}  // namespace

HelpWindow* HelpWindow::Instance() { return TheWindow().data(); }

HelpWindow* HelpWindow::ShowHelp(const QString& contentsFile, const QString& page) {
  QPointer<HelpWindow>& window = TheWindow();
  // Kept for later, because the pointer is no longer null once the window is made.
  const bool created = window.isNull();
  if (created) window = new HelpWindow();
  // While a modal window is up every other window is blocked; the help then
  // becomes modal itself so that it can be read and closed. It stays a
  // window of its own: closing that modal window leaves the help open.
  QWidget* modal = QApplication::activeModalWidget();
  const Qt::WindowModality modality =
      modal != nullptr && modal != window ? Qt::ApplicationModal : Qt::NonModal;
  // Qt applies a new modality only when a window is next shown, so the window is hidden here and
  // shown again below. When nothing changes, it stays on screen.
  if (modality != window->windowModality()) {
    window->hide();
    window->setWindowModality(modality);
  }
  window->Open(contentsFile, page);
  window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
  window->show();
  // Centred once its contents have given it its size.
  if (created) CentreWindow(*window);
  window->raise();
  window->activateWindow();
  return window;
}

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Tessaly Help"));
  // An empty but valid topic: F1 pressed inside the help window leads to the contents page.
  setProperty(HelpController::TopicProperty, QString());

  auto* layout = new QVBoxLayout(this);
  auto* splitter = new QSplitter(this);
  contentsList = new QListWidget(splitter);
  contentsList->setObjectName(QStringLiteral("contentsList"));
  browser = new QTextBrowser(splitter);
  browser->setObjectName(QStringLiteral("browser"));
  browser->setOpenExternalLinks(true);
  splitter->addWidget(contentsList);
  splitter->addWidget(browser);
  // Extra width goes to the browser, which is the splitter's second widget.
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({180, 520});
  layout->addWidget(splitter, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  closeButton = buttons->button(QDialogButtonBox::Close);
  closeButton->setObjectName(QStringLiteral("CloseCommand"));
  connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
  layout->addWidget(buttons);
  resize(760, 540);

  connect(contentsList, &QListWidget::currentRowChanged, this, [this](int row) {
    // Row -1 means no current item, for which item(row) would be null.
    if (row < 0) return;
    const QString target = contentsList->item(row)->data(Qt::UserRole).toString();
    // Skipped when the browser already shows this page, so that it is not loaded twice.
    if (!target.isEmpty() && browser->source() != QUrl::fromLocalFile(target)) {
      browser->setSource(QUrl::fromLocalFile(target));
    }
  });
  connect(browser, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
    const QString shown = url.toLocalFile();
    // Covers links followed inside the browser. toLocalFile leaves out the part after '#', so a
    // jump to a section still finds its file's row. A page that has no row leaves the current row
    // as it was.
    for (int row = 0; row < contentsList->count(); ++row) {
      if (contentsList->item(row)->data(Qt::UserRole).toString() == shown) {
        // Unblocked, the row change would load the plain file and lose the section the link led
        // to.
        const QSignalBlocker quiet(contentsList);
        contentsList->setCurrentRow(row);
        return;
      }
    }
  });
}

void HelpWindow::Open(const QString& contentsFile, const QString& page) {
  if (!QFileInfo(contentsFile).isFile()) {
    ShowMissing(contentsFile);
    return;
  }
  // The list is parsed again only for another path, or after ShowMissing has cleared the stored
  // one.
  if (contentsFile != contentsFile_) LoadContents(contentsFile);
  QString target = contentsFile;
  if (!page.isEmpty()) {
    const QString candidate = QFileInfo(contentsFile).dir().filePath(page);
    // A page that does not exist falls back to the contents page.
    if (QFileInfo(candidate).isFile()) target = candidate;
  }
  browser->setSource(QUrl::fromLocalFile(target));
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  // A plain QWidget does not close on Esc as a QDialog does.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

QString HelpWindow::CurrentFile() const {
  // An empty contentsFile_ means the browser holds the missing-file message and not a page.
  return contentsFile_.isEmpty() ? QString() : browser->source().toLocalFile();
}

void HelpWindow::LoadContents(const QString& contentsFile) {
  contentsFile_ = contentsFile;
  // Lasts to the end of the function, so no row change during the refill loads a page; Open sets
  // the page afterwards.
  const QSignalBlocker quiet(contentsList);
  contentsList->clear();
  auto* contents = new QListWidgetItem(QStringLiteral("Contents"), contentsList);
  contents->setData(Qt::UserRole, contentsFile);

  // The contents list is the contents page's links to other help pages, in
  // the order they appear.
  QFile file(contentsFile);
  // The "Contents" row is already in place, so the list keeps one entry even when the file cannot
  // be read.
  if (!file.open(QIODevice::ReadOnly)) return;
  QTextDocument document;
  document.setHtml(QString::fromUtf8(file.readAll()));
  const QDir directory = QFileInfo(contentsFile).dir();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    QListWidgetItem* previous = nullptr;  // a link split into several fragments
    QString previousHref;
    for (auto fragments = block.begin(); !fragments.atEnd(); ++fragments) {
      const QTextFragment fragment = fragments.fragment();
      const QTextCharFormat format = fragment.charFormat();
      const QString href = format.isAnchor() ? format.anchorHref() : QString();
      // Skips plain text, links with a scheme such as "https:" and jumps within the page. Clearing
      // previous makes a later link to the same page start a row of its own.
      if (href.isEmpty() || href.contains(QLatin1Char(':')) || href.startsWith(QLatin1Char('#'))) {
        previous = nullptr;
        continue;
      }
      // A change of format splits a link. With its first three letters in bold, "Options" arrives
      // as "Opt" and "ions", and both go into one row.
      if (previous != nullptr && href == previousHref) {
        previous->setText((previous->text() + fragment.text()).simplified());
        continue;
      }
      // The row stores a file path without the section: "options.html#keys" becomes "options.html"
      // in the contents page's directory.
      const QString target = directory.filePath(href.section(QLatin1Char('#'), 0, 0));
      previous = new QListWidgetItem(fragment.text().simplified(), contentsList);
      previous->setData(Qt::UserRole, target);
      previousHref = href;
    }
  }
  // Wide enough for the longest title, within reason.
  const int wanted = contentsList->sizeHintForColumn(0) + 2 * contentsList->frameWidth() + 12;
  // With a frame 1 wide, a title width of 200 gives 200 + 2 + 12 = 214, while 400 would give 414
  // and is held at 320.
  contentsList->setMinimumWidth(std::min(wanted, 320));
}

void HelpWindow::ShowMissing(const QString& contentsFile) {
  // Forgetting the path makes the next Open rebuild the list once the file is there.
  contentsFile_.clear();
  const QSignalBlocker quiet(contentsList);
  contentsList->clear();
  // The path is escaped because it goes into HTML, where '&' or '<' would be read as markup.
  browser->setHtml(QStringLiteral("<p>The help file <b>%1</b> could not be found.</p>").arg(contentsFile.toHtmlEscaped()));
}

}  // namespace tessaly
