#pragma once

#include <QComboBox>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "genome/controls/BitCheckBoxes.h"
#include "genome/controls/ByteParts.h"
#include "genome/controls/ByteRowList.h"
#include "genome/controls/StoredValueControl.h"

class QCheckBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace tessaly {

class ByteSlider;
class ChemicalPicker;
struct CascadeState;
class EditorProtocol;
class Gene;

// The common part of every gene editor window: the "Gene Header" frame with
// the life stage, the mutability check boxes and the sex option buttons, the
// "&Notes", "C&ancel" and "&Close" buttons, cascade placement, the slider
// readouts and the help topic. A gene kind's window derives from
// GeneEditorFor<kind> (below), lays out its own controls in KindLayout() and
// binds each member to its control.
//
// The bindings are the window's one table of members and controls: filling
// the window shows every binding, taking its values takes every binding, so
// a control can never be shown without being written back.
//
// A window never changes its gene: GetControls writes into a copy, which the
// protocol hands to the document as one step of the history.
//
// Closing the window by any means (its buttons, the title bar's close box,
// the protocol closing it) runs the gene's CloseView exactly once.
class GeneEditWindow : public QWidget {
  Q_OBJECT

 public:
  // The window's fixed outer size in twips, and the help page F1 opens.
  GeneEditWindow(EditorProtocol& protocol, int widthTwips, int heightTwips,
                 const char* helpTopic = DefaultHelpTopic);
  ~GeneEditWindow() override;

  static constexpr const char* DefaultHelpTopic = "editing.html";

  // The gene being edited; set when the window opens.
  const Gene* Owner = nullptr;

  QGroupBox* headerFrame = nullptr;
  ByteRowList* lstSwitchOn = nullptr;
  QCheckBox* chkDuplicable = nullptr;
  QCheckBox* chkMutable = nullptr;
  QCheckBox* chkRemovable = nullptr;
  std::array<QRadioButton*, 3> optSex{};  // "B", "M", "F"
  QPushButton* btnNotes = nullptr;
  QPushButton* btnCancel = nullptr;
  QPushButton* btnOk = nullptr;

  // Members to controls: the header, then the kind's controls, then the
  // texts derived from them. The window's Owner becomes the gene.
  void SetControls(const Gene& gene);
  // Controls to members of `target` (a copy of the gene being edited): the
  // header, then the kind's controls.
  void GetControls(Gene& target) const;

  // The gene changed under the open window (undo, redo, a value stored at
  // once): controls the user has not changed since they were filled show the
  // gene's values; a control holding an edit keeps it, so nothing typed is
  // lost.
  void RefreshControls(const Gene& gene);
  // Whether the user changed a control since the window was filled or its
  // values were last taken.
  bool HasEditedControls() const;
  // The values the controls hold now have gone into the gene.
  void MarkControlsTaken();

  // The help page F1 opens from the window.
  QString HelpTopic() const;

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
  using Show = std::function<void(const Gene&)>;
  using Take = std::function<void(Gene&)>;

  // One member (or a few that go together) and its control: how the gene's
  // value is shown, and how the control's value is taken back. A binding
  // without `take` only shows (a rule stored at once by its button).
  void AddBinding(Show show, Take take);
  // Whether the window edits genes of this class (GeneEditorFor checks).
  virtual bool EditsGene(const Gene&) const { return true; }
  // After the controls were filled or refreshed: texts derived from the gene
  // or from the genome around it.
  virtual void ShowDerivedTexts() {}
  // Once, after the controls were first filled: a value the window brought
  // into range as it opened (a locus address beyond its lists) is stored
  // here with StoreNow, as one step of its own.
  virtual void StoreOpeningValues() {}

  // Where a kind's window puts its own controls, between the header frame
  // and the buttons.
  QVBoxLayout* KindLayout() { return kindLayout_; }
  // Takes the header frame out of its place at the top (for a window that
  // shows it elsewhere, such as inside a tab page).
  QGroupBox* TakeHeaderFrame();
  // Enables or disables every header control (the genus window shows its
  // header disabled; its header members are then left as they are).
  void SetHeaderEnabled(bool enabled);

