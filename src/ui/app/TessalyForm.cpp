#include "app/TessalyForm.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QTabWidget>
#include <QUndoStack>
#include <functional>

#include "analysis/GenotypePage.h"
#include "analysis/frmBrainMap.h"
#include "analysis/frmChromosomeMap.h"
#include "app/Ansi.h"
#include "app/AppContext.h"
#include "app/CoverPage.h"
#include "app/DeferredPage.h"
#include "app/GenomeFileOpener.h"
#include "app/MainStatusBar.h"
#include "app/ProgramDirectoryCheck.h"
#include "app/RecoveryKeeper.h"
#include "app/StatusTexts.h"
#include "app/Twips.h"
#include "app/UserPrompts.h"
#include "app/VersionText.h"
#include "captions/CaptionStore.h"
#include "genome/CompareWindow.h"
#include "genome/EditorProtocol.h"
#include "genome/EditorWindows.h"
#include "genome/GeneListPage.h"
#include "genome/GeneMenuActions.h"
#include "genome/GenomeDocument.h"
#include "genome/GenomeMenuActions.h"
#include "link/ExportPage.h"
#include "link/LinkTexts.h"
#include "names/ChemicalPage.h"
#include "names/ChemicalUsePanel.h"
#include "names/PosePage.h"
#include "settings/AboutForm.h"
#include "settings/HelpController.h"
#include "settings/RegistryAccess.h"
#include "settings/frmOptions.h"

namespace tessaly {

TessalyForm::TessalyForm(AppContext& context, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                              Qt::WindowCloseButtonHint),
      context_(context),
      status_(new MainStatusBar(this)),
      tabs_(new QTabWidget(this)),
      cover_(new CoverPage),
      genotype_(new DeferredPage([&context](QWidget* page) { return new GenotypePage(context, page); })),
      geneList_(new DeferredPage([&context](QWidget* page) { return new GeneListPage(context, page); })),
      chemicals_(new DeferredPage([&context](QWidget* page) { return new ChemicalPage(context, page); })),
      poses_(new DeferredPage([&context](QWidget* page) { return new PosePage(context, page); })),
      export_(new ExportPage(context)) {
  setObjectName(QStringLiteral("TessalyForm"));
  setWindowTitle(QStringLiteral("Tessaly"));
  tabs_->setObjectName(QStringLiteral("SSTab1"));
  tabs_->addTab(cover_, QStringLiteral("Cover"));
  tabs_->addTab(genotype_, QStringLiteral("Genotype"));
  tabs_->addTab(geneList_, QStringLiteral("Gene Editor"));
  tabs_->addTab(chemicals_, QStringLiteral("Biochemistry"));
  tabs_->addTab(poses_, QStringLiteral("Poses"));
  tabs_->addTab(export_, QStringLiteral("Export"));
  // F1 on a page opens its help (the Cover page: the contents); with the
  // focus on no control, or on the tabs, that of the page shown.
  const std::pair<QWidget*, const char*> helpPages[] = {{genotype_, "pages.html"},
                                                        {geneList_, "editing.html"},
                                                        {chemicals_, "pages.html"},
                                                        {poses_, "pages.html"},
                                                        {export_, ExportPage::HelpPage}};
  for (const auto& [page, topic] : helpPages) page->setProperty(HelpController::TopicProperty, QString::fromLatin1(topic));
  connect(tabs_, &QTabWidget::currentChanged, this, [this] {
    setProperty(HelpController::TopicProperty, tabs_->currentWidget()->property(HelpController::TopicProperty));
  });
  tabs_->setCurrentIndex(CoverIndex);
  setCentralWidget(tabs_);
  setStatusBar(status_);

  protocol_ = std::make_unique<EditorProtocol>(context_, *this);
  RegisterBuiltEditorWindows(*protocol_);
  document_ = std::make_unique<GenomeMenuActions>(context_, *protocol_, *this, *status_);
  genes_ = std::make_unique<GeneMenuActions>(
      context_, *protocol_, [this]() -> GeneListPage& { return *GeneList(); }, *document_, this);
  // The windows that belong to the genome being abandoned.
  document_->closeDocumentWindows = [this] {
    genes_->CloseNewGeneDialog();
    if (chromosomeMap_ != nullptr) chromosomeMap_->close();
    if (brainMap_ != nullptr) brainMap_->close();
  };
  export_->commitOpenWindows = [this] { protocol_->CommitOpenWindows(); };
  BuildDeferredPages();
  opener_ = new GenomeFileOpener(context_, *document_, *this);
  opener_->pasteGenesFrom = [this](const std::string& path) {
    ShowGeneList();
    genes_->PasteFromFile(path);
  };
  recovery_ = new RecoveryKeeper(context_, *document_, RecoveryKeeper::DefaultDirectory(), this);
  recovery_->uncommittedValues = [this](const Gene& gene) { return protocol_->UncommittedValues(gene); };
  document_->savingTo = [this](const std::string& path) { recovery_->Saving(path); };

  // The views follow the document and the editor windows.
  GenomeDocument& document = context_.document;
  connect(protocol_.get(), &EditorProtocol::openWindowCountChanged, this, &TessalyForm::OpenWindowCountChanged);
  connect(protocol_.get(), &EditorProtocol::openWindowCountChanged, recovery_,
          [this](int count) { recovery_->EditorWindowsOpen(count > 0); });
  // A list not built yet is filled from the genome as it then is.
  connect(protocol_.get(), &EditorProtocol::windowClosed, this, [this](const Gene* gene) {
    if (geneList_->IsBuilt()) GeneList()->RefreshGeneRow(*gene);
  });
  connect(&document, &GenomeDocument::measuredLengthChanged, this, [this] { document_->ShowSpaceRemaining(false); });
  connect(&document, &GenomeDocument::modifiedChanged, status_, &MainStatusBar::SetModified);

  connect(cover_, &CoverPage::loadRequested, this, [this] { document_->LoadGenomeFile(); });
  // A genome loaded or replaced is counted as a rebuilt list is, also while
  // the list is not built.
  connect(&document, &GenomeDocument::documentReset, this, [this] {
    if (!geneList_->IsBuilt()) CountGeneticSummary();
  });
  connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
    if (index == GenotypeIndex) Genotype()->UpdateGeneticSummary();
  });

  BuildMenus();
  // The pages' lists grow with the window; it starts at its design size.
  // The "Export" page is built at once because it is the widest and tallest:
  // the window's minimum holds for the pages built later too.
  setMinimumSize(minimumSizeHint());
  resize(SizeFromTwips(7155, 6900).expandedTo(minimumSizeHint()));
  Startup();
}

