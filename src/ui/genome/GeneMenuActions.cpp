/*
 * Runs the gene commands on the slots selected in the gene list, asking and warning through the
 * context's prompts and changing the genome through the document. Paste, Duplicate and
 * PasteFromFile all end in PasteGenes, which plans, inserts and then selects the new genes. Values
 * still held in open editor windows are committed before genes of the document are copied, so the
 * copies include them. The new-gene dialog is shown without waiting for it, and its signal leads
 * back to CreateFromDialog.
 */
#include "genome/GeneMenuActions.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/AppContext.h"
#include "app/Formatting.h"
#include "app/UserPrompts.h"
#include "captions/CaptionStore.h"
#include "captions/CaptionTable.h"
#include "genome/EditorProtocol.h"
#include "genome/GeneClipboard.h"
#include "genome/GeneFactory.h"
#include "genome/GeneListPage.h"
#include "genome/GenomeDocument.h"
#include "genome/GenomeFile.h"
#include "genome/GenomeMenuActions.h"
#include "genome/NewGeneForm.h"
#include "genome/clsSpecies.h"

namespace tessaly {

// The context, protocol and genome actions are kept as references, so they must outlive this
// object.
GeneMenuActions::GeneMenuActions(AppContext& context, EditorProtocol& protocol, std::function<GeneListPage&()> geneList,
                           GenomeMenuActions& genomeActions, QWidget* dialogParent)
    : context_(context),
      protocol_(protocol),
      geneList_(std::move(geneList)),
      genomeActions_(genomeActions),
      dialogParent_(dialogParent) {}

// The current gene decides whether there is anything to open: without one the command warns and
// stops, even before the full selection is read.
void GeneMenuActions::Edit() {
  const GeneListPage& list = geneList_();
  const Genome& genome = context_.document.genome();
  const Gene* gene = genome.Slot(list.SelectedGeneIndex());
  if (gene == nullptr) {
    context_.prompts.ShowWarning(GeneActionText::NoGeneSelected);
    return;
  }
  std::vector<int> indexes = list.SelectedGeneIndexes();
  if (indexes.size() <= 1) {
    protocol_.OpenView(*gene);
    return;
  }
  if (indexes.size() > GeneActionText::WindowsOpenedUnasked) {
    const int answer = context_.prompts.AskUser(GeneActionText::OpenManyWindows(indexes.size()), MessageCode::Ask);
    if (answer == Answer::Cancel) return;
    // Cancel opens nothing, Yes keeps the whole selection, and any other answer cuts it to the
    // lowest slots, since the list is ascending. With 14 genes selected, Yes keeps 14 and No keeps
    // 10.
    if (answer != Answer::Yes) indexes.resize(GeneActionText::WindowsOpenedUnasked);
  }
  for (int slot : indexes) protocol_.OpenView(*genome.Slot(slot));
  // The current gene's window ends on top.
  protocol_.OpenView(*gene);
}

// Several selected genes go to DeleteMany; a single one is handled here, so that the genus gene is
// refused before any question is asked.
void GeneMenuActions::Delete() {
  const GeneListPage& list = geneList_();
  GenomeDocument& document = context_.document;
  const std::vector<int> selected = list.SelectedGeneIndexes();
  if (selected.size() > 1) {
    DeleteMany(selected);
    return;
  }
  const int index = list.SelectedGeneIndex();
  const Gene* gene = document.genome().Slot(index);
  if (gene == nullptr) {
    context_.prompts.ShowWarning(GeneActionText::NoGeneSelected);
    return;
  }
  if (IsKind<clsSpecies>(*gene)) {
    context_.prompts.ShowError(GeneActionText::CannotDeleteGenus);
    return;
  }
  const std::string caption = document.captions().GetGeneCaption(gene->GeneType, gene->GeneSubType, gene->ID);
  // Any answer but Yes leaves the genome as it was.
  if (context_.prompts.AskUser("Permanently delete gene '" + caption + "'?", MessageCode::Ask) != Answer::Yes) {
    return;
  }
  // Its editor window, if open, stays open and still refers to it; the
  // history keeps the gene, so undoing the delete puts it back.
  document.RemoveGene(index);
}

// Each slot passed must hold a gene, since it is dereferenced without a check. With slots 0, 3 and
// 5 selected and the genus gene in 0, the error is shown first, then the question is about 2
// genes, and 3 and 5 go in one call.
void GeneMenuActions::DeleteMany(const std::vector<int>& selected) {
  GenomeDocument& document = context_.document;
  std::vector<int> indexes;
  bool genus = false;
  for (int slot : selected) {
    if (IsKind<clsSpecies>(*document.genome().Slot(slot))) {
      genus = true;
    } else {
      indexes.push_back(slot);
    }
  }
  // The genus gene stays; the others go if the user agrees.
  if (genus) context_.prompts.ShowError(GeneActionText::CannotDeleteGenus);
  if (indexes.empty()) return;
  std::string question;
  // When leaving out the genus gene reduces the selection to one, the question names that gene by
  // its caption, as a single delete does.
  if (indexes.size() == 1) {
    const Gene& gene = *document.genome().Slot(indexes.front());
    question = "Permanently delete gene '" +
               document.captions().GetGeneCaption(gene.GeneType, gene.GeneSubType, gene.ID) + "'?";
  } else {
    question = GeneActionText::DeleteManyQuestion(indexes.size());
  }
  if (context_.prompts.AskUser(question, MessageCode::Ask) != Answer::Yes) return;
  document.RemoveGenes(indexes);
}

// The prompt starts with the present caption. Each way out after a gene is found either sets a
// caption or refreshes the gene's row.
void GeneMenuActions::Rename() {
  const Gene* gene = context_.document.genome().Slot(geneList_().SelectedGeneIndex());
  if (gene == nullptr) {
    context_.prompts.ShowWarning(GeneActionText::NoGeneSelected);
    return;
  }
  // Say so rather than ask for a name that cannot be kept.
  if (context_.document.CaptionTableRefuses(*gene)) {
    context_.prompts.ShowWarning(GeneActionText::RenameTableFull());
    geneList_().RefreshGeneRow(*gene);
    return;
  }
  const std::string current =
      context_.document.captions().GetGeneCaption(gene->GeneType, gene->GeneSubType, gene->ID);
  const std::string answer = context_.prompts.InputBox("Rename Gene '" + current + "'", "Rename Gene", current);
  // A new caption rewrites the rows through the document; the row is
  // rewritten just the same when nothing changed.
  if (answer.empty() || !context_.document.SetCaption(*gene, answer)) geneList_().RefreshGeneRow(*gene);
}

// With genes present this opens the dialog, or brings forward the one already open; with none it
// offers to make a genome first.
void GeneMenuActions::New() {
  if (context_.document.genome().GeneCount > 0) {
    if (newGeneForm_ == nullptr) {
      newGeneForm_ = new NewGeneForm(dialogParent_);
      // The dialog is also the context object of both connections, so they end with it. The
      // handlers capture this object, which must still exist whenever the dialog emits.
      QObject::connect(newGeneForm_, &NewGeneForm::createRequested, newGeneForm_,
                       [this](int entry, bool closeAfter) { CreateFromDialog(entry, closeAfter); });
      // A closed dialog is gone: the next "New Gene" loads a fresh one.
      QObject::connect(newGeneForm_, &QDialog::finished, newGeneForm_, [this] { newGeneForm_ = nullptr; });
    }
    newGeneForm_->show();
    newGeneForm_->raise();
    newGeneForm_->activateWindow();
    return;
  }
  if (context_.prompts.AskUser(GeneActionText::NoValidGenome, MessageCode::Ask) == Answer::Yes) {
    genomeActions_.NewGenome();
  }
}

// EntryKind turns the dialog's entry into a type and subtype; entries it refuses get a warning and
// make no gene. True is returned once the document has taken the gene.
bool GeneMenuActions::CreateFromDialog(int entry, bool closeAfter) {
  int type = 0;
  int subtype = 0;
  if (!NewGeneForm::EntryKind(entry, type, subtype)) {
    if (entry == NewGeneForm::GenusEntry) {
      context_.prompts.ShowWarning(GeneActionText::CannotCreateGenus);
    } else {
      context_.prompts.ShowWarning("Can't create a gene of type " + PlainDecimal(entry));
    }
    return false;
  }
  GenomeDocument& document = context_.document;
  PreparedGene prepared =
      PrepareGeneInteractively(document.genome(), document.captions(), context_.prompts, type, subtype);
  // No gene back from the preparation ends the command with the document unchanged and the dialog
  // still open.
  if (!prepared.gene) return false;
  // The new gene's row appears through the document.
  const Gene* gene = document.AppendGene(std::move(prepared.gene), prepared.caption);
  if (gene == nullptr) return false;
  protocol_.OpenView(*gene);
  // The open windows' values go into their genes, as before any write of
  // the genome.
  protocol_.CommitOpenWindows();
  // Reached after a successful creation, so a failed attempt leaves the dialog open for another
  // try, even when closing was asked for.
  if (closeAfter) CloseNewGeneDialog();
  return true;
}

std::vector<int> GeneMenuActions::SelectionOrWarn() {
  std::vector<int> selected = geneList_().SelectedGeneIndexes();
  if (selected.empty()) context_.prompts.ShowWarning(GeneActionText::NoGeneSelected);
  return selected;
}

void GeneMenuActions::Copy() {
  const std::vector<int> selected = SelectionOrWarn();
  if (selected.empty()) return;
  const GenomeDocument& document = context_.document;
  // What the windows show is what is copied.
  protocol_.CommitOpenWindows();
  GeneClipboard::Put(GeneTransfer::Copy(document.genome(), document.captions(), selected));
}

// Copy must come before the removal, because it reads the selection and the genes again from the
// list and the document. The genus gene is copied with the others but stays in the genome.
void GeneMenuActions::Cut() {
  const std::vector<int> selected = SelectionOrWarn();
  if (selected.empty()) return;
  Copy();
  GenomeDocument& document = context_.document;
  std::vector<int> removed;
  for (int slot : selected) {
    if (IsKind<clsSpecies>(*document.genome().Slot(slot))) {
      context_.prompts.ShowError(GeneActionText::CannotDeleteGenus);
    } else {
      removed.push_back(slot);
    }
  }
  // Undoable, and on the clipboard: nothing to ask.
  if (!removed.empty()) document.RemoveGenes(removed, QStringLiteral("Cut %1 Genes"));
}

void GeneMenuActions::Paste() {
  GeneTransfer::Decoded taken = GeneClipboard::Take();
  if (!taken.ok) {
    context_.prompts.ShowWarning(taken.error);
    return;
  }
  // The slots are ascending, so the last one is the highest: with 2, 5 and 7 selected, the genes
  // go in after 7.
  const std::vector<int> selected = geneList_().SelectedGeneIndexes();
  PasteGenes(std::move(taken.genes), selected.empty() ? -1 : selected.back(), "Paste");
}

void GeneMenuActions::Duplicate() {
  const std::vector<int> selected = SelectionOrWarn();
  if (selected.empty()) return;
  protocol_.CommitOpenWindows();
  const GenomeDocument& document = context_.document;
  // The copies go straight to PasteGenes, so what the clipboard holds is left alone.
  PasteGenes(GeneTransfer::Copy(document.genome(), document.captions(), selected), selected.back(), "Duplicate");
}

// The file is loaded into a genome and caption table of its own, so the document is untouched
// until PasteGenes. Messages from the loader are shown even when loading succeeded; only NotLoaded
// stops the paste.
void GeneMenuActions::PasteFromFile(const std::string& path) {
  auto genome = std::make_unique<Genome>();
  const GenomeFile::LoadResult loaded = GenomeFile::Load(path, *genome);
  context_.prompts.Show(loaded.messages);
  if (loaded.status == GenomeFile::LoadStatus::NotLoaded) return;
  CaptionTable captions;
  CaptionStore store(captions, *genome, context_.prompts);
  store.appDirectory = context_.AppDirectory;
  store.LoadGenomeCaptions(path);
  // Lists each slot of the loaded genome, so a file with 3 genes gives 0, 1 and 2.
  std::vector<int> every(static_cast<std::size_t>(genome->GeneCount));
  for (int i = 0; i < genome->GeneCount; ++i) every[static_cast<std::size_t>(i)] = i;
  const std::vector<int> selected = geneList_().SelectedGeneIndexes();
  PasteGenes(GeneTransfer::Copy(*genome, captions, every), selected.empty() ? -1 : selected.back(), "Paste");
}

// PlanPaste settles what may go in before the document is changed. The warning about a left-out
// genus gene comes before the check for failure, so both messages can appear. A plan with no genes
// left returns false without inserting.
bool GeneMenuActions::PasteGenes(GeneTransfer::CopiedGenes genes, int afterSlot, const char* verb) {
  GenomeDocument& document = context_.document;
  GeneTransfer::PastePlan plan = GeneTransfer::PlanPaste(document.genome(), document.captions(), std::move(genes));
  if (plan.genusLeftOut) context_.prompts.ShowWarning(GeneActionText::CannotCreateGenus);
  if (!plan.ok) {
    context_.prompts.ShowError(plan.error);
    return false;
  }
  if (plan.genes.empty()) return false;
  // The count is taken now because plan.genes is moved away by the insertion, yet the selection
  // below still needs it.
  const int count = static_cast<int>(plan.genes.size());
  // An afterSlot of 7 inserts from slot 8; -1 inserts from GeneCount, which is the end.
  const int first = afterSlot < 0 ? document.genome().GeneCount : afterSlot + 1;
  const QString text = count == 1 ? QStringLiteral("%1 Gene").arg(QLatin1String(verb))
                                  : QStringLiteral("%1 %2 Genes").arg(QLatin1String(verb)).arg(count);
  if (!document.InsertGenes(first, std::move(plan.genes), text)) return false;
  // The new genes fill consecutive slots, so 3 genes inserted from slot 8 are selected as 8, 9 and
  // 10.
  std::vector<int> pasted;
  for (int i = 0; i < count; ++i) pasted.push_back(first + i);
  geneList_().SelectSlots(pasted);
  return true;
}

NewGeneForm* GeneMenuActions::NewGeneDialog() const { return newGeneForm_; }

// The member is cleared before close(), which can emit finished and run the handler that clears it
// too; the local copy keeps the dialog reachable for the call. Without an open dialog nothing
// happens.
void GeneMenuActions::CloseNewGeneDialog() {
  if (newGeneForm_ == nullptr) return;
  NewGeneForm* form = newGeneForm_;
  newGeneForm_ = nullptr;
  form->close();
}

std::string GeneActionText::OpenManyWindows(std::size_t count) {
  return "Open " + std::to_string(count) + " gene windows? No opens the first " +
         std::to_string(WindowsOpenedUnasked) + ".";
}

std::string GeneActionText::DeleteManyQuestion(std::size_t count) {
  return "Permanently delete " + std::to_string(count) + " genes?";
}

std::string GeneActionText::RenameTableFull() {
  return CaptionTable::FullText("this gene cannot be given a caption of its own. Its caption was not changed.");
}

}  // namespace tessaly
