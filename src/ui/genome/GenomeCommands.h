#pragma once

#include <functional>
#include <string>

namespace tessaly {

class AppContext;
class EditorProtocol;
class GeneListPage;
class MainStatusBar;

// The document commands: load, save, new genome, abandon, and the space
// readout of the status bar.
class GenomeCommands {
 public:
  GenomeCommands(AppContext& context, EditorProtocol& protocol, GeneListPage& geneList,
                 MainStatusBar& status);

  // Closes the windows that belong to the open genome besides the gene
  // editors (the new-gene dialog); run when the genome is abandoned.
  std::function<void()> closeDocumentWindows;

  // "Load Genome": true when a file was read.
  bool LoadGenomeFile();
  // "Save Genome As".
  void SaveGenomeFile();
  // True when the user agreed or nothing needed asking; the genome is then empty.
  bool AbandonGenome();
  // A genome of one genus gene, its editor open.
  void NewGenome();
  // Status panel 2: "<p>% genome space remaining"; with recompute the
  // genome is serialised first.
  void ShowSpaceRemaining(bool recompute);

  // The directory the genome file dialogs start in.
  std::string InitialDirectory();

 private:
  void LoadCaptions(const std::string& path);
  void SaveCaptions(const std::string& path);

  AppContext& context_;
  EditorProtocol& protocol_;
  GeneListPage& geneList_;
  MainStatusBar& status_;
};

namespace DocumentText {
inline constexpr const char* GenomeFilter = "Splendra (*.gen)|*.gen";
inline constexpr const char* GenomeExtension = "gen";
inline constexpr const char* OpenTitle = "Open Genome File";
inline constexpr const char* SaveTitle = "Save Genome File As";
inline constexpr int OpenFlags = 4104;
inline constexpr int SaveFlags = 2058;
inline constexpr const char* NormalCaptions = "(Normal Captions)";
inline constexpr const char* ForcingDefaultCaptions = "(FORCING DEFAULT CAPTIONS)";
inline constexpr const char* AbandonQuestion = "This operation will abandon the existing genome. Sure?";
inline constexpr const char* NoGenomeToSave = "No genome to save!";
}  // namespace DocumentText

}  // namespace tessaly