TessalyForm::~TessalyForm() {
  // The opener hands file names to the genome commands, which go before the
  // window's children: it goes first.
  delete opener_;
  opener_ = nullptr;
}

QString TessalyForm::VersionText() { return QString::fromStdString(tessaly::VersionText()); }

void TessalyForm::BuildDeferredPages() {
  // Each page, once built, is filled as start-up would have filled it, and the
  // window grows to the page's minimum size if it must.
  const auto fitted = [this](const std::function<void(QWidget*)>& fill) {
    return [this, fill](QWidget* contents) {
      fill(contents);
      setMinimumSize(minimumSizeHint().expandedTo(minimumSize()));
    };
  };
  geneList_->built = fitted([this](QWidget* contents) {
    auto* list = static_cast<GeneListPage*>(contents);
    connect(list, &GeneListPage::editRequested, this, [this] { genes_->Edit(); });
    connect(list, &GeneListPage::deleteRequested, this, [this] { genes_->Delete(); });
    connect(list, &GeneListPage::renameRequested, this, [this] { genes_->Rename(); });
    connect(list, &GeneListPage::newRequested, this, [this] { genes_->New(); });
    // A rewritten row means a gene's header or caption may have changed.
    connect(list, &GeneListPage::rowRefreshed, this, [this] { context_.SummaryStale = true; });
    connect(list, &GeneListPage::listRebuilt, this, &TessalyForm::CountGeneticSummary);
    if (context_.document.genome().GeneCount > 0) list->RefreshGeneList();
  });
  genotype_->built = fitted([this](QWidget* contents) {
    auto* page = static_cast<GenotypePage*>(contents);
    if (context_.SummaryStale) page->RecomputeGeneticSummary();
  });
  chemicals_->built = fitted([this](QWidget* contents) {
    auto* page = static_cast<ChemicalPage*>(contents);
    connect(page->UsedBy(), &ChemicalUsePanel::openGeneRequested, this, [this](int slot) {
      if (const Gene* gene = context_.document.genome().Slot(slot)) protocol_->OpenView(*gene);
    });
    page->FillChemicalListView();
    page->ShowChemicalCount();
  });
  poses_->built = fitted([](QWidget* contents) {
    auto* page = static_cast<PosePage*>(contents);
    page->FillPoseListView();
    page->ShowPoseCount();
  });
}

