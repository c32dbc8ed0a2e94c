#include "app/GenomeFileOpener.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <filesystem>
#include <system_error>

#include "PlatformText.h"
#include "app/AppContext.h"
#include "app/FileIO.h"
#include "app/GenomePathCheck.h"
#include "app/RecoveryKeeper.h"
#include "app/UserPrompts.h"
#include "app/Widgets.h"
#include "genome/GenomeMenuActions.h"
#include "settings/RecentGenomes.h"

namespace tessaly {

namespace {

std::vector<std::string> PathTexts(const QStringList& names) {
  std::vector<std::string> texts;
  for (const QString& name : names) texts.push_back(PathTextFromQString(name));
  return texts;
}

// The local files among the dragged items, or nothing when any item is not one.
QStringList LocalFiles(const QMimeData* data) {
  QStringList paths;
  if (data == nullptr || !data->hasUrls()) return paths;
  for (const QUrl& url : data->urls()) {
    // One web link among several files empties the whole answer, so a mixed drag is refused
    // instead of opened in part.
    if (!url.isLocalFile()) return {};
    paths.append(url.toLocalFile());
  }
  return paths;
}

// A file name that is not UTF-8 reaches the program (as a command-line
// argument, in a drop) as characters, with U+FFFD in place of its bytes, so
// it names no file. The one entry of its folder that reads as that name is
// the file meant: its path, the system's own bytes. Empty when the name
// names a file as it is, or when no entry or more than one reads so.
std::string FileReadAs(const QString& path) {
  const QFileInfo info(path);
  if (!info.fileName().contains(QChar(QChar::ReplacementCharacter))) return {};
  namespace fs = std::filesystem;
  const fs::path given = PathFromText(PathTextFromQString(path));
  std::error_code error;
  if (fs::exists(fs::symlink_status(given, error))) return {};
  std::string found;
  fs::directory_iterator entry(given.parent_path(), error);
  for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
    if (QStringFromPathText(PathText(entry->path().filename())) != info.fileName()) continue;
    if (!found.empty()) return {};
    found = PathText(entry->path());
  }
  return found;
}

}  // namespace

GenomeFileOpener::GenomeFileOpener(AppContext& context, GenomeMenuActions& actions, QWidget& window)
    : QObject(&window),
      context_(context),
      actions_(actions),
      window_(window),
      recent_(std::make_unique<RecentGenomes>(*context.settings)),
      recentMenu_(new QMenu(QStringLiteral("Recent Genomes"), &window)) {
  recentMenu_->setObjectName(QStringLiteral("gappfRecentGenomes"));
  recent_->Load();
  FillRecentMenu();
  actions_.genomeFileUsed = [this](const std::string& path) {
    recent_->Add(path);
    FillRecentMenu();
  };
  window_.setAcceptDrops(true);
  window_.installEventFilter(this);
}

GenomeFileOpener::~GenomeFileOpener() { actions_.genomeFileUsed = nullptr; }

void GenomeFileOpener::FillRecentMenu() {
  recentMenu_->clear();
  int number = 1;
  for (const std::string& path : recent_->Files()) {
    // "&1 name" and so on: the digit picks the entry from the keyboard; the
    // whole path is the tooltip.
    const QString shown = QStringFromPathText(path);
    QString name = QFileInfo(shown).fileName();
    name.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QAction* item = recentMenu_->addAction(QStringLiteral("&%1 %2").arg(number++).arg(name));
    item->setToolTip(PlainToolTip(shown));
    item->setStatusTip(shown);
    item->setData(shown);
    connect(item, &QAction::triggered, this, [this, path] { OpenRecent(path); });
  }
  recentMenu_->setToolTipsVisible(true);
  recentMenu_->setEnabled(!recent_->Files().empty());
}

void GenomeFileOpener::OpenRecent(const std::string& path) {
  // Only a file that is gone leaves the list; one that cannot be reached
  // (a loop of links, a folder that may not be entered) gets its reason.
  std::error_code error;
  if (!std::filesystem::exists(PathFromText(path), error) && !error) {
    context_.prompts.ShowWarning(RecentText::FileGone(path));
    recent_->Remove(path);
    FillRecentMenu();
    return;
  }
  Open(QStringFromPathText(path));
}

void GenomeFileOpener::OpenArguments(const QStringList& arguments) {
  if (arguments.isEmpty()) return;
  if (arguments.size() > 1) context_.prompts.ShowWarning(GenomePathCheck::OneAtATime(PathTexts(arguments.mid(1))));
  Open(QFileInfo(arguments.front()).absoluteFilePath());
}

void GenomeFileOpener::PutOffArguments(const QStringList& arguments) {
  if (arguments.isEmpty()) return;
  const std::string path = PathTextFromQString(QFileInfo(arguments.front()).absoluteFilePath());
  if (SamePathText(path, actions_.DocumentPath())) return;
  const std::string problem = GenomePathCheck::ProblemWith(path);
  if (!problem.empty()) {
    context_.prompts.ShowError(problem);
    return;
  }
  recent_->Add(path);
  FillRecentMenu();
  context_.prompts.ShowInfo(RecoveryText::NotOpened(path));
}

bool GenomeFileOpener::Open(const QString& path) {
  std::string text = PathTextFromQString(path);
  if (const std::string real = FileReadAs(path); !real.empty()) text = real;
  const std::string problem = GenomePathCheck::ProblemWith(text);
  if (!problem.empty()) {
    context_.prompts.ShowError(problem);
    return false;
  }
  return actions_.OpenGenomeFile(text);
}

void GenomeFileOpener::OpenDropped(const QStringList& paths) {
  if (paths.size() > 1) context_.prompts.ShowWarning(GenomePathCheck::OneAtATime(PathTexts(paths.mid(1))));
  Open(paths.front());
}

void GenomeFileOpener::PasteDropped(const QStringList& paths) {
  if (paths.size() > 1) context_.prompts.ShowWarning(GenomePathCheck::OneAtATime(PathTexts(paths.mid(1))));
  const std::string text = PathTextFromQString(paths.front());
  const std::string problem = GenomePathCheck::ProblemWith(text);
  if (!problem.empty()) {
    context_.prompts.ShowError(problem);
    return;
  }
  pasteGenesFrom(text);
}

bool GenomeFileOpener::eventFilter(QObject* watched, QEvent* event) {
  if (watched != &window_) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDropEvent*>(event);
      if (LocalFiles(drag->mimeData()).isEmpty()) {
        drag->ignore();
      } else {
        drag->acceptProposedAction();
      }
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      const QStringList paths = LocalFiles(drop->mimeData());
      if (paths.isEmpty()) {
        drop->ignore();
        return true;
      }
      drop->acceptProposedAction();
      // The questions and messages of the load come after the drop has
      // finished, so the program the file came from is not kept waiting.
      if ((drop->modifiers() & Qt::ControlModifier) != 0 && pasteGenesFrom) {
        QTimer::singleShot(0, this, [this, paths] { PasteDropped(paths); });
      } else {
        QTimer::singleShot(0, this, [this, paths] { OpenDropped(paths); });
      }
      return true;
    }
    default:
      return QObject::eventFilter(watched, event);
  }
}

}  // namespace tessaly
