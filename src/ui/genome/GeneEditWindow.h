#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <string>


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
// slider readouts. A gene kind's window derives from GeneEditorFor<kind>
// (below), adds its own controls to KindLayout() and fills them from its
// gene and back.
//
// A window never changes its gene: GetControls writes into a copy, which the
// protocol hands to the document as one step of the history.
//
// Closing the window by any means (its buttons, the title bar's close box,
// the protocol closing it) runs the gene's CloseView exactly once.
class GeneEditWindow : public QWidget {
  Q_OBJECT

 public:
  // The window's fixed outer size in twips.
  GeneEditWindow(EditorProtocol& protocol, int widthTwips, int heightTwips);
  ~GeneEditWindow() override;

  // The gene being edited; set when the window opens.
  const Gene* Owner = nullptr;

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
  void SetControls(const Gene& gene);
  // Controls to members of `target` (a copy of the gene being edited): the
  // header, then the kind's controls.
  void GetControls(Gene& target);

  void SetHeaderControls(const Gene& gene);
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
  virtual void SetKindControls(const Gene& gene) = 0;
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
  // Status bar panel 2.
  void ShowReadout(const std::string& text);

  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

  void StoreIntoGene(const std::function<void(Gene&)>& change);

 private:
  void FillLifeStages();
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

// The typed base of a gene kind's window: the window fills its controls
// from, and reads them back into, a gene of its own class, never a bare
// Gene.
//
//   class frmPose : public GeneEditorFor<clsPose> {
//     void SetGene(const clsPose& pose) override { lstPose->setCurrentIndex(pose.pose); }
//     void GetGene(clsPose& pose) override { pose.pose = lstPose->currentIndex(); }
//   };
template <class GeneClass>
class GeneEditorFor : public GeneEditWindow {
 public:
  using GeneEditWindow::GeneEditWindow;

  // The gene being edited, or nullptr before the window opens.
  const GeneClass* gene() const { return dynamic_cast<const GeneClass*>(Owner); }

 protected:
  // The kind's own members to its controls, and back.
  virtual void SetGene(const GeneClass& gene) = 0;
  virtual void GetGene(GeneClass& gene) = 0;

  // Stores values into the gene at once (one step of the history), for a
  // control that edits its member directly, such as a rule button.
  void StoreNow(const std::function<void(GeneClass&)>& change) {
    if (Owner == nullptr) return;
    StoreIntoGene([&change](Gene& target) {
      if (auto* typed = dynamic_cast<GeneClass*>(&target)) change(*typed);
    });
  }

 private:
  void SetKindControls(const Gene& gene) final {
    if (const auto* typed = dynamic_cast<const GeneClass*>(&gene)) SetGene(*typed);
  }
  void GetKindControls(Gene& gene) final {
    if (auto* typed = dynamic_cast<GeneClass*>(&gene)) GetGene(*typed);
  }
};

}  // namespace tessaly
