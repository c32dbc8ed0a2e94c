#pragma once

#include <QWidget>
#include <array>
#include <string>

#include "genome/GeneView.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace tessaly {

struct CascadeState;
class EditorProtocol;
class Gene;

// The common part of every gene editor window: the "Gene Header" frame with
// the life stage, the mutability check boxes and the sex option buttons, the
// "&Notes", "C&ancel" and "&Close" buttons, cascade placement and the
// slider readouts. A gene kind's window derives from it, adds its own
// controls to KindLayout() and implements SetKindControls/GetKindControls.
//
// Closing the window by any means (its buttons, the title bar's close box,
// the protocol closing it) runs the gene's CloseView exactly once.
class GeneEditWindow : public QWidget, public GeneView {
  Q_OBJECT

 public:
  // The window's fixed outer size in twips.
  GeneEditWindow(EditorProtocol& protocol, int widthTwips, int heightTwips);
  ~GeneEditWindow() override;

  // The gene being edited; set by SetHeaderControls.
  Gene* Owner = nullptr;

  QGroupBox* headerFrame = nullptr;
  QComboBox* lstSwitchOn = nullptr;
  QCheckBox* chkDuplicable = nullptr;
  QCheckBox* chkMutable = nullptr;
  QCheckBox* chkRemovable = nullptr;
  std::array<QRadioButton*, 3> optSex{};  // "B", "M", "F"
  QPushButton* btnNotes = nullptr;
  QPushButton* btnCancel = nullptr;
  QPushButton* btnOk = nullptr;

  // Members to controls: the header, then the kind's controls.
  void SetControls(Gene& gene);
  // Controls to members (GeneView): the header, then the kind's controls.
  void GetControls() override;

  void SetHeaderControls(Gene& gene);
  void GetHeaderControls(Gene& gene);

  // Places the window at the next cascade position below the main window.
  void CascadeWindow();
  static void CascadeWindow(QWidget& window, CascadeState& cascade, const QWidget* mainWindow);

  // Status bar panel 2 readouts of the sliders.
  void ShowSliderValue(int value);
  void ShowSliderHalfLife(int value);

  // The fixed outer size in twips, as given to the constructor.
  int WidthTwips() const { return widthTwips_; }
  int HeightTwips() const { return heightTwips_; }

  // Called by the protocol when it closes the window itself, so that the
  // close event does not start a second CloseView.
  void MarkClosed() { closed_ = true; }
  bool IsClosed() const { return closed_; }

 protected:
  virtual void SetKindControls(Gene& gene) = 0;
  virtual void GetKindControls(Gene& gene) = 0;

  // Where a kind's window puts its own controls, between the header frame
  // and the buttons.
  QVBoxLayout* KindLayout() { return kindLayout_; }
  // Takes the header frame out of its place at the top (for a window that
  // shows it elsewhere, such as inside a tab page).
  QGroupBox* TakeHeaderFrame();
  // Enables or disables every header control (the genus window shows its
  // header disabled; its header members are then left as they are).
  void SetHeaderEnabled(bool enabled);

  EditorProtocol& protocol() { return protocol_; }

  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void OnCancel();
  void OnNotes();
  void FixSizeAndTabOrder();

  EditorProtocol& protocol_;
  QVBoxLayout* mainLayout_ = nullptr;
  QVBoxLayout* kindLayout_ = nullptr;
  int widthTwips_;
  int heightTwips_;
  bool headerEnabled_ = true;
  bool closed_ = false;
  bool laidOut_ = false;
};

}  // namespace tessaly
