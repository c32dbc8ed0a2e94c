#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

class QMenu;
class QWidget;

namespace tessaly {

class AppContext;
class GenomeMenuActions;
class RecentGenomes;

// Opens genomes named from outside the "Load Genome" dialog: the command
// line, a file dropped on the main window and the "Recent Genomes" menu. Each
// is loaded as "Load Genome" loads a chosen file, after the same question
// about the genome open now.
class GenomeFileOpener : public QObject {
  Q_OBJECT

 public:
  GenomeFileOpener(AppContext& context, GenomeMenuActions& actions, QWidget& window);
  ~GenomeFileOpener() override;

  // The file names given on the command line (program name excluded): the
  // first is opened, the others are named in a message.
  void OpenArguments(const QStringList& arguments);
  // The same while recovered changes are open: nothing is opened over them.
  // A genome named besides the one they belong to goes first in "Recent
  // Genomes", and a message says so.
  void PutOffArguments(const QStringList& arguments);
  // Checks the path and loads it; true when it was read.
  bool Open(const QString& path);
  // A file dropped with Ctrl held: its genes go into the open genome.
  std::function<void(const std::string&)> pasteGenesFrom;

  // "Recent Genomes": the last eight genomes opened or saved.
  QMenu* RecentMenu() const { return recentMenu_; }
  RecentGenomes& Recent() { return *recent_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FillRecentMenu();
  void OpenRecent(const std::string& path);
  void OpenDropped(const QStringList& paths);
  void PasteDropped(const QStringList& paths);

  AppContext& context_;
  GenomeMenuActions& actions_;
  QWidget& window_;
  std::unique_ptr<RecentGenomes> recent_;
  QMenu* recentMenu_;
};

}  // namespace tessaly
