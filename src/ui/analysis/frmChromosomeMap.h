#pragma once

#include <QWidget>

class QGroupBox;
class QPushButton;

namespace tessaly {

class AppContext;
class ChromosomeMapPicture;
class EditorProtocol;

// The "Chromosome Map" window: a picture of the open genome's file image,
// drawn when the window opens and again on "&Update Now". It does not follow
// later edits by itself.
class frmChromosomeMap : public QWidget {
  Q_OBJECT

 public:
  frmChromosomeMap(AppContext& context, EditorProtocol& protocol, QWidget* mainWindow);

  static constexpr int WidthTwips = 7890;
  static constexpr int HeightTwips = 6135;
  static constexpr int PictureWidthTwips = 7515;
  static constexpr int PictureHeightTwips = 5235;
  static constexpr const char* Caption = "Chromosome Map";
  static constexpr const char* BusyCaption = "Building Chromosome Map";
  static constexpr const char* HelpPage = "map.html";

  // Centres the window, shows it and draws the map.
  void Load();
  // Takes the values of the open gene windows, writes the genome's image and
  // draws it, under the busy dialog.
  void DrawChromosomeMap();

  QGroupBox* mapFrame = nullptr;
  ChromosomeMapPicture* ChromosomePicture = nullptr;
  QPushButton* UpdateNowCommand = nullptr;
  QPushButton* CloseCommand = nullptr;

 private:
  AppContext& context_;
  EditorProtocol& protocol_;
};

}  // namespace tessaly
