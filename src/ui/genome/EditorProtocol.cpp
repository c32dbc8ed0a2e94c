#include "genome/EditorProtocol.h"

#include <QWidget>
#include <algorithm>

#include "app/Ansi.h"
#include "app/AppContext.h"
#include "app/Formatting.h"
#include "app/UserPrompts.h"
#include "genome/EditorHost.h"
#include "genome/GeneDescription.h"
#include "genome/GeneEditWindow.h"
#include "genome/GeneNotesForm.h"
#include "genome/GeneTypeRegistry.h"

namespace tessaly {

EditorProtocol::EditorProtocol(AppContext& context, EditorHost& host) : context_(context), host_(host) {}

EditorProtocol::~EditorProtocol() {
  for (const QPointer<GeneEditWindow>& window : windows_) {
    if (window.isNull()) continue;
    // The gene may be gone by now; only a gene still pointing at this window
    // is told that it is closed.
    Gene* owner = window->Owner;
    auto isOwner = [owner](const std::unique_ptr<Gene>& gene) { return gene.get() == owner; };
    const bool geneAlive = owner != nullptr &&
                           (std::any_of(context_.genome.GeneSlots.begin(), context_.genome.GeneSlots.end(), isOwner) ||
                            std::any_of(context_.detachedGenes.begin(), context_.detachedGenes.end(), isOwner));
    if (geneAlive && owner->View == window.data()) {
      owner->View = nullptr;
      owner->IsOpen = false;
      owner->WriteChanges = true;
    }
    window->MarkClosed();
    delete window.data();
  }
}

void EditorProtocol::RegisterWindow(int type, int subtype, WindowMaker maker) {
  makers_[{type, subtype}] = std::move(maker);
}

bool EditorProtocol::HasWindow(int type, int subtype) const { return makers_.count({type, subtype}) != 0; }

GeneEditWindow* EditorProtocol::WindowOf(const Gene& gene) {
  if (!gene.IsOpen) return nullptr;
  return dynamic_cast<GeneEditWindow*>(gene.View);
}

std::string EditorProtocol::NoEditorText(const char* displayName) {
  return std::string("The ") + displayName + " editor is not available in this version of Tessaly.";
}

std::string EditorProtocol::EditorCaption(const Gene& gene) const {
  bool withDetail = false;
  const DetailNames names{[this](int chemical) { return context_.chemicals.Name(chemical); },
                          [this](int pose) { return context_.poses.Name(pose); }};
  return "(ID #" + WithLeadingBlank(gene.Numeric_ID) + ") " +
         context_.captions.GetGeneCaption(gene.GeneType, gene.GeneSubType, gene.ID) + " (" +
         DescribeGene(gene, withDetail, names) + ")";
}

void EditorProtocol::OpenView(Gene& gene) {
  if (GeneEditWindow* open = WindowOf(gene)) {
    gene.WriteChanges = true;
    open->setWindowState(open->windowState() & ~Qt::WindowMinimized);
    open->show();
    open->raise();
    open->activateWindow();
    return;
  }
  const auto maker = makers_.find({gene.GeneType, gene.GeneSubType});
  if (maker == makers_.end()) {
    const GeneKind* kind = GeneTypeRegistry::Find(gene.GeneType, gene.GeneSubType);
    context_.prompts.ShowInfo(NoEditorText(kind != nullptr ? kind->displayName : "gene"));
    return;
  }

  gene.WriteChanges = true;
  GeneEditWindow* window = maker->second(context_, *this);
  windows_.erase(std::remove_if(windows_.begin(), windows_.end(),
                                [](const QPointer<GeneEditWindow>& w) { return w.isNull(); }),
                 windows_.end());
  windows_.emplace_back(window);
  gene.View = window;
  gene.IsOpen = true;
  // The editor window is told its gene now, so that closing it before its
  // controls are filled still finds the gene.
  window->Owner = &gene;

  window->setWindowTitle(FromAnsi(EditorCaption(gene)));
  window->CascadeWindow();

  window->show();
  context_.OpenWindowCount += 1;
  host_.OpenWindowCountChanged();

  window->SetControls(gene);
}

void EditorProtocol::CloseView(Gene& gene) {
  GeneEditWindow* window = WindowOf(gene);
  if (window == nullptr || window->IsClosed()) return;
  window->MarkClosed();

  if (gene.WriteChanges) window->GetControls();
  gene.WriteChanges = true;

  window->hide();
  window->deleteLater();
  gene.View = nullptr;
  gene.IsOpen = false;

  if (context_.OpenWindowCount > 0) context_.OpenWindowCount -= 1;
  host_.OpenWindowCountChanged();
  host_.RefreshGeneRow(gene);

  // A gene deleted while its window was open is released with the window.
  auto& detached = context_.detachedGenes;
  const auto it = std::find_if(detached.begin(), detached.end(),
                               [&gene](const std::unique_ptr<Gene>& kept) { return kept.get() == &gene; });
  if (it != detached.end()) detached.erase(it);
}

void EditorProtocol::CloseAllGeneWindows() {
  for (int slot = 0; slot < context_.genome.GeneCount; ++slot) {
    Gene* gene = context_.genome.Slot(slot);
    if (gene != nullptr && gene->IsOpen) CloseView(*gene);
  }
  // Windows of genes deleted while open are closed too; each close releases
  // its gene, so the list is copied first.
  std::vector<Gene*> detached;
  for (const auto& gene : context_.detachedGenes) detached.push_back(gene.get());
  for (Gene* gene : detached) {
    if (gene->IsOpen) CloseView(*gene);
  }
}

void EditorProtocol::EditGeneNotes(Gene& gene) {
  QWidget* parent = WindowOf(gene);
  if (parent == nullptr) parent = host_.MainWindow();
  const std::string notes = context_.captions.GetGeneNotes(gene.GeneType, gene.GeneSubType, gene.ID);
  GeneNotesForm form(parent);
  form.SetNotes(notes);
  form.exec();
  if (!form.NotesAccepted()) return;
  if (!context_.captions.SetGeneNotes(gene.GeneType, gene.GeneSubType, gene.ID, form.NotesText())) {
    context_.prompts.ShowWarning(GeneNotesForm::TableFullText());
  }
}

}  // namespace tessaly
