#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace tessaly {

class AppContext;
class BrainMapLegend;
class BrainMapPicture;
class EditorProtocol;
class Gene;
struct CellRect;

// The "Brain Map" window: every brain lobe gene of the genome drawn to scale
// on its grid, to be looked at and arranged. It follows every change of the
// genome at once; moving or resizing a lobe on it is one step of the
// history that writes the lobe's position and size as the lobe window does.
class frmBrainMap : public QWidget {
  Q_OBJECT

 public:
  frmBrainMap(AppContext& context, EditorProtocol& protocol, QWidget* mainWindow);

  static constexpr const char* Caption = "Brain Map";
  static constexpr const char* HelpPage = "brainmap.html";
  static constexpr int WidthTwips = 16800;
  static constexpr int HeightTwips = 12450;

  // Centres the window and shows it.
  void Load();
  // Selects the lobe with the number (-1: none).
  void SelectLobe(int number);
  int LobeCount() const;
  // Zooms in (steps > 0) or out, keeping the map's pixel `anchor` (in the
  // picture's coordinates) where it is on the screen.
  void Zoom(int steps, QPoint anchor);
  void Zoom(int steps);
  // "Save Picture As...": the map and its legend as PNG or SVG.
  void SavePictureAs();

  QComboBox* lstLobe = nullptr;
  QComboBox* lstLifeStage = nullptr;
  QPushButton* btnZoomOut = nullptr;
  QPushButton* btnZoomIn = nullptr;
  QLabel* lblZoom = nullptr;
  QPushButton* btnSavePicture = nullptr;
  QScrollArea* scroller = nullptr;
  BrainMapPicture* picture = nullptr;
  BrainMapLegend* legend = nullptr;
  QLabel* lblInfo = nullptr;
  QPushButton* CloseCommand = nullptr;

 private:
  // The lobes again from the genome, keeping the selection and the stage.
  void Rebuild();
  void FillLobeList();
  void ShowSelection();
  // The lobe's new cells into the genome as one step.
  void StoreCells(int index, const CellRect& cells);
  void OpenLobe(int index);
  QString InfoText() const;

  AppContext& context_;
  EditorProtocol& protocol_;
  const Gene* selectedGene_ = nullptr;
  bool filling_ = false;
};

namespace BrainMapText {
inline constexpr const char* PictureFilter = "PNG picture (*.png)|*.png|SVG picture (*.svg)|*.svg";
inline constexpr const char* PictureTitle = "Save Picture As";
inline constexpr const char* PictureExtension = "png";
// Ask before replacing a file; the folder must exist.
inline constexpr int PictureFlags = 2050;
inline constexpr const char* PictureNotSaved = "Error saving picture:";
}  // namespace BrainMapText

}  // namespace tessaly