  // A slider from leftEnd to rightEnd whose readout goes to status panel 2;
  // without a large change, that of the sliders over a whole byte.
  ByteSlider* NewSlider(int leftEnd, int rightEnd, QWidget* parent);
  ByteSlider* NewSlider(int leftEnd, int rightEnd, int largeChange, QWidget* parent);
  // A decay slider (31 .. 0, stored as 8 x position, half-life readout).
  ByteSlider* NewDecaySlider(QWidget* parent);
  // A chemical list named `name` over the program's chemical names.
  ChemicalPicker* NewChemicalPicker(const QString& name, QWidget* parent);
  // Fills a drop-down list with the texts of a vocabulary table (Windows-1252
  // bytes) and selects the first row.
  template <class Names>
  static void FillList(QComboBox& list, const Names& names) {
    for (const auto& name : names) list.addItem(ListText(name));
    list.setCurrentIndex(0);
  }
  // Check boxes of `bits` over bits 0, 1, … with the captions given, each
  // named `name` and its bit ("chkFlags0").
  template <std::size_t N>
  static std::array<QCheckBox*, N> NewBitBoxes(BitCheckBoxes& bits, const char* name,
                                               const char* const (&captions)[N], QWidget* parent) {
    std::array<QCheckBox*, N> boxes{};
    for (std::size_t bit = 0; bit < N; ++bit) {
      boxes[bit] = NewBitBox(bits, static_cast<int>(bit), name, captions[bit], parent);
    }
    return boxes;
  }
  static QCheckBox* NewBitBox(BitCheckBoxes& bits, int bit, const char* name, const char* caption, QWidget* parent);
  // A list named `name` of the texts of a vocabulary table (as FillList),
  // naming a value it has no row for with `unlistedFormat`.
  template <class Names>
  static ByteRowList* NewRowList(const char* name, const Names& names, const QString& unlistedFormat,
                                 QWidget* parent) {
    auto* list = new ByteRowList(parent);
    list->setObjectName(QString::fromLatin1(name));
    FillList(*list, names);
    list->SetUnlistedFormat(unlistedFormat);
    return list;
  }
  static QString ListText(const char* text);
  static QString ListText(const std::string& text);
  // A drop-down list as wide as `characters` characters, whatever its rows.
  static void SetListWidth(QComboBox& list, int characters);
  // A caption for a control: Alt with its mnemonic moves to the control.
  static QLabel* Labelled(const QString& caption, QWidget* buddy, QWidget* parent);
  // A caption and its control as one row of a form.
  static void AddLabelledRow(QFormLayout& form, const QString& caption, QWidget* field);

  EditorProtocol& protocol() { return protocol_; }
  // Status bar panel 2.
  void ShowReadout(const std::string& text);

  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

  void StoreIntoGene(const std::function<void(Gene&)>& change);

 private:
  struct Binding {
    Show show;
    Take take;
  };
  // The sex option buttons as the two sex bits of Mutability (values 0..3).
  struct SexOptions : StoredValueControl {
    std::array<QRadioButton*, 3>& buttons;
    explicit SexOptions(std::array<QRadioButton*, 3>& options) : buttons(options) {}
    void SetStoredValue(int value) override;
    int StoredValue() const override;
  };
  // What taking binding `index` alone writes into a fixed copy of the gene:
  // it changes exactly when the user changes the binding's control.
  std::vector<std::uint8_t> TakenBytes(std::size_t index) const;
  void RecordFilled(std::size_t index);
  bool Edited(std::size_t index) const;

  void AddHeaderBindings();
  void FillLifeStages();
  void OnCancel();
  void OnNotes();
  void FixSizeAndTabOrder();
  void FitSize();

  EditorProtocol& protocol_;
  QVBoxLayout* mainLayout_ = nullptr;
  QVBoxLayout* kindLayout_ = nullptr;
  int widthTwips_;
  int heightTwips_;
  std::vector<Binding> bindings_;
  // The gene as first shown, the base every TakenBytes writes into, and what
  // each binding wrote there when its control was last filled or taken.
  std::unique_ptr<Gene> probe_;
  std::vector<std::vector<std::uint8_t>> filled_;
  // Mutability: the three check boxes over bits 0-2, the sex options over
  // bits 3 and 4.
  BitCheckBoxes mutabilityBits_;
  SexOptions sex_{optSex};
  ByteParts mutability_;
  bool headerEnabled_ = true;
  bool openingStored_ = false;
  bool closed_ = false;
  bool laidOut_ = false;
};

// The typed base of a gene kind's window: its bindings see a gene of its own
// class, never a bare Gene.
//
//   class frmPose : public GeneEditorFor<clsPose> {
//     frmPose(EditorProtocol& protocol) : GeneEditorFor(protocol, 4770, 2445) {
//       lstPose = new ByteRowList(this);
//       Bind(*lstPose, &clsPose::pose);
//     }
//   };
template <class Kind>
class GeneEditorFor : public GeneEditWindow {
 public:
  using GeneEditWindow::GeneEditWindow;
  using GeneClass = Kind;

