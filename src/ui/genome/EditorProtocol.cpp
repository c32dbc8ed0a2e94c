/*
 * Keeps track of a gene's editor window from opening to closing and carries its values to the gene
 * through the document. OpenView makes a window with the maker registered for the gene's type and
 * subtype and files it in sessions_ under the gene's address, and View finds it there again.
 * Values go out through Commit or StoreNow into SetGeneValues, and the document's geneChanged
 * signal comes back through RefreshFromGene. A kind's maker has to be registered before OpenView
 * is called for it, or the user gets a message instead of a window.
 */
#include "genome/EditorProtocol.h"

#include <QWidget>
#include <algorithm>

#include "app/Ansi.h"
#include "app/AppContext.h"
#include "app/Formatting.h"
#include "app/UserPrompts.h"
#include "captions/CaptionFile.h"
#include "genome/EditorHost.h"
#include "genome/GeneDescription.h"
#include "genome/GeneEditWindow.h"
#include "genome/GeneNotesForm.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/GenomeDocument.h"

namespace tessaly {

EditorProtocol::EditorProtocol(AppContext& context, EditorHost& host) : context_(context), host_(host) {
  GenomeDocument& doc = context_.document;
  connect(&doc, &GenomeDocument::geneChanged, this, &EditorProtocol::RefreshFromGene);
  connect(&doc, &GenomeDocument::geneLeaving, this, &EditorProtocol::DiscardView);
  // A new or emptied genome has new gene objects: forget the old ones'
  // bookkeeping (their windows were closed before).
  connect(&doc, &GenomeDocument::documentReset, this, [this] {
    // Sessions whose window object still exists are kept. erase already returns the next iterator,
    // so the loop header must not advance as well.
    for (auto it = sessions_.begin(); it != sessions_.end();) {
      it = it->second.view.isNull() ? sessions_.erase(it) : std::next(it);
    }
  });
}

EditorProtocol::~EditorProtocol() {
  // A window Qt has already deleted reads as null through its QPointer, so it is not deleted
  // twice.
  for (const QPointer<GeneEditWindow>& window : windows_) {
    if (window.isNull()) continue;
    window->MarkClosed();
    delete window.data();
  }
}

GenomeDocument& EditorProtocol::document() { return context_.document; }

void EditorProtocol::RegisterWindow(int type, int subtype, WindowMaker maker) {
  // Registering the same pair again replaces the earlier maker.
  makers_[{type, subtype}] = std::move(maker);
}

bool EditorProtocol::HasWindow(int type, int subtype) const { return makers_.count({type, subtype}) != 0; }

GeneEditWindow* EditorProtocol::View(const Gene& gene) const {
  const auto it = sessions_.find(&gene);
  // A closed window lives on until deleteLater takes effect, so a non-null pointer alone does not
  // mean open. Only the gene's address is used here, not its members.
  if (it == sessions_.end() || it->second.view.isNull() || it->second.view->IsClosed()) return nullptr;
  return it->second.view.data();
}

bool EditorProtocol::WriteChanges(const Gene& gene) const {
  const auto it = sessions_.find(&gene);
  return it != sessions_.end() && it->second.writeChanges;
}

void EditorProtocol::SetWriteChanges(const Gene& gene, bool write) { sessions_[&gene].writeChanges = write; }

std::string EditorProtocol::NoEditorText(const char* displayName) {
  return std::string("The ") + displayName + " editor is not available in this version of Tessaly.";
}

std::string EditorProtocol::EditorCaption(const Gene& gene) const {
  bool withDetail = false;
  const DetailNames names{[this](int chemical) { return context_.chemicals.Name(chemical); },
                          [this](int pose) { return context_.poses.Name(pose); }};
  return "(ID #" + WithLeadingBlank(gene.Numeric_ID) + ") " +
         context_.document.captions().GetGeneCaption(gene.GeneType, gene.GeneSubType, gene.ID) + " (" +
         DescribeGene(gene, withDetail, names) + ")";
}

void EditorProtocol::OpenView(const Gene& gene) {
  if (GeneEditWindow* open = View(gene)) {
    // Reopening an open window brings it to the front without refilling it, so values typed so far
    // stay. The flag is set again so that the next close takes them.
    sessions_[&gene].writeChanges = true;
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

  GeneEditWindow* window = maker->second(context_, *this);
  // Entries of windows deleted meanwhile are dropped here, which keeps the list from growing with
  // every window opened.
  windows_.erase(std::remove_if(windows_.begin(), windows_.end(),
                                [](const QPointer<GeneEditWindow>& w) { return w.isNull(); }),
                 windows_.end());
  windows_.emplace_back(window);
  // The session must be filed before SetControls runs: a value the window stores while it is being
  // filled comes back as geneChanged, and RefreshFromGene finds the window only through this
  // entry.
  Session& session = sessions_[&gene];
  session.view = window;
  session.writeChanges = true;
  // The editor window is told its gene now, so that closing it before its
  // controls are filled still finds the gene.
  window->Owner = &gene;

  window->setWindowTitle(FromAnsi(EditorCaption(gene)));
  window->CascadeWindow();

  window->show();
  openWindowCount_ += 1;
  emit openWindowCountChanged(openWindowCount_);

  window->SetControls(gene);
}

std::unique_ptr<Gene> EditorProtocol::ValuesOf(const Gene& gene, const GeneEditWindow& window) {
  // Starting from a clone keeps the members no control covers, and those whose binding declines to
  // write, such as a disabled header's.
  std::unique_ptr<Gene> values = gene.Clone();
  window.GetControls(*values);
  return values;
}

void EditorProtocol::Commit(const Gene& gene, GeneEditWindow& window) {
  const std::unique_ptr<Gene> values = ValuesOf(gene, window);
  // What the window holds is its gene's from here, so the refresh the change
  // brings shows the same values.
  window.MarkControlsTaken();
  context_.document.SetGeneValues(gene, *values);
}

void EditorProtocol::CloseView(const Gene& gene) {
  GeneEditWindow* window = View(gene);
  if (window == nullptr) return;
  // Marked closed first, so View no longer finds the window: a nested CloseView returns at once,
  // and the change Commit makes below does not refresh a window that is going away. The local
  // pointer stays usable because deletion is deferred.
  window->MarkClosed();

  Session& session = sessions_[&gene];
  if (session.writeChanges) Commit(gene, *window);
  // Undoes a Cancel, so that the flag does not carry over to the gene's next window.
  session.writeChanges = true;

  window->hide();
  window->deleteLater();
  session.view = nullptr;

  // The count is lowered before windowClosed goes out, so its receivers already read the new
  // number.
  Uncount();
  emit windowClosed(&gene);
}

void EditorProtocol::Uncount() {
  // The count does not go below zero, but the signal is sent even when it did not change.
  if (openWindowCount_ > 0) openWindowCount_ -= 1;
  emit openWindowCountChanged(openWindowCount_);
}

void EditorProtocol::DiscardView(const Gene* gene) {
  const auto it = sessions_.find(gene);
  if (it == sessions_.end()) return;
  GeneEditWindow* window = it->second.view.data();
  // The window pointer was copied out first, because erasing the session destroys the QPointer
  // that held it.
  sessions_.erase(it);
  if (window == nullptr || window->IsClosed()) return;
  window->MarkClosed();
  // The gene is about to go, so the window must not keep its address; closeEvent, OnCancel,
  // OnNotes and StoreIntoGene all test Owner for null.
  window->Owner = nullptr;
  window->hide();
  window->deleteLater();
  Uncount();
}

void EditorProtocol::CloseAllGeneWindows() {
  const Genome& genome = context_.document.genome();
  for (int slot = 0; slot < genome.GeneCount; ++slot) {
    const Gene* gene = genome.Slot(slot);
    if (gene != nullptr && IsOpen(*gene)) CloseView(*gene);
  }
}

std::vector<const Gene*> EditorProtocol::OpenGenes() const {
  std::vector<const Gene*> open;
  const Genome& genome = context_.document.genome();
  for (int slot = 0; slot < genome.GeneCount; ++slot) {
    const Gene* gene = genome.Slot(slot);
    if (gene != nullptr && IsOpen(*gene)) open.push_back(gene);
  }
  // Picks up open windows of genes that are no longer in a slot, such as deleted ones the history
  // still holds. They follow in the map's own order, which is unspecified.
  for (const auto& [gene, session] : sessions_) {
    if (IsOpen(*gene) && std::find(open.begin(), open.end(), gene) == open.end()) open.push_back(gene);
  }
  return open;
}

void EditorProtocol::CommitOpenWindows() {
  for (const Gene* gene : OpenGenes()) {
    // A step pushed for one window may let the history forget a gene (and
    // close its window): look each window up again.
    if (GeneEditWindow* window = View(*gene)) Commit(*gene, *window);
  }
}

bool EditorProtocol::HasUncommittedValues() const {
  for (const Gene* gene : OpenGenes()) {
    if (const GeneEditWindow* window = View(*gene)) {
      // Whole gene values are compared, not edit marks: a slider moved from 10 to 40 and back to
      // 10 counts as no change.
      if (!GenomeDocument::SameValues(*gene, *ValuesOf(*gene, *window))) return true;
    }
  }
  return false;
}

std::unique_ptr<Gene> EditorProtocol::UncommittedValues(const Gene& gene) const {
  const GeneEditWindow* window = View(gene);
  if (window == nullptr) return nullptr;
  std::unique_ptr<Gene> values = ValuesOf(gene, *window);
  if (GenomeDocument::SameValues(gene, *values)) return nullptr;
  return values;
}

void EditorProtocol::RefreshFromGene(const Gene* gene) {
  if (gene == nullptr) return;
  // Undo, redo or a value stored at once changed the gene under its open
  // window: the window shows the new values, keeping what the user typed.
  if (GeneEditWindow* window = View(*gene)) window->RefreshControls(*gene);
}

void EditorProtocol::StoreNow(const Gene& gene, const std::function<void(Gene&)>& change) {
  // The change is made on a copy, so the document can still compare it with the untouched gene. An
  // open window follows through RefreshFromGene.
  std::unique_ptr<Gene> values = gene.Clone();
  change(*values);
  context_.document.SetGeneValues(gene, *values);
}

void EditorProtocol::EditGeneNotes(const Gene& gene) {
  // The form belongs to the gene's own window when that is open, otherwise to the main window.
  QWidget* parent = View(gene);
  if (parent == nullptr) parent = host_.MainWindow();
  const std::string notes = context_.document.captions().GetGeneNotes(gene.GeneType, gene.GeneSubType, gene.ID);
  GeneNotesForm form(parent);
  form.SetNotes(notes);
  form.exec();
  if (!form.NotesAccepted()) return;
  // Notes a caption file cannot hold would be refused at every save: keep
  // the old ones now, while the user is here to be told.
  if (form.NotesText().size() > CaptionFile::MaxTextLength) {
    context_.prompts.ShowWarning(GeneNotesForm::TooLongText(form.NotesText().size()));
    return;
  }
  // A false result means the notes were not stored; the user is told so.
  if (!context_.document.SetNotes(gene, form.NotesText())) {
    context_.prompts.ShowWarning(GeneNotesForm::TableFullText());
  }
}

}  // namespace tessaly
