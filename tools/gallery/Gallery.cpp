/*
 * Takes pictures of the editor's windows and pages, saves them as PNG files in the output
 * directory and counts pictures and failures. The Shoot functions bring a window into the wanted
 * state and pass it to Shoot, which saves one picture per tab page through Save; a single main
 * page goes straight to Save, and the overview composes its own picture. Settle must run before a
 * grab, since it lets the event loop lay out and paint the window. A failure is printed and
 * counted and the run goes on, while a note only points at something to look at.
 */
#include "Gallery.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>

#include "analysis/ChemicalUse.h"
#include "app/AppContext.h"
#include "app/TessalyForm.h"
#include "genome/EditorProtocol.h"
#include "genome/EditorWindows.h"
#include "genome/GeneEditWindow.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/Gene.h"
#include "genome/Genome.h"

namespace tessaly::gallery {

namespace {

// The outermost tab control of the window itself (not of a window it owns).
QTabWidget* OutermostTabs(QWidget& window) {
  for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
    if (tabs->window() != &window) continue;
    bool nested = false;
    // A tab control with another one above it is passed over: Shoot turns the pages of one control
    // only, and inner ones keep the page they show.
    for (QWidget* up = tabs->parentWidget(); up != nullptr && up != &window; up = up->parentWidget()) {
      if (qobject_cast<QTabWidget*>(up) != nullptr) nested = true;
    }
    if (!nested) return tabs;
  }
  return nullptr;
}

// Whether every pixel of the picture has one colour.
bool IsBlank(const QImage& image) {
  // A picture without pixels counts as blank too, so Save reports it as a failure.
  if (image.isNull() || image.width() == 0 || image.height() == 0) return true;
  const QRgb first = image.pixel(0, 0);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != first) return false;
    }
  }
  return true;
}

// The picture under a bar with the window's title, as a title bar would
// show it (a virtual X server has no window manager to draw one).
QImage WithTitleBar(const QImage& body, const QWidget& window, const QString& fileName) {
  const QFontMetrics metrics(window.font());
  // The bar is the font's height plus 8 pixels: a 16 pixel font gives a 24 pixel bar, and the body
  // is drawn from y = 24.
  const int height = metrics.height() + 8;
  QImage picture(body.width(), body.height() + height, QImage::Format_RGB32);
  QPainter painter(&picture);
  const QPalette& palette = window.palette();
  painter.fillRect(0, 0, body.width(), height, palette.color(QPalette::Active, QPalette::Highlight));
  painter.setPen(palette.color(QPalette::Active, QPalette::HighlightedText));
  painter.setFont(window.font());
  const QString title = window.windowTitle();
  // Six pixels stay free on each side, so a 300 pixel window leaves 288 for the title. A longer
  // title is noted and drawn with an ellipsis.
  const int room = body.width() - 12;
  if (metrics.horizontalAdvance(title) > room) {
    std::fprintf(stderr, "gallery: note: %s: the title \"%s\" is wider than the window\n", qPrintable(fileName),
                 qPrintable(title));
  }
  painter.drawText(QRect(6, 0, room, height), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                   metrics.elidedText(title, Qt::ElideRight, room));
  painter.drawImage(0, height, body);
  return picture;
}