// Reached from the list's rebuild signal when the gene list is built, and from the document's
// reset signal when it is not.
void TessalyForm::CountGeneticSummary() {
  // At once on a built "Genotype" page (under the load's busy dialog), else
  // when the page is built.
  if (genotype_->IsBuilt()) {
    Genotype()->RecomputeGeneticSummary();
  } else {
    context_.SummaryStale = true;
  }
}

GeneListPage* TessalyForm::GeneList() const { return geneList_->ContentsAs<GeneListPage>(); }

GeneListPage& TessalyForm::ShowGeneList() {
  tabs_->setCurrentIndex(GeneEditorIndex);
  return *GeneList();
}
GenotypePage* TessalyForm::Genotype() const { return genotype_->ContentsAs<GenotypePage>(); }
ChemicalPage* TessalyForm::Chemicals() const { return chemicals_->ContentsAs<ChemicalPage>(); }
PosePage* TessalyForm::Poses() const { return poses_->ContentsAs<PosePage>(); }

void TessalyForm::BuildMenus() {
  auto add = [this](QMenu* menu, const char* name, const char* caption, const QKeySequence& shortcut,
                    std::function<void()> action) {
    QAction* item = menu->addAction(QString::fromLatin1(caption));
    item->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) item->setShortcut(shortcut);
    connect(item, &QAction::triggered, this, [action = std::move(action)] { action(); });
    return item;
  };
  const QKeySequence none;

  QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("gappFile"));
  add(file, "gappfNewGenome", "New Genome", none, [this] { NewGenomeCommand(); });
  add(file, "gappfLoadGenome", "Load Genome", QKeySequence(Qt::CTRL | Qt::Key_O), [this] { document_->LoadGenomeFile(); });
  add(file, "gappfSaveGenome", "Save Genome", none, [this] { SaveGenomeCommand(true); });
  add(file, "gappfSaveGenomeAs", "Save Genome As", QKeySequence(Qt::CTRL | Qt::Key_S),
      [this] { SaveGenomeCommand(false); });
  add(file, "gappfCompareWith", "Compare with", none, [this] { CompareWithGenome(); })
      ->setText(QStringLiteral("Compare with\u2026"));
  file->addSeparator();
  file->addMenu(opener_->RecentMenu());
  file->addSeparator();
  add(file, "gappfQuit", "Quit", QKeySequence(Qt::CTRL | Qt::Key_X), [this] { close(); });

  // No mnemonic: Alt+E, D, R and N belong to the gene list's buttons.
  QMenu* edit = menuBar()->addMenu(QStringLiteral("Edit"));
  edit->setObjectName(QStringLiteral("gappEdit"));
  QUndoStack& history = context_.document.undoStack();
  QAction* undo = history.createUndoAction(edit, QStringLiteral("&Undo"));
  undo->setObjectName(QStringLiteral("gappeUndo"));
  undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  edit->addAction(undo);
  QAction* redo = history.createRedoAction(edit, QStringLiteral("&Redo"));
  redo->setObjectName(QStringLiteral("gappeRedo"));
  redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  edit->addAction(redo);
  edit->addSeparator();
  // The gene clipboard works on the "Gene Editor" page only: elsewhere the
  // keys would change genes the user cannot see.
  QList<QAction*> geneActions{
      add(edit, "gappeCut", "Cu&t", QKeySequence(Qt::SHIFT | Qt::Key_Delete), [this] { genes_->Cut(); }),
      add(edit, "gappeCopy", "&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), [this] { genes_->Copy(); }),
      add(edit, "gappePaste", "&Paste", QKeySequence(Qt::CTRL | Qt::Key_V), [this] { genes_->Paste(); }),
      add(edit, "gappeDuplicate", "D&uplicate", QKeySequence(Qt::CTRL | Qt::Key_D), [this] { genes_->Duplicate(); })};
  const auto enableGeneActions = [geneActions](int page) {
    for (QAction* action : geneActions) action->setEnabled(page == GeneEditorIndex);
  };
  enableGeneActions(tabs_->currentIndex());
  connect(tabs_, &QTabWidget::currentChanged, this, enableGeneActions);
  edit->addSeparator();
  // No Ctrl+A: it closes all gene windows.
  add(edit, "gappeSelectAll", "Select All", none, [this] { ShowGeneList().SelectAll(); });
  add(edit, "gappeFindGene", "&Find Gene", QKeySequence(Qt::CTRL | Qt::Key_F), [this] { ShowGeneList().FocusFilter(); });

  QMenu* advanced = menuBar()->addMenu(QStringLiteral("Advanced"));
  advanced->setObjectName(QStringLiteral("gappAdvanced"));
  add(advanced, "gappaMakeSpeciesCaptionFile", "Make species caption file", none, [this] { MakeSpeciesCaptionFile(); });
  advanced->addSeparator();
  add(advanced, "gappaSavePoseDescriptions", "Save Pose Descriptions", QKeySequence(Qt::CTRL | Qt::Key_P),
      [this] { Poses()->SavePoseDescriptions(); });
  add(advanced, "gappaResetPoseNames", "Reset Pose Names", none, [this] { Poses()->ResetPoseNames(); });
  advanced->addSeparator();
  add(advanced, "gappaSaveChemicalList", "Save Chemical List", QKeySequence(Qt::CTRL | Qt::Key_N),
      [this] { Chemicals()->SaveChemicalList(); });
  add(advanced, "gappaResetChemicals", "Reset Chemicals", QKeySequence(Qt::CTRL | Qt::Key_E),
      [this] { Chemicals()->ResetChemicals(); });
  add(advanced, "gappaInstallChemicalList", "Install Chemical List", QKeySequence(Qt::CTRL | Qt::Key_I),
      [this] { Chemicals()->InstallChemicalList(); });
  advanced->addSeparator();
  add(advanced, "gappaPlotChromosomeMap", "Plot Chromosome Map", none, [this] { PlotChromosomeMap(); });
  add(advanced, "gappaPlotBrainMap", "Plot Brain Map", none, [this] { PlotBrainMap(); });
  add(advanced, "gappaAdvancedOptions", "Advanced Options", none, [this] { frmOptions::ShowOptions(context_, this); });

  QMenu* window = menuBar()->addMenu(QStringLiteral("Window"));
  window->setObjectName(QStringLiteral("gappWindow"));
  add(window, "gappwCloseAllGeneWindows", "Close all Gene Windows", QKeySequence(Qt::CTRL | Qt::Key_A),
      [this] { protocol_->CloseAllGeneWindows(); });

  QMenu* help = menuBar()->addMenu(QStringLiteral("Help"));
  help->setObjectName(QStringLiteral("gappHelp"));
  add(help, "gapphContents", "Contents", none, [] { HelpController::ShowHelpContents(); });
  help->addSeparator();
  add(help, "gapphAbout", "About Tessaly", none, [this] { AboutForm::ShowAbout(this); });
}

