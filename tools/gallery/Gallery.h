#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <string>

class QWidget;

namespace tessaly {
class AppContext;
class Gene;
class TessalyForm;
}  // namespace tessaly

namespace tessaly::gallery {

// Shows windows of the running editor and writes one PNG of each into the
// output directory: a window with tab pages gives one picture per page
// ("<name>-<n>-<page>.png"), any other one picture ("<name>.png"). A window
// that cannot be opened, draws nothing or cannot be saved is a failure: it
// is told on stderr and counted.
class Gallery {
 public:
  Gallery(TessalyForm& form, std::filesystem::path outDirectory);

  // Every page of the main window: "main-1-cover.png" ...
  void ShootMainWindow();
  // "readme.png": the main window on its "Gene Editor" page with a brain
  // lobe's editor window open over it, as the README shows it.
  void ShootOverview();
  // One window of every gene kind the editor has a window for, opened on
  // the first gene of that kind: "editor-frmSpecies.png" ...
  void ShootEditorWindows();
  // The windows of the extra-window table (ExtraWindows.cpp).
  void ShootExtraWindows();

  // For the extra-window table: a window that stays open by itself
  // (made and shown by `open`), closed again after its picture, or with
  // `deleteAfter` deleted.
  void ShootModeless(const QString& name, const std::function<QWidget*()>& open, bool deleteAfter = false);
  // A modal window that `open` runs (and that would block until closed):
  // its picture is taken once it shows, then it is cancelled.
  void ShootModal(const QString& name, const std::function<void()>& open);
  // The main window on one page as `prepare` leaves it (which returns the
  // page), one picture; then `restore` puts things back.
  void ShootMainPage(const QString& name, const std::function<int()>& prepare, const std::function<void()>& restore);

  TessalyForm& form() { return form_; }
  AppContext& context();
  // The first gene of the kind in the genome, or nullptr.
  const Gene* FirstGeneOfKind(int type, int subtype);
  // The first gene of the genome whose notes are not empty, else the first
  // gene; nullptr (a failure told) when the genome is empty.
  const Gene* GeneWithNotes();
  // The chemical the most genes of the genome name.
  int BusiestChemical();

  void Fail(const QString& what);
  int failures() const { return failures_; }
  int pictures() const { return pictures_; }

  // "Cell Body" -> "cell-body", "&Notes" -> "notes".
  static QString Slug(const QString& text);

 private:
  // Pictures of a shown window, one per page of its outermost tab control.
  void Shoot(QWidget& window, const QString& name);
  void Save(QWidget& window, const QString& fileName);
  // Lets the window be shown, laid out and painted.
  static void Settle(QWidget& window);

  TessalyForm& form_;
  std::filesystem::path out_;
  int failures_ = 0;
  int pictures_ = 0;
};

}  // namespace tessaly::gallery