// A caption, label or drop-down list on one line that is narrower than its
// text needs.
// Told as a note: the picture is where to look.
void NoteNarrowTexts(QWidget& window, const QString& fileName) {
  const auto note = [&](QWidget& widget, const QString& text, int needed) {
    std::fprintf(stderr, "gallery: note: %s: \"%s\" (%s) is %d px wide, its text needs %d\n",
                 qPrintable(fileName), qPrintable(text), qPrintable(widget.objectName()), widget.width(), needed);
  };
  for (QLabel* label : window.findChildren<QLabel*>()) {
    // Widgets on tab pages that are not in front count as hidden, so each page's texts are checked
    // when that page is saved. Wrapping labels are skipped because they can use more lines instead
    // of more width.
    if (!label->isVisibleTo(&window) || label->wordWrap() || label->text().isEmpty()) continue;
    if (label->textFormat() == Qt::RichText || label->pixmap().isNull() == false) continue;
    const int needed = label->sizeHint().width();
    if (label->width() < needed) note(*label, label->text(), needed);
  }
  // A drop-down list whose shown entry does not fit its box.
  for (QComboBox* combo : window.findChildren<QComboBox*>()) {
    if (!combo->isVisibleTo(&window) || combo->currentText().isEmpty()) continue;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.currentText = combo->currentText();
    // The style decides how much of the box the arrow and frame take, so the text is measured
    // against the edit field and not the whole widget.
    const int room =
        combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
    const int needed = combo->fontMetrics().horizontalAdvance(combo->currentText());
    // The note gives the width the whole box would need. A box 100 wide with a field of 78 and a
    // text of 90 is reported as needing 90 + 100 - 78 = 112.
    if (room < needed) note(*combo, combo->currentText(), needed + combo->width() - room);
  }
  for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
    if (!button->isVisibleTo(&window) || button->text().isEmpty()) continue;
    const int needed = button->minimumSizeHint().width();
    if (button->width() < needed) note(*button, button->text(), needed);
  }
}

}  // namespace

Gallery::Gallery(TessalyForm& form, std::filesystem::path outDirectory)
    : form_(form), out_(std::move(outDirectory)) {}

AppContext& Gallery::context() { return form_.context(); }

// Counts the uses of chemicals 1 to 255 in the open genome. Only a strictly higher count replaces
// the leader, so of two chemicals with equal counts the lower number wins, and a genome that uses
// none gives 1.
int Gallery::BusiestChemical() {
  int busiest = 1;
  std::size_t most = 0;
  for (int chemical = 1; chemical < 256; ++chemical) {
    const std::size_t uses = FindChemicalUses(context().document.genome(), chemical).size();
    if (uses > most) {
      most = uses;
      busiest = chemical;
    }
  }
  return busiest;
}

// Only reports and counts; the caller has to leave or skip the picture itself.
void Gallery::Fail(const QString& what) {
  std::fprintf(stderr, "gallery: FAILED: %s\n", qPrintable(what));
  ++failures_;
}

// Makes a tab caption fit for a file name: "&Brain Lobes (2)" becomes "brain-lobes-2". The
// mnemonic mark is dropped, and a run of other characters, including letters outside ASCII,
// becomes one hyphen, with none at the start or end. A caption without ASCII letters or digits
// gives an empty slug.
QString Gallery::Slug(const QString& text) {
  QString slug;
  for (const QChar c : text) {
    if (c == QLatin1Char('&')) continue;
    if (c.isLetterOrNumber() && c.unicode() < 128) {
      slug += c.toLower();
    } else if (!slug.isEmpty() && !slug.endsWith(QLatin1Char('-'))) {
      slug += QLatin1Char('-');
    }
  }
  while (slug.endsWith(QLatin1Char('-'))) slug.chop(1);
  return slug;
}

// Shows the window if needed and runs the event loop until it is exposed, for about three seconds
// at most. Running out of time is no error here: the caller grabs what there is, and Save catches
// a blank result. Timers fire during these rounds, which ShootModal has to allow for.
void Gallery::Settle(QWidget& window) {
  if (!window.isVisible()) window.show();
  QDeadlineTimer deadline(3000);
  while (!deadline.hasExpired()) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    if (window.windowHandle() != nullptr && window.windowHandle()->isExposed()) break;
    QThread::msleep(10);
  }
  // A few more rounds for layouts and late updates.
  for (int round = 0; round < 5; ++round) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
}