  // The gene being edited, or nullptr before the window opens.
  const Kind* gene() const { return dynamic_cast<const Kind*>(Owner); }

 protected:
  // A member byte shown by a control. `member` is a pointer to a byte member
  // (&clsStimulus::Intensity) or an element of an array member
  // (Element(&clsStimulus::Amount, k)).
  template <class Member>
  void Bind(StoredValueControl& control, Member member) {
    const auto access = Access(member);
    AddBinding([&control, access](const Gene& g) { control.SetStoredValue(access(Typed(g))); },
               [&control, access](Gene& g) { access(Typed(g)) = static_cast<std::uint8_t>(control.StoredValue()); });
  }
  // Two members whose controls go together (a list and the list it fills,
  // two interlocked sliders): shown in this order, and taken, kept or
  // refreshed as one.
  template <class First, class Second>
  void BindTogether(StoredValueControl& first, First firstMember, StoredValueControl& second, Second secondMember) {
    const auto a = Access(firstMember);
    const auto b = Access(secondMember);
    AddBinding(
        [&first, &second, a, b](const Gene& g) {
          first.SetStoredValue(a(Typed(g)));
          second.SetStoredValue(b(Typed(g)));
        },
        [&first, &second, a, b](Gene& g) {
          a(Typed(g)) = static_cast<std::uint8_t>(first.StoredValue());
          b(Typed(g)) = static_cast<std::uint8_t>(second.StoredValue());
        });
  }
  // An array member shown by one control.
  template <std::size_t N>
  void Bind(StoredBytesControl& control, std::array<std::uint8_t, N> Kind::*member) {
    AddBinding([&control, member](const Gene& g) { control.SetStoredBytes((Typed(g).*member).data(), N); },
               [&control, member](Gene& g) { control.StoredBytes((Typed(g).*member).data(), N); });
  }
  // A text member shown by a text control.
  void Bind(StoredTextControl& control, std::string Kind::*member) {
    AddBinding([&control, member](const Gene& g) { control.SetStoredText(Typed(g).*member); },
               [&control, member](Gene& g) { Typed(g).*member = control.StoredText(); });
  }
  // A member whose control needs its own steps both ways.
  void Bind(std::function<void(const Kind&)> show, std::function<void(Kind&)> take) {
    AddBinding([show](const Gene& g) { show(Typed(g)); }, [take](Gene& g) { take(Typed(g)); });
  }
  // A member the window only shows (its control stores it at once).
  void BindShown(std::function<void(const Kind&)> show) {
    AddBinding([show](const Gene& g) { show(Typed(g)); }, nullptr);
  }

  // Element `index` of an array member.
  template <class Array>
  static auto Element(Array Kind::*member, std::size_t index) {
    return [member, index](auto& gene) -> auto& { return (gene.*member)[index]; };
  }

  // Stores values into the gene at once (one step of the history), for a
  // control that edits its member directly, such as a rule button.
  void StoreNow(const std::function<void(Kind&)>& change) {
    if (Owner == nullptr) return;
    StoreIntoGene([&change](Gene& target) {
      if (auto* typed = dynamic_cast<Kind*>(&target)) change(*typed);
    });
  }

  bool EditsGene(const Gene& gene) const final { return dynamic_cast<const Kind*>(&gene) != nullptr; }

 private:
  static const Kind& Typed(const Gene& gene) { return static_cast<const Kind&>(gene); }
  static Kind& Typed(Gene& gene) { return static_cast<Kind&>(gene); }

  template <class Member>
  static auto Access(Member member) {
    if constexpr (std::is_member_object_pointer_v<Member>) {
      return [member](auto& gene) -> auto& { return gene.*member; };
    } else {
      return member;
    }
  }
};

}  // namespace tessaly