// Runs at the end of the constructor, when the pages, commands and menus it touches are in place.
// The lists are loaded before the name pickers are refreshed and before the export page starts.
void TessalyForm::Startup() {
  UserPrompts& prompts = context_.prompts;
  // The name lists, their pages and the egg-laying choices. The vocabulary
  // tables are built into the program.
  // A program folder that is missing or is not a folder is one warning, not
  // a missing-file warning for each list; the lists keep their substitutes.
  if (CheckProgramDirectory(context_.AppDirectory, prompts)) {
    context_.chemicals.LoadChemicalList(context_.AppDirectory, prompts);
    context_.poses.LoadPoseList(context_.AppDirectory, prompts);
    context_.scripts.LoadScriptList(context_.AppDirectory, prompts);
  }
  // The pickers of the gene windows show the lists at once; the pages that
  // list them are filled when they are built.
  context_.chemicalNames.Refresh();
  context_.poseNames.Refresh();
  export_->Startup();

  ShowWelcome(*context_.settings, prompts);

  context_.cascade = CascadeState{};
  // Whatever loading did to the lists counts as the starting state. Without these resets
  // RunCloseSequence could offer to save lists the user never touched.
  context_.chemicals.ChemicalListChanged = false;
  context_.poses.PoseListChanged = false;
  context_.scripts.ScriptListChanged = false;

  if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance())) {
    HelpController::Install(*application, HelpFilePath(context_.AppDirectory));
  }

  context_.registry.ReadSettings();
  context_.LastGenomeDirectory.clear();

  // Centring comes first as the fallback: RestorePlacement leaves the window where it is when
  // nothing usable was stored.
  CentreWindow(*this);
  RestorePlacement();
  cover_->VersionLabel()->setText(VersionText());
  // Set last, because RunCloseSequence lets the window close without questions or saved settings
  // until this is true.
  context_.StartupComplete = true;
}

