#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

#include "genome/EditorHost.h"

class QAction;
class QTabWidget;

namespace tessaly {

class AppContext;
class ChemicalPage;
class CompareWindow;
class CoverPage;
class DeferredPage;
class EditorProtocol;
class ExportPage;
class frmBrainMap;
class frmChromosomeMap;
class GeneMenuActions;
class GenomeFileOpener;
class GeneListPage;
class GenomeMenuActions;
class GenotypePage;
class MainStatusBar;
class PosePage;
class RecoveryKeeper;

// The main window: six tab pages, the menus, the three-panel status bar,
// the start-up sequence (run by the constructor, before the window is
// shown) and the close sequence.
class TessalyForm : public QMainWindow, public EditorHost {
  Q_OBJECT

 public:
  enum Page { CoverIndex, GenotypeIndex, GeneEditorIndex, BiochemistryIndex, PosesIndex, ExportIndex };

  explicit TessalyForm(AppContext& context, QWidget* parent = nullptr);
  ~TessalyForm() override;

  // EditorHost.
  QWidget* MainWindow() override { return this; }
  void SetStatusPanel2(const std::string& text) override;

  void SetFileStatus(const std::string& text);

  AppContext& context() { return context_; }
  QTabWidget* SSTab1() const { return tabs_; }
  MainStatusBar* StatusPanels() const { return status_; }
  CoverPage* Cover() const { return cover_; }
  // These pages are built when first shown; asking for one builds it.
  GeneListPage* GeneList() const;
  // Brings the "Gene Editor" page to the front.
  GeneListPage& ShowGeneList();
  GenotypePage* Genotype() const;
  ChemicalPage* Chemicals() const;
  PosePage* Poses() const;
  ExportPage* Export() const { return export_; }
  // The open "Chromosome Map" window, or nullptr.
  frmChromosomeMap* ChromosomeMap() const;
  // The comparison window opened last, while it is open.
  CompareWindow* Comparison() const;
  // The open "Brain Map" window, or nullptr.
  frmBrainMap* BrainMap() const;
  EditorProtocol& Protocol() { return *protocol_; }
  GenomeMenuActions& Document() { return *document_; }
  GeneMenuActions& Genes() { return *genes_; }
  // Genomes opened from the command line, a drop and "Recent Genomes".
  GenomeFileOpener& Opener() { return *opener_; }
  RecoveryKeeper& Recovery() { return *recovery_; }

  // Once the window is up: offers a recovery copy left by a run that did not
  // end cleanly, then opens the genome named on the command line.
  void OpenAtStart(const QStringList& files);

  // The version text shown on the "Cover" page.
  static QString VersionText();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildDeferredPages();
  // After the gene list was rebuilt or the genome replaced.
  void CountGeneticSummary();
  void BuildMenus();
  void Startup();
  bool RunCloseSequence();
  // Asks about one changed list; false when the user cancelled.
  bool OfferToSave(bool changed, const char* question, const std::function<void()>& save);
  // Opens a map window of the genome, or brings the open one to the front;
  // a genome without genes has no map.
  template <class Map>
  void ShowMap(QPointer<Map>& map, const char* noGenesText);

  void OpenWindowCountChanged();
  void NewGenomeCommand();
  // "Save Genome As", or with asNamed "Save Genome".
  void SaveGenomeCommand(bool asNamed);
  // The window's size and position as the user left them last time.
  void RestorePlacement();
  void StorePlacement();
  void MakeSpeciesCaptionFile();
  void PlotChromosomeMap();
  // "Compare with…": another genome file beside the open genome.
  void CompareWithGenome();
  void PlotBrainMap();

  AppContext& context_;
  MainStatusBar* status_;
  QTabWidget* tabs_;
  CoverPage* cover_;
  DeferredPage* genotype_;
  DeferredPage* geneList_;
  DeferredPage* chemicals_;
  DeferredPage* poses_;
  ExportPage* export_;
  std::unique_ptr<EditorProtocol> protocol_;
  std::unique_ptr<GenomeMenuActions> document_;
  std::unique_ptr<GeneMenuActions> genes_;
  GenomeFileOpener* opener_ = nullptr;
  RecoveryKeeper* recovery_ = nullptr;
  QPointer<frmChromosomeMap> chromosomeMap_;
  QPointer<CompareWindow> compareWindow_;
  QPointer<frmBrainMap> brainMap_;
};

namespace ShellText {
inline constexpr const char* QuitQuestion = "Are you sure you wish to quit?";
inline constexpr const char* ChemicalListChanged = "The Chemical list has changed. Save changes?";
inline constexpr const char* PoseListChanged = "The Pose list has changed. Save changes?";
inline constexpr const char* ScriptListChanged = "The macro script list has changed. Save changes?";
inline constexpr const char* NotEnoughGenesForMap = "Not enough genes to plot chromosome map";
inline constexpr const char* CompareTitle = "Compare with Genome File";
inline constexpr const char* NotEnoughGenesForBrainMap = "Not enough genes to plot brain map";
}  // namespace ShellText

}  // namespace tessaly