void Gallery::Save(QWidget& window, const QString& fileName) {
  Settle(window);
  const QImage body = window.grab().toImage();
  // Tested before the title bar is added, since the bar's colours would make even an empty window
  // look drawn.
  if (IsBlank(body)) {
    Fail(fileName + QStringLiteral(": the window drew nothing"));
    return;
  }
  const QString path = QString::fromStdString((out_ / fileName.toStdString()).string());
  if (!WithTitleBar(body, window, fileName).save(path, "PNG")) {
    Fail(QStringLiteral("cannot write ") + path);
    return;
  }
  NoteNarrowTexts(window, fileName);
  ++pictures_;
  std::printf("%s\n", qPrintable(fileName));
  // Flushed at once, so the names already listed survive if a later window ends the program.
  std::fflush(stdout);
}

void Gallery::Shoot(QWidget& window, const QString& name) {
  Settle(window);
  QTabWidget* tabs = OutermostTabs(window);
  if (tabs == nullptr || tabs->count() == 0) {
    Save(window, name + QStringLiteral(".png"));
    return;
  }
  const int shown = tabs->currentIndex();
  QSize previousSize;
  for (int page = 0; page < tabs->count(); ++page) {
    tabs->setCurrentIndex(page);
    // Page numbers start at 1 and keep names apart when two tabs give the same slug. The first
    // page "General" of a window named "options" becomes options-1-general.png.
    const QString fileName = QStringLiteral("%1-%2-%3.png").arg(name).arg(page + 1).arg(Slug(tabs->tabText(page)));
    Save(window, fileName);
    // A window that changes its size with the page jumps under the user's
    // pointer.
    if (page > 0 && window.size() != previousSize) {
      std::fprintf(stderr, "gallery: note: %s: the window is %dx%d here, %dx%d on the page before\n",
                   qPrintable(fileName), window.width(), window.height(), previousSize.width(),
                   previousSize.height());
    }
    previousSize = window.size();
  }
  tabs->setCurrentIndex(shown);
}

void Gallery::ShootMainWindow() { Shoot(form_, QStringLiteral("main")); }

void Gallery::ShootOverview() {
  const QString fileName = QStringLiteral("readme.png");
  const Gene* lobe = FirstGeneOfKind(0, 0);
  if (lobe == nullptr) {
    Fail(fileName + QStringLiteral(": the genome has no brain lobe gene to open"));
    return;
  }
  // The main window is left on this page afterwards.
  form_.SSTab1()->setCurrentIndex(TessalyForm::GeneEditorIndex);
  form_.Protocol().OpenView(*lobe);
  GeneEditWindow* editor = form_.Protocol().View(*lobe);
  if (editor == nullptr) {
    Fail(fileName + QStringLiteral(": the editor window did not open"));
    return;
  }
  Settle(form_);
  Settle(*editor);
  const QImage main = WithTitleBar(form_.grab().toImage(), form_, fileName);
  const QImage side = WithTitleBar(editor->grab().toImage(), *editor, fileName);
  // The editor window overlaps the right part of the main window, as the
  // cascade leaves it on a desktop.
  const QPoint editorAt(main.width() * 3 / 5, main.height() / 6);
  const int margin = 12;
  QImage picture(std::max(main.width(), editorAt.x() + side.width()) + 2 * margin,
                 std::max(main.height(), editorAt.y() + side.height()) + 2 * margin, QImage::Format_RGB32);
  picture.fill(QColor(0x3a, 0x5a, 0x6a));
  QPainter painter(&picture);
  painter.drawImage(margin, margin, main);
  // Drawn second, so that the editor covers the main window where they overlap.
  painter.drawImage(editorAt + QPoint(margin, margin), side);
  // The painter has to let go of the image before it is saved.
  painter.end();
  editor->btnCancel->click();
  const QString path = QString::fromStdString((out_ / fileName.toStdString()).string());
  if (!picture.save(path, "PNG")) {
    Fail(QStringLiteral("cannot write ") + path);
    return;
  }
  ++pictures_;
  std::printf("%s\n", qPrintable(fileName));
  std::fflush(stdout);
}

