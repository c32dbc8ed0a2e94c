/*
 * Carries out the user's commands on genes: edit, delete, rename and create. The first three look
 * up the list page's selected index in the genome and stop with a warning when that slot is empty.
 * Creating goes through a dialog that stays open beside the main window and calls back into
 * CreateFromDialog. After a change the commands bring the gene list up to date themselves.
 */
#include "genome/GeneCommands.h"

#include <memory>

#include "app/AppContext.h"
#include "app/Formatting.h"
#include "app/UserPrompts.h"
#include "genome/EditorProtocol.h"
#include "genome/GeneFactory.h"
#include "genome/GeneListPage.h"
#include "genome/GenomeCommands.h"
#include "genome/NewGeneForm.h"

namespace tessaly {

GeneCommands::GeneCommands(AppContext& context, EditorProtocol& protocol, GeneListPage& geneList,
                           GenomeCommands& document, QWidget* dialogParent)
    : context_(context), protocol_(protocol), geneList_(geneList), document_(document), dialogParent_(dialogParent) {}

void GeneCommands::Edit() {
  // The gene is looked up afresh for each command, so no pointer is kept that a deletion could
  // leave dangling.
  Gene* gene = context_.genome.Slot(geneList_.SelectedGeneIndex());
  if (gene == nullptr) {
    context_.prompts.ShowWarning(GeneCommandText::NoGeneSelected);
    return;
  }
  protocol_.OpenView(*gene);
}

void GeneCommands::Delete() {
  const int index = geneList_.SelectedGeneIndex();
  Genome& genome = context_.genome;
  Gene* gene = genome.Slot(index);
  if (gene == nullptr) {
    context_.prompts.ShowWarning(GeneCommandText::NoGeneSelected);
    return;
  }
  // The genus gene, type 2 and subtype 1, is refused before the question, so the user is not asked
  // to confirm something that cannot happen.
  if (gene->GeneType == 2 && gene->GeneSubType == 1) {
    context_.prompts.ShowError(GeneCommandText::CannotDeleteGenus);
    return;
  }
  const std::string caption = context_.captions.GetGeneCaption(gene->GeneType, gene->GeneSubType, gene->ID);
  // Anything but a Yes leaves the genome untouched; nothing has been changed up to this point.
  if (context_.prompts.AskUser("Permanently delete gene '" + caption + "'?", MessageCode::Ask) != Answer::Yes) {
    return;
  }
  // Ownership passes to this function. Unless the gene is handed on to detachedGenes below, it is
  // destroyed on return, so its members may be read only until then.
  std::unique_ptr<Gene> removed = genome.RemoveGene(index);
  for (int i = 0; i < genome.GeneCount; ++i) {
    const Gene* other = genome.Slot(i);
    if (other->GeneType == removed->GeneType && other->GeneSubType == removed->GeneSubType &&
        other->ID == removed->ID) {
      context_.captions.SetGeneCaption(removed->GeneType, removed->GeneSubType, removed->ID, "");
      context_.captions.SetGeneNotes(removed->GeneType, removed->GeneSubType, removed->ID, "");
      break;
    }
  }
  // Its editor window, if open, stays open and still refers to it.
  if (removed->IsOpen) context_.detachedGenes.push_back(std::move(removed));
  geneList_.RefreshGeneList();
}

void GeneCommands::Rename() {
  Gene* gene = context_.genome.Slot(geneList_.SelectedGeneIndex());
  if (gene == nullptr) {
    context_.prompts.ShowWarning(GeneCommandText::NoGeneSelected);
    return;
  }
  const std::string current = context_.captions.GetGeneCaption(gene->GeneType, gene->GeneSubType, gene->ID);
  const std::string answer = context_.prompts.InputBox("Rename Gene '" + current + "'", "Rename Gene", current);
  // An empty answer keeps the old caption, so a caption cannot be blanked this way. Captions are
  // stored by type, subtype and ID rather than by gene, so genes that agree in all three share
  // one.
  if (!answer.empty()) context_.captions.SetGeneCaption(gene->GeneType, gene->GeneSubType, gene->ID, answer);
  geneList_.RefreshGeneRow(*gene);
}

void GeneCommands::New() {
  if (context_.genome.GeneCount > 0) {
    // The dialog is shown without blocking, so the command can come again while it is open; it is
    // then raised instead of made twice.
    if (newGeneForm_ == nullptr) {
      newGeneForm_ = new NewGeneForm(dialogParent_);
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
  // Without genes there is nothing to add to, so a new genome is offered instead of the dialog.
  if (context_.prompts.AskUser(GeneCommandText::NoValidGenome, MessageCode::Ask) == Answer::Yes) {
    document_.NewGenome();
  }
}

bool GeneCommands::CreateFromDialog(int entry, bool closeAfter) {
  int type = 0;
  int subtype = 0;
  // EntryKind fails for entries that stand for no creatable gene. The genus entry gets its own
  // message, and others are reported by number.
  if (!NewGeneForm::EntryKind(entry, type, subtype)) {
    if (entry == NewGeneForm::GenusEntry) {
      context_.prompts.ShowWarning(GeneCommandText::CannotCreateGenus);
    } else {
      context_.prompts.ShowWarning("Can't create a gene of type " + PlainDecimal(entry));
    }
    return false;
  }
  Gene* gene = CreateGeneInteractively(context_.genome, context_.captions, context_.prompts, type, subtype);
  // No gene was made, so the list and the summary stay as they are and the dialog stays open, even
  // with closeAfter set.
  if (gene == nullptr) return false;
  protocol_.OpenView(*gene);
  document_.ShowSpaceRemaining(true);
  geneList_.AddGeneRow(gene->Numeric_ID);
  context_.SummaryStale = true;
  if (closeAfter) CloseNewGeneDialog();
  return true;
}

NewGeneForm* GeneCommands::NewGeneDialog() const { return newGeneForm_; }

void GeneCommands::CloseNewGeneDialog() {
  if (newGeneForm_ == nullptr) return;
  NewGeneForm* form = newGeneForm_;
  // Cleared before close(), whose finished signal clears it again; code running during the close
  // already sees no dialog.
  newGeneForm_ = nullptr;
  form->close();
}

}  // namespace tessaly