// The title follows the number of open editor windows, and the remaining space is shown again, as
// it is when the measured length changes.
void TessalyForm::OpenWindowCountChanged() {
  setWindowTitle(FromAnsi(StatusTexts::WindowCountCaption(protocol_->OpenWindowCount())));
  document_->ShowSpaceRemaining(false);
}

void TessalyForm::SetStatusPanel2(const std::string& text) { status_->SetPanel2(text); }

void TessalyForm::SetFileStatus(const std::string& text) { status_->SetFileStatus(text); }

void TessalyForm::NewGenomeCommand() {
  // A false answer from AbandonGenome ends the command here, before NewGenome is called.
  if (document_->AbandonGenome()) document_->NewGenome();
}

// Both save entries of the File menu come here: "Save Genome" passes true and reaches SaveGenome,
// "Save Genome As" passes false and reaches SaveGenomeFile. A genome without genes is refused
// first, for both.
void TessalyForm::SaveGenomeCommand(bool asNamed) {
  if (context_.document.genome().GeneCount == 0) {
    context_.prompts.ShowError(DocumentText::NoGenomeToSave);
    return;
  }
  if (asNamed) {
    document_->SaveGenome();
  } else {
    document_->SaveGenomeFile();
  }
}

void TessalyForm::MakeSpeciesCaptionFile() {
  // The store lives only for this one command and works on the document's own captions and genome,
  // so its status hook can capture the form without outliving it.
  CaptionStore store(context_.document.captions(), context_.document.genome(), context_.prompts);
  store.appDirectory = context_.AppDirectory;
  store.setStatusPanel2 = [this](const std::string& text) { status_->SetPanel2(text); };
  store.MakeSpeciesCaptionFile();
}

frmChromosomeMap* TessalyForm::ChromosomeMap() const { return chromosomeMap_; }

CompareWindow* TessalyForm::Comparison() const { return compareWindow_; }

void TessalyForm::CompareWithGenome() {
  const FileChoice choice =
      context_.prompts.ChooseOpenFile(document_->GenomeFileRequest(ShellText::CompareTitle, DocumentText::OpenFlags));
  if (choice.fileName.empty() || choice.fileTitle.empty()) return;
  compareWindow_ = CompareWindow::Open(context_, *genes_, choice.fileName, this);
}

template <class Map>
void TessalyForm::ShowMap(QPointer<Map>& map, const char* noGenesText) {
  if (context_.document.genome().GeneCount == 0) {
    context_.prompts.ShowInfo(noGenesText);
    return;
  }
  if (map != nullptr) {
    map->raise();
    map->activateWindow();
    return;
  }
  map = new Map(context_, *protocol_, this);
  map->Load();
}

