#pragma once

#include <QPointer>
#include <functional>
#include <cstddef>
#include <string>
#include <vector>

#include "genome/GeneTransfer.h"

class QWidget;

namespace tessaly {

class AppContext;
class EditorProtocol;
class GeneListPage;
class GenomeMenuActions;
class NewGeneForm;

// The gene commands of the "Gene Editor" page as its menus and buttons call
// them: edit, delete, rename, new, and creating a gene from the new-gene
// dialog.
class GeneMenuActions {
 public:
  // The gene list is asked for when a command needs its selection: the page
  // may be built only then.
  GeneMenuActions(AppContext& context, EditorProtocol& protocol, std::function<GeneListPage&()> geneList,
               GenomeMenuActions& genomeActions, QWidget* dialogParent);

  // Opens the window of each selected gene (asking before more than ten).
  void Edit();
  // Deletes the selected genes, all as one step; never the genus gene.
  void Delete();
  void Rename();
  void New();
  // The gene clipboard: the selected genes with their captions and notes.
  void Copy();
  // Copies the selected genes, then deletes them as one step (never the
  // genus gene).
  void Cut();
  // Puts the clipboard's genes after the selection (at the end when none is
  // selected) as one step.
  void Paste();
  // Pastes copies of the selected genes after them, leaving the clipboard.
  void Duplicate();
  // Pastes every gene of a genome file, with its captions.
  void PasteFromFile(const std::string& path);
  // Pastes the genes after the slot (-1: at the end) under the rules of
  // GeneTransfer::PlanPaste; true when they went in.
  bool PasteGenes(GeneTransfer::CopiedGenes genes, int afterSlot, const char* verb);
  // Both create buttons of the dialog; true when a gene was made.
  bool CreateFromDialog(int entry, bool closeAfter);

  // The new-gene dialog while it is open.
  NewGeneForm* NewGeneDialog() const;
  void CloseNewGeneDialog();

 private:
  void DeleteMany(const std::vector<int>& selected);
  // The selected slots, or none after "No gene selected".
  std::vector<int> SelectionOrWarn();

  AppContext& context_;
  EditorProtocol& protocol_;
  std::function<GeneListPage&()> geneList_;
  GenomeMenuActions& genomeActions_;
  QWidget* dialogParent_;
  QPointer<NewGeneForm> newGeneForm_;
};

namespace GeneActionText {
inline constexpr const char* NoGeneSelected = "No gene selected";
inline constexpr const char* CannotDeleteGenus = "You cannot delete the species/sex gene";
inline constexpr const char* CannotCreateGenus = "Cannot create second Genus gene";
inline constexpr const char* NoValidGenome = "No valid genome initialised. Do you want me to do this for you?";
// "Edit" on more genes than this asks first.
inline constexpr std::size_t WindowsOpenedUnasked = 10;
std::string OpenManyWindows(std::size_t count);
std::string DeleteManyQuestion(std::size_t count);
// Rename of a gene whose key has no caption entry while the table is full.
std::string RenameTableFull();
}  // namespace GeneActionText

}  // namespace tessaly
