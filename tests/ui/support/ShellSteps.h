#pragma once

// Steps the main-window tests take over and over: the sample genome copied
// into the world and loaded, a change made to it, and files dropped on the
// window.

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QList>
#include <QMenu>
#include <QMimeData>
#include <QTreeView>
#include <QUrl>
#include <QtTest>
#include <chrono>
#include <filesystem>
#include <string>

#include "app/GenomeFileOpener.h"
#include "app/TessalyForm.h"
#include "genome/GeneListPage.h"
#include "genome/GeneMenuActions.h"
#include "genome/GenomeDocument.h"
#include "genome/GenomeMenuActions.h"
#include "support/ShellWorld.h"

namespace tessaly::testing {

inline const std::filesystem::path& SampleGenome() {
  static const std::filesystem::path sample = std::filesystem::path(TESSALY_SAMPLES_DIR) / "sample-creature.gen";
  return sample;
}

inline QTreeView* List(ShellWorld& world) { return world.form().GeneList()->GeneListListView(); }
inline GeneListPage* Page(ShellWorld& world) { return world.form().GeneList(); }

// A copy of the sample genome in the world's genome directory, as a file
// saved a while ago.
inline std::filesystem::path CopyOfSample(ShellWorld& world, const char* name) {
  const std::filesystem::path path = world.genomeDirectory / name;
  std::filesystem::copy_file(SampleGenome(), path);
  std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - std::chrono::minutes(1));
  return path;
}

// A copy of the sample genome, loaded with "Load Genome"; empty when it did
// not load.
inline std::filesystem::path LoadCopyOfSample(ShellWorld& world, const char* name) {
  const std::filesystem::path path = CopyOfSample(world, name);
  world.ChooseOpen(path);
  return world.form().Document().LoadGenomeFile() ? path : std::filesystem::path();
}

// Renames the gene in the given row, so that the genome has unsaved changes.
inline void ChangeSomething(ShellWorld& world, const std::string& caption = "Changed caption", int row = 0) {
  Page(world)->SelectRow(row);
  world.prompts.inputs.push_back(caption);
  world.form().Genes().Rename();
  QVERIFY(world.context().document.IsModified());
}

inline QStringList RecentEntries(ShellWorld& world) {
  QStringList paths;
  for (QAction* item : world.form().Opener().RecentMenu()->actions()) paths << item->data().toString();
  return paths;
}

// Drops the files on the window as a file manager would (with Ctrl held:
// Qt::ControlModifier). False when the window does not take the drag.
inline bool Drop(QWidget& window, const QList<QUrl>& urls, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QMimeData data;
  data.setUrls(urls);
  const QPoint centre = window.rect().center();
  QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, modifiers);
  QApplication::sendEvent(&window, &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, modifiers);
  QApplication::sendEvent(&window, &drop);
  return drop.isAccepted();
}

}  // namespace tessaly::testing