// An open map is only brought to the front: it is redrawn on "&Update Now".
void TessalyForm::PlotChromosomeMap() { ShowMap(chromosomeMap_, ShellText::NotEnoughGenesForMap); }

frmBrainMap* TessalyForm::BrainMap() const { return brainMap_; }

// The map follows the genome by itself: an open one is only brought to the front.
void TessalyForm::PlotBrainMap() { ShowMap(brainMap_, ShellText::NotEnoughGenesForBrainMap); }

// Returns whether closing may go on. An unchanged list passes without a question; Yes saves and
// goes on, No goes on without saving, and any other answer, such as Cancel, stops the close.
bool TessalyForm::OfferToSave(bool changed, const char* question, const std::function<void()>& save) {
  if (!changed) return true;
  const int answer = context_.prompts.AskUser(question, MessageCode::Ask);
  if (answer == Answer::Yes) {
    save();
    return true;
  }
  return answer == Answer::No;
}

bool TessalyForm::RunCloseSequence() {
  if (!context_.StartupComplete) return true;
  LinkCommandRunner& link = export_->LinkCommands();
  if (link.Running()) {
    // In place of the usual question: quitting stops the conversation.
    if (context_.prompts.AskUser(LinkText::QuitWhileTalking, MessageCode::Ask) != Answer::Yes) return false;
    link.Cancel();
    link.WaitUntilEnded();
  } else if (context_.prompts.AskUser(ShellText::QuitQuestion, MessageCode::Ask) != Answer::Yes) {
    return false;
  }
  const auto& dir = context_.AppDirectory;
  UserPrompts& prompts = context_.prompts;
  if (!OfferToSave(context_.chemicals.ChemicalListChanged, ShellText::ChemicalListChanged,
                   [&] { context_.chemicals.SaveChemicalList(dir, prompts); })) {
    return false;
  }
  if (!OfferToSave(context_.poses.PoseListChanged, ShellText::PoseListChanged,
                   [&] { context_.poses.SavePoseList(dir, prompts); })) {
    return false;
  }
  if (!OfferToSave(context_.scripts.ScriptListChanged, ShellText::ScriptListChanged,
                   [&] { context_.scripts.SaveScriptList(dir, prompts); })) {
    return false;
  }
  if (!document_->OfferToSaveGenome()) return false;
  protocol_->CloseAllGeneWindows();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window != this && window->isVisible()) window->close();
  }
  context_.registry.WriteSettings(prompts);
  StorePlacement();
  recovery_->CleanQuit();
  return true;
}

void TessalyForm::OpenAtStart(const QStringList& files) {
  // Recovered changes are never given up for a file named at start.
  if (recovery_->OfferRecovery()) {
    opener_->PutOffArguments(files);
    return;
  }
  opener_->OpenArguments(files);
}

namespace {
// Shared by RestorePlacement and StorePlacement: if the two used different names, the stored
// position would not be found again.
constexpr const char* PlacementSection = "Window";
constexpr const char* PlacementKey = "Main Window";
}  // namespace

void TessalyForm::RestorePlacement() {
  // Nothing stored, as on a first start, reads as empty and keeps the centred position.
  const std::string stored = context_.settings->Read("Tessaly", PlacementSection, PlacementKey, "");
  if (stored.empty()) return;
  // A damaged value is ignored (the window stays centred); a position on a
  // screen no longer there is moved onto one by restoreGeometry.
  restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(stored)));
}

// saveGeometry returns binary data, and the settings hold text, so it is stored as Base64 and
// decoded the same way in RestorePlacement.
void TessalyForm::StorePlacement() {
  // Like the welcome flag: a store that cannot be written is not worth a message.
  (void)context_.settings->Write("Tessaly", PlacementSection, PlacementKey, saveGeometry().toBase64().toStdString());
}

// Ignoring the event keeps the window open, which is how a cancelled question takes effect.
void TessalyForm::closeEvent(QCloseEvent* event) {
  if (RunCloseSequence()) {
    event->accept();
  } else {
    event->ignore();
  }
}

}  // namespace tessaly