// Opens each kind of editor window on the first gene of its kind. A kind without a gene in the
// genome, or a window that does not open, counts as a failure and the loop moves on to the next.
void Gallery::ShootEditorWindows() {
  EditorProtocol& protocol = form_.Protocol();
  for (const EditorWindowTable::Entry& entry : BuiltEditorWindows().Entries()) {
    const GeneKind& kind = *GeneTypeRegistry::Find(entry.type, entry.subtype);
    const QString name = QStringLiteral("editor-") + QString::fromLatin1(kind.windowName);
    const Gene* gene = FirstGeneOfKind(kind.type, kind.subtype);
    if (gene == nullptr) {
      Fail(name + QStringLiteral(": the genome has no ") + QString::fromLatin1(kind.displayName) +
           QStringLiteral(" gene to open it on"));
      continue;
    }
    protocol.OpenView(*gene);
    GeneEditWindow* window = protocol.View(*gene);
    if (window == nullptr) {
      Fail(name + QStringLiteral(": the window did not open"));
      continue;
    }
    Shoot(*window, name);
    // Nothing of the gene changes.
    window->btnCancel->click();
  }
}

// The window is held in a QPointer because Shoot runs the event loop, in which the window may be
// deleted; the pointer is then null and there is nothing left to close.
void Gallery::ShootModeless(const QString& name, const std::function<QWidget*()>& open, bool deleteAfter) {
  QPointer<QWidget> window = open();
  if (window.isNull()) {
    Fail(name + QStringLiteral(": the window did not open"));
    return;
  }
  Shoot(*window, name);
  if (window.isNull()) return;
  if (deleteAfter) {
    delete window.data();
    return;
  }
  window->close();
}

void Gallery::ShootMainPage(const QString& name, const std::function<int()>& prepare,
                            const std::function<void()>& restore) {
  QTabWidget* tabs = form_.SSTab1();
  const int shown = tabs->currentIndex();
  // prepare sets the page's state and returns the tab index to show. Save is used instead of
  // Shoot, which would picture all the tabs.
  tabs->setCurrentIndex(prepare());
  Settle(form_);
  Save(form_, name + QStringLiteral(".png"));
  if (restore) restore();
  tabs->setCurrentIndex(shown);
}

// open normally blocks in the modal window's own event loop, so the picture has to be taken from
// inside that loop. A timer started beforehand looks for the modal window every 20 ms, shoots it
// and dismisses it, which lets open return.
void Gallery::ShootModal(const QString& name, const std::function<void()>& open) {
  bool shot = false;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (shot || modal == nullptr || !modal->isVisible()) return;
    // Set before Shoot, because Settle processes events and the timer fires again while the
    // picture is being taken; otherwise the same window would be shot from within its own shot.
    shot = true;
    Shoot(*modal, name);
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->reject();
    } else {
      modal->close();
    }
  });
  poll.start();
  open();
  poll.stop();
  // Also reached when open returns without having shown a modal window.
  if (!shot) Fail(name + QStringLiteral(": the window did not open"));
}

// Searches in slot order, and gives null when the genome has no such gene.
const Gene* Gallery::FirstGeneOfKind(int type, int subtype) {
  const Genome& genome = context().document.genome();
  for (int slot = 0; slot < genome.GeneCount; ++slot) {
    const Gene* gene = genome.Slot(slot);
    if (gene->GeneType == type && gene->GeneSubType == subtype) return gene;
  }
  return nullptr;
}

// Notes belong to the captions, looked up by type, subtype and ID. If no gene has any, the first
// gene serves, so the notes window can still be opened. Null comes back only for an empty genome,
// with the failure already counted.
const Gene* Gallery::GeneWithNotes() {
  const Genome& genome = context().document.genome();
  for (int slot = 0; slot < genome.GeneCount; ++slot) {
    const Gene* gene = genome.Slot(slot);
    if (!context().document.captions().GetGeneNotes(gene->GeneType, gene->GeneSubType, gene->ID).empty()) {
      return gene;
    }
  }
  if (genome.GeneCount == 0) {
    Fail(QStringLiteral("the genome is empty"));
    return nullptr;
  }
  return genome.Slot(0);
}

}  // namespace tessaly::gallery
