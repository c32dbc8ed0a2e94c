#pragma once

#include <QString>
#include <array>

#include "genome/GeneEditWindow.h"
#include "genome/clsSpecies.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace tessaly {

// The genus gene's editor: the species and, read-only, the monikers of the
// parents' genomes. Its header controls are disabled.
class frmSpecies : public GeneEditorFor<clsSpecies> {
  Q_OBJECT

 public:
  explicit frmSpecies(EditorProtocol& protocol);

  static constexpr int WidthTwips = 4770;
  static constexpr int HeightTwips = 2895;
  static constexpr const char* HelpPage = DefaultHelpTopic;

  QGroupBox* speciesFrame = nullptr;
  QComboBox* lstGenus = nullptr;
  std::array<QLineEdit*, 2> txtFamily{};  // mother's, father's moniker
  QLabel* noteLabel = nullptr;

  // A moniker's bytes as shown: control bytes as their visible symbols, so
  // that a zero byte neither vanishes nor ends the text.
  static QString MonikerText(const std::string& moniker);

 private:
  // The texts shown for Mum and Dad: when a box still shows them, the
  // moniker is kept byte for byte.
  std::array<QString, 2> shownMonikers_;
};

}  // namespace tessaly
