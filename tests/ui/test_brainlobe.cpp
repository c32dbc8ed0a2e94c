// The brain lobe editor: members to controls and back, the decay and
// reversed sliders, the min/max interlocks, the check boxes that switch
// their rows, the neurone count, the lobe's number and role, and the rule
// buttons that store at once.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QUndoStack>
#include <QtTest>
#include <functional>

#include "genes/brain/SVRuleText.h"
#include "genes/brain/clsBrainLobe.h"
#include "genes/brain/frmBrainLobe.h"
#include "genes/brain/frmSVRule.h"
#include "genome/GenomeDocument.h"
#include "genome/Genome.h"
#include "genome/controls/ByteSlider.h"
#include "genome/controls/ClampedByteBox.h"
#include "genome/controls/RuleButton.h"
#include "support/ModalWindow.h"
#include "support/TabOrder.h"
#include "test_editor_fixture.h"

using namespace tessaly;
using namespace tessaly::testing;

namespace {

// A world whose brain lobes open in the real lobe window.
using LobeWorld = WindowWorld<frmBrainLobe>;

// A byte member of the lobe by name ("Leakage", "RelaxSTW1" for element 1).
std::uint8_t& Member(clsBrainLobe& lobe, const QString& name) {
  // Picks element 1 for a name ending in '1' and element 0 for any other, so "Source0" and a bare
  // "Source" would both mean element 0.
  const auto per = [&](clsBrainLobe::PerDendrite& pair) -> std::uint8_t& {
    return pair[name.endsWith('1') ? 1 : 0];
  };
  // Takes off one closing 0 or 1, so "RelaxSTW1" becomes "RelaxSTW". The comparisons are
  // case-sensitive, and "x" and "min" are spelt as the members are.
  const QString base = name.endsWith('0') || name.endsWith('1') ? name.chopped(1) : name;
  if (base == "Leakage") return lobe.Leakage;
  if (base == "Threshold") return lobe.Threshold;
  if (base == "RestState") return lobe.RestState;
  if (base == "Attenuation") return lobe.Attenuation;
  if (base == "Flags") return lobe.Flags;
  if (base == "x") return lobe.x;
  if (base == "Width") return lobe.Width;
  if (base == "Perceptible") return lobe.Perceptible;
  if (base == "Source") return per(lobe.Source);
  if (base == "Spread") return per(lobe.Spread);
  if (base == "Migration") return per(lobe.Migration);
  if (base == "min") return per(lobe.min);
  if (base == "FanWidth") return per(lobe.FanWidth);
  if (base == "RelaxSus") return per(lobe.RelaxSus);
  if (base == "RelaxSTW") return per(lobe.RelaxSTW);
  if (base == "LTWRate") return per(lobe.LTWRate);
  if (base == "GainStrength") return per(lobe.GainStrength);
  if (base == "LoseStrength") return per(lobe.LoseStrength);
  // qFatal ends the program, so a misspelt name in a data row cannot pass as a value. It does not
  // return, which is why no return statement follows.
  qFatal("no member %s", qPrintable(name));
}

// What the window shows for a member: a slider's position, a list's row,
// a box's number or the checked option, as a number.
int Shown(frmBrainLobe& w, const QString& name) {
  // The suffix is read the same way as in Member, so one name in a data row leads to both the byte
  // and its control.
  const int d = name.endsWith('1') ? 1 : 0;
  const auto i = static_cast<std::size_t>(d);
  const QString base = name.endsWith('0') || name.endsWith('1') ? name.chopped(1) : name;
  if (base == "Leakage") return w.scrLeakage->value();
  if (base == "Threshold") return w.scrThreshold->value();
  if (base == "RestState") return w.scrRestState->value();
  if (base == "Attenuation") return w.scrAttenuation->value();
  if (base == "Flags") {
    // Rebuilt from the four boxes alone, so bits 4 to 7 can never appear: a stored 0xF3 reads as
    // 0x03.
    int flags = 0;
    for (int bit = 0; bit < 4; ++bit) flags |= w.chkFlags[static_cast<std::size_t>(bit)]->isChecked() ? 1 << bit : 0;
    return flags;
  }
  if (base == "x") return w.txtX->text().toInt();
  if (base == "Width") return w.txtWidth->text().toInt();
  if (base == "Perceptible") {
    for (int k = 0; k < 3; ++k) {
      if (w.optPerceptible[static_cast<std::size_t>(k)]->isChecked()) return k;
    }
    // With no option checked the result is -1, which cannot be mistaken for the first option's 0.
    return -1;
  }
  if (base == "Source") return w.lstSource[i]->currentIndex();
  if (base == "Spread") return w.lstSpread[i]->currentIndex();
  // Tests the three options in turn and gives -1 when none is checked.
  if (base == "Migration") return w.optMig0[i]->isChecked() ? 0 : w.optMig1[i]->isChecked() ? 1 : w.optMig2[i]->isChecked() ? 2 : -1;
  if (base == "min") return w.txtMin[i]->text().toInt();
  if (base == "FanWidth") return w.scrFanWidth[i]->value();
  if (base == "RelaxSus") return w.scrRelaxSus[i]->value();
  if (base == "RelaxSTW") return w.scrRelaxSTW[i]->value();
  // The sign carries the check box and the size carries the slider, so one number covers both. An
  // unchecked box with its slider at 1 gives -1; this works because the slider does not go down to
  // 0.
  if (base == "LTWRate") return w.chkLTWRate[i]->isChecked() ? w.scrLTWRate[i]->value() : -w.scrLTWRate[i]->value();
  if (base == "GainStrength") return w.chkGainStrength[i]->isChecked() ? w.scrGainStrength[i]->value() : -w.scrGainStrength[i]->value();
  if (base == "LoseStrength") return w.chkLoseStrength[i]->isChecked() ? w.scrLoseStrength[i]->value() : -w.scrLoseStrength[i]->value();
  qFatal("no control for %s", qPrintable(name));
}

// Runs the rule editor a rule button opens and lets `act` work it.
void ClickRuleButton(RuleButton* rule, const std::function<void(frmSVRule&)>& act) {
  // The click is handed over as a function so that `act` can work the editor that the click brings
  // up. In the tests here `act` ends by pressing one of the editor's closing buttons. A failed
  // QVERIFY2 returns from this helper only, and the calling test runs on with the failure
  // recorded.
  QVERIFY2(WorkModalWindow<frmSVRule>([rule] { rule->Button()->click(); }, act), "the rule editor did not come up");
}

// A rule in which only the first byte varies. Its text always ends in "PLUS:input:", so the first
// word tells which rule a label is showing.
SVRuleBytes Bytes8(std::uint8_t first) { return SVRuleBytes{first, 23, 16, 0, 0, 0, 0, 0}; }

}  // namespace

// Each slot builds its own LobeWorld, so the tests do not depend on their order. The slots ending
// in _data feed the slot of the same name, one run per row.
class BrainLobeEditorTest : public QObject {
  Q_OBJECT

 private slots:
  // Each member is shown as its Part of the window shows it and written
  // back on "&Close"; "shown" is the slider position, row or number (a
  // negative number is a disabled rate slider's position).
  void membersGoToControlsAndBack_data() {
    // "written" is what OK stores when no control was touched. It differs from "stored" where the
    // control cannot show the byte exactly.
    QTest::addColumn<QString>("member");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("written");
    // Decay sliders show value / 8, halves to even, and write 8 x position.
    QTest::newRow("leakage 0") << "Leakage" << 0 << 0 << 0;
    QTest::newRow("leakage 4 (half to even)") << "Leakage" << 4 << 0 << 0;
    // 12 / 8 = 1.5 goes up to 2, and in the row for 20, 20 / 8 = 2.5 goes down to 2. Both are
    // therefore written as 2 x 8 = 16.
    QTest::newRow("leakage 12 (half to even)") << "Leakage" << 12 << 2 << 16;
    QTest::newRow("leakage 13") << "Leakage" << 13 << 2 << 16;
    QTest::newRow("leakage 20 (half to even)") << "Leakage" << 20 << 2 << 16;
    QTest::newRow("leakage 248") << "Leakage" << 248 << 31 << 248;
    // Beyond the last step: shown at the end, kept unless moved.
    QTest::newRow("leakage 252") << "Leakage" << 252 << 31 << 252;
    // 255 / 8 is nearly 32, but the slider ends at 31. Writing 31 x 8 = 248 would lose 7, so an
    // untouched slider gives back the stored byte.
    QTest::newRow("leakage 255") << "Leakage" << 255 << 31 << 255;
    // 100 / 8 = 12.5 goes to the even 12, and 12 x 8 = 96 is written.
    QTest::newRow("relax susceptibility 1: 100") << "RelaxSus1" << 100 << 12 << 96;
    QTest::newRow("relax STW 0: 253") << "RelaxSTW0" << 253 << 31 << 253;
    QTest::newRow("relax STW 1: 27") << "RelaxSTW1" << 27 << 3 << 24;
    // Plain sliders.
    QTest::newRow("threshold") << "Threshold" << 77 << 77 << 77;
    QTest::newRow("rest state") << "RestState" << 255 << 255 << 255;
    QTest::newRow("attenuation 0") << "Attenuation" << 0 << 0 << 0;
    QTest::newRow("fanout 8") << "FanWidth1" << 8 << 8 << 8;
    // Rates: 0 is off (box cleared, slider at 1 and disabled).
    QTest::newRow("LTW rate 200") << "LTWRate0" << 200 << 200 << 200;
    // The slider stands at 1 while the box is cleared, hence -1. The cleared box decides what is
    // written: 0, not the slider's 1.
    QTest::newRow("LTW rate off") << "LTWRate1" << 0 << -1 << 0;
    QTest::newRow("gain strength off") << "GainStrength0" << 0 << -1 << 0;
    // The smallest rate that is on. Its slider stands where an off rate's does, and only the box
    // tells the two apart.
    QTest::newRow("gain strength 1") << "GainStrength1" << 1 << 1 << 1;
    QTest::newRow("lose strength 255") << "LoseStrength0" << 255 << 255 << 255;
    // Flag bits without a check box become 0.
    QTest::newRow("flags 0xF3") << "Flags" << 0xF3 << 0x03 << 0x03;
    QTest::newRow("flags 0x0E") << "Flags" << 0x0E << 0x0E << 0x0E;
    // Lists: the source list has 16 lobes, the spread list 4 shapes.
    QTest::newRow("source 15") << "Source1" << 15 << 15 << 15;
    // The row shown is what is left after taking off the list's length: 20 - 16 = 4. Unlike the
    // end of a decay slider, the stored value is not kept, and OK writes 4.
    QTest::newRow("source 20 (past the list)") << "Source0" << 20 << 4 << 4;
    QTest::newRow("spread 3") << "Spread0" << 3 << 3 << 3;
    // The same with four shapes: 6 - 4 = 2.
    QTest::newRow("spread 6 (past the list)") << "Spread1" << 6 << 2 << 2;
    QTest::newRow("migration 2") << "Migration1" << 2 << 2 << 2;
    QTest::newRow("perceptible 2") << "Perceptible" << 2 << 2 << 2;
    // Number boxes take 0..255, beyond the file's ranges.
    QTest::newRow("x 200") << "x" << 200 << 200 << 200;
    QTest::newRow("width 0") << "Width" << 0 << 0 << 0;
    QTest::newRow("minimum 99") << "min1" << 99 << 99 << 99;
  }
  void membersGoToControlsAndBack() {
    QFETCH(QString, member);
    QFETCH(int, stored);
    QFETCH(int, shown);
    QFETCH(int, written);
    LobeWorld world;
    clsBrainLobe& lobe = world.AddGene();
    // Member returns a reference, so this sets the byte in the gene itself. It has to happen
    // before Open() fills the controls.
    Member(lobe, member) = static_cast<std::uint8_t>(stored);
    frmBrainLobe* window = world.Open(lobe);
    QVERIFY(window != nullptr);
    QCOMPARE(Shown(*window, member), shown);

    // Cancel comes before OK on purpose. It shows that opening the window changes nothing, even
    // for a leakage of 13 that shows as step 2; after OK the gene would already hold 16.
    window->btnCancel->click();
    QCOMPARE(int(Member(lobe, member)), stored);

    window = world.Open(lobe);
    window->btnOk->click();
    QCOMPARE(int(Member(lobe, member)), written);
  }

  void aValueBeyondTheLastStepIsWrittenAsShownOnceMoved() {
    LobeWorld world;
    clsBrainLobe& lobe = world.AddGene();
    // 254 lies beyond the last step, so the slider comes up at 31 and would give 254 back if left
    // alone.
    lobe.Leakage = 254;
    frmBrainLobe* window = world.Open(lobe);
    // The slider already stands at 31, and setting a Qt slider to the value it has reports no
    // change. Going to 30 and back makes it count as moved, so 31 x 8 = 248 is written.
    window->scrLeakage->setValue(30);
    window->scrLeakage->setValue(31);
    window->btnOk->click();
    QCOMPARE(int(lobe.Leakage), 248);
  }

  void reversedSlidersHaveTheirLargeValueAtTheLeft() {
    LobeWorld world;
    frmBrainLobe* w = world.Open(world.AddGene());
    // One slider of each decay kind, taking both dendrite types between them. Their values are
    // steps 0 to 31, not bytes.
    for (ByteSlider* slider : {w->scrLeakage, w->scrRelaxSus[0], w->scrRelaxSTW[1]}) {
      QCOMPARE(slider->LeftEnd(), 31);
      QCOMPARE(slider->RightEnd(), 0);
      QCOMPARE(slider->pageStep(), 1);
    }
    // This slider is reversed as well, but it holds the byte itself. It ends at 1 because a rate
    // of 0 is expressed by the check box.
    QCOMPARE(w->scrLTWRate[0]->LeftEnd(), 255);
    QCOMPARE(w->scrLTWRate[0]->RightEnd(), 1);
    QCOMPARE(w->scrLTWRate[0]->pageStep(), 16);
    // The strength sliders are not reversed: their small value is at the left.
    QCOMPARE(w->scrGainStrength[1]->LeftEnd(), 1);
    QCOMPARE(w->scrFanWidth[0]->RightEnd(), 8);
    QCOMPARE(w->scrFanWidth[0]->pageStep(), 2);
    // The right arrow key moves towards the right end: a slower decay is
    // further left.
    w->scrLeakage->setValue(10);
    QTest::keyClick(w->scrLeakage, Qt::Key_Right);
    QCOMPARE(w->scrLeakage->value(), 9);
  }

  void slidersReportInStatusPanel2() {
    LobeWorld world;
    frmBrainLobe* w = world.Open(world.AddGene());
    w->scrLeakage->setValue(2);
    // A decay slider reports the byte it stands for, 2 x 8 = 16, along with the decay time; a
    // plain slider reports its position alone. Each move overwrites the panel, so it is read after
    // every step.
    QCOMPARE(world.host.panel2, std::string("Slider: 16 (Max to 0 in apprx. 1 sec)"));
    w->scrRelaxSTW[1]->setValue(31);
    QCOMPARE(world.host.panel2, std::string("Slider: 248 (Max to 0 in apprx. 52 years)"));
    w->scrThreshold->setValue(40);
    QCOMPARE(world.host.panel2, std::string("Slider: 40"));
    w->scrLTWRate[0]->setValue(100);
    QCOMPARE(world.host.panel2, std::string("Slider: 100"));
  }

  void minimumAndMaximumSlidersKeepTheirOrder() {
    LobeWorld world;
    clsBrainLobe& lobe = world.AddGene();
    // Each minimum starts well below its maximum, and both dendrite types start alike, so a change
    // that reaches the wrong slider or the wrong type is seen.
    lobe.InitialStrengthMin = {50, 50};
    lobe.InitialStrengthMax = {120, 120};
    lobe.InitialLTWMin = {10, 10};
    lobe.InitialLTWMax = {20, 20};
    frmBrainLobe* w = world.Open(lobe);
    QCOMPARE(w->scrInitialStrengthMax[1]->value(), 120);

    // Moving the maximum below the minimum drags the minimum down; the
    // other dendrite type stays.
    w->scrInitialStrengthMax[1]->setValue(30);
    // The minimum stood at 50 and follows the maximum down to 30, so the two end up equal rather
    // than crossed.
    QCOMPARE(w->scrInitialStrengthMin[1]->value(), 30);
    QCOMPARE(world.host.panel2, std::string("Slider: 30"));
    QCOMPARE(w->scrInitialStrengthMin[0]->value(), 50);
    QCOMPARE(w->scrInitialStrengthMax[0]->value(), 120);

    // Moving the minimum above the maximum pushes the maximum up; the
    // readout shows the slider that was moved.
    w->scrInitialLTWMin[0]->setValue(200);
    QCOMPARE(w->scrInitialLTWMax[0]->value(), 200);
    // Now there is room between the two: a minimum of 210 stays below 220, so the maximum must not
    // move.
    w->scrInitialLTWMax[0]->setValue(220);
    w->scrInitialLTWMin[0]->setValue(210);
    QCOMPARE(w->scrInitialLTWMax[0]->value(), 220);
    QCOMPARE(world.host.panel2, std::string("Slider: 210"));
    QCOMPARE(w->scrInitialLTWMin[1]->value(), 10);

    w->btnOk->click();
    // The minimum that was dragged along is stored like one moved by hand: 30, not the 50 it
    // opened with.
    QCOMPARE(int(lobe.InitialStrengthMin[1]), 30);
    QCOMPARE(int(lobe.InitialStrengthMax[1]), 30);
    QCOMPARE(int(lobe.InitialLTWMin[0]), 210);
    QCOMPARE(int(lobe.InitialLTWMax[0]), 220);
  }

  void checkBoxesSwitchTheirRows() {
    LobeWorld world;
    clsBrainLobe& lobe = world.AddGene();
    // Row 0 of the lose strength starts off and every other row starts on, so both directions of
    // the switch can be tried in one window.
    lobe.GainStrength = {40, 40};
    lobe.LoseStrength = {0, 9};
    lobe.LTWRate = {5, 5};
    frmBrainLobe* w = world.Open(lobe);
    QVERIFY(w->btnGainStrengthRule[0]->Button()->isEnabled());
    // A rate stored as 0 comes up with its row switched off.
    QVERIFY(!w->chkLoseStrength[0]->isChecked());
    QVERIFY(!w->scrLoseStrength[0]->isEnabled());
    QVERIFY(!w->btnLoseStrengthRule[0]->Button()->isEnabled());
    QVERIFY(!w->btnLoseStrengthRule[0]->Label()->isEnabled());
    QVERIFY(w->scrLoseStrength[1]->isEnabled());

    // Clears the box. The slider, the rule button and its label go off together, while the other
    // dendrite type and the lose strength row stay as they were.
    w->chkGainStrength[0]->click();
    QVERIFY(!w->scrGainStrength[0]->isEnabled());
    QVERIFY(!w->btnGainStrengthRule[0]->Button()->isEnabled());
    QVERIFY(!w->btnGainStrengthRule[0]->Label()->isEnabled());
    QVERIFY(w->scrGainStrength[1]->isEnabled());
    QVERIFY(w->btnGainStrengthRule[1]->Button()->isEnabled());
    QVERIFY(w->scrLoseStrength[1]->isEnabled());
    // The slider keeps its place while switched off.
    QCOMPARE(w->scrGainStrength[0]->value(), 40);

    w->chkLTWRate[1]->click();
    QVERIFY(!w->scrLTWRate[1]->isEnabled());
    QVERIFY(w->scrLTWRate[0]->isEnabled());

    // Switches on a row that was stored as 0. Its slider has been standing at 1, so that is the
    // rate OK writes below.
    w->chkLoseStrength[0]->click();
    QVERIFY(w->scrLoseStrength[0]->isEnabled());
    QVERIFY(w->btnLoseStrengthRule[0]->Button()->isEnabled());

    w->btnOk->click();
    // The slider still stands at 40, but the cleared box makes the stored rate 0. Reopening the
    // window would not bring the 40 back.
    QCOMPARE(int(lobe.GainStrength[0]), 0);
    QCOMPARE(int(lobe.GainStrength[1]), 40);
    QCOMPARE(int(lobe.LTWRate[1]), 0);
    QCOMPARE(int(lobe.LoseStrength[0]), 1);
  }

  void theNeuroneCountFollowsWidthAndHeight() {
    LobeWorld world;
    clsBrainLobe& lobe = world.AddGene();
    lobe.Width = 3;
    lobe.Height = 4;
    frmBrainLobe* w = world.Open(lobe);
    // 3 x 4, worked out as the window opens and before any typing.
    QCOMPARE(w->lblNum->text(), QStringLiteral("12 neurone(s)"));
    w->txtWidth->setText(QStringLiteral("64"));
    w->txtHeight->setText(QStringLiteral("64"));
    QCOMPARE(w->lblNum->text(), QStringLiteral("4096 neurone(s)"));
    w->txtWidth->setText(QStringLiteral("300"));
    w->txtHeight->setText(QStringLiteral("255"));
    // The box corrects 300 to 255 as soon as the text is set, so the count is already 255 x 255 =
    // 65025 with no need to leave the box.
    QCOMPARE(w->txtWidth->text(), QStringLiteral("255"));
    QCOMPARE(w->lblNum->text(), QStringLiteral("65025 neurone(s)"));
    w->txtHeight->clear();
    // An emptied box turns into 0 at once, so the count always has two numbers to multiply.
    QCOMPARE(w->txtHeight->text(), QStringLiteral("0"));
    QCOMPARE(w->lblNum->text(), QStringLiteral("0 neurone(s)"));
    w->txtX->setText(QStringLiteral("-7"));
    w->txtMax[1]->setText(QStringLiteral("2.5"));
    w->btnOk->click();
    QCOMPARE(int(lobe.Width), 255);
    QCOMPARE(int(lobe.Height), 0);
    // The minus sign of "-7" is dropped, not taken as a negative number or as 0. In the same way
    // "2.5" loses its fraction and is stored as 2.
    QCOMPARE(int(lobe.x), 7);
    QCOMPARE(int(lobe.max[1]), 2);
  }

  void theLobeIsNumberedAndItsRoleDescribed_data() {
    QTest::addColumn<int>("lobeIndex");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("info");
    QTest::newRow("first") << 0 << "Lobe #0" << "Perceptible i/ps (ENOUGH NEUS FOR ALL PERCEPTIBLE LOBES)";
    QTest::newRow("second") << 1 << "Lobe #1" << "Drive i/ps (16)";
    QTest::newRow("third") << 2 << "Lobe #2" << "Stim source i/ps (40)";
    QTest::newRow("fourth") << 3 << "Lobe #3" << "Verb i/ps (16)";
    QTest::newRow("fifth") << 4 << "Lobe #4" << "Noun i/ps (40)";
    QTest::newRow("sixth") << 5 << "Lobe #5" << "General Sensory i/ps (32)";
    QTest::newRow("seventh") << 6 << "Lobe #6" << "Decision o/ps (16)";
    QTest::newRow("eighth") << 7 << "Lobe #7" << "Attention/Seek o/ps (40)";
    // From index 8 on there is no role of its own, and the ninth and tenth lobes share one text.
    QTest::newRow("ninth") << 8 << "Lobe #8" << "Interneurone lobe.";
    QTest::newRow("tenth") << 9 << "Lobe #9" << "Interneurone lobe.";
  }
  void theLobeIsNumberedAndItsRoleDescribed() {
    QFETCH(int, lobeIndex);
    QFETCH(QString, number);
    QFETCH(QString, info);
    LobeWorld world;
    // Other genes before and between the lobes do not count.
    world.Add(2, 1);
    // Keeps pointers to the lobes while more genes are added, so the genes must stay at their
    // addresses as the genome grows.
    std::vector<Gene*> lobes;
    // Another gene goes in before each lobe, and one more after lobes 0, 3, 6 and 9. The second
    // lobe is the sixth gene added and must still be called "Lobe #1".
    for (int n = 0; n < 10; ++n) {
      world.Add(2, 0);
      lobes.push_back(&world.AddGene());
      if (n % 3 == 0) world.Add(2, 5);
    }
    frmBrainLobe* w = world.Open(*lobes[static_cast<std::size_t>(lobeIndex)]);
    QCOMPARE(w->txtLobeNumber->text(), number);
    // The number follows from the lobe's place among the lobes, so it is shown in a box that
    // cannot be edited.
    QVERIFY(!w->txtLobeNumber->isEnabled());
    QCOMPARE(w->lblInfo->text(), info);
  }

  void theSourceListsNameSixteenLobes() {
    LobeWorld world;
    frmBrainLobe* w = world.Open(world.AddGene());
    for (QComboBox* list : {w->lstSource[0], w->lstSource[1]}) {
      QCOMPARE(list->count(), 16);
      QCOMPARE(list->itemText(0), QStringLiteral("Perceptible i/ps"));
      QCOMPARE(list->itemText(7), QStringLiteral("Attention/Seek o/ps"));
      // Row and stored byte are the same number, so the last row stands for 15.
      QCOMPARE(list->itemText(15), QStringLiteral("Lobe 15"));
    }
    // The doubled backslash is C++ escaping; the row's text has a single one.
    QCOMPARE(w->lstSpread[0]->itemText(1), QStringLiteral("/\\ Normal"));
    QCOMPARE(w->SSTab1->count(), 6);
    // The two titles differ in the case of "Dynamics", and the comparison is exact.
    QCOMPARE(w->SSTab1->tabText(3), QStringLiteral("D0 Dynamics"));
    QCOMPARE(w->SSTab1->tabText(5), QStringLiteral("D1 dynamics"));
    QCOMPARE(w->SSTab1->currentIndex(), 0);
  }

  void tabWalksEachPageInReadingOrder() {
    LobeWorld world;
    clsBrainLobe& lobe = world.AddGene();
    // A rate of 0 would disable its slider and rule button, and NextTabStop passes over disabled
    // controls, so the expected order below would have gaps.
    lobe.LTWRate = lobe.GainStrength = lobe.LoseStrength = {1, 1};  // every row switched on
    frmBrainLobe* w = world.Open(lobe);
    const std::vector<QWidget*> general{w->optSex[2], w->txtX, w->txtY, w->txtWidth, w->txtHeight,
                                        w->optPerceptible[0]};
    // Checks each neighbouring pair, so a failure points at the place where the order breaks. The
    // i + 1 in the condition keeps general[i + 1] inside the list.
    for (std::size_t i = 0; i + 1 < general.size(); ++i) QCOMPARE(NextTabStop(*w, general[i]), general[i + 1]);
    // The page has to be in front first, because controls on a hidden page are not tab stops.
    w->SSTab1->setCurrentIndex(3);  // "D0 Dynamics"
    const std::vector<QWidget*> dynamics{w->btnSusRule[0]->Button(), w->btnReinforceRule[0]->Button(),
                                         w->scrRelaxSus[0], w->scrRelaxSTW[0], w->chkLTWRate[0], w->scrLTWRate[0],
                                         w->chkGainStrength[0], w->scrGainStrength[0],
                                         w->btnGainStrengthRule[0]->Button(), w->chkLoseStrength[0]};
    for (std::size_t i = 0; i + 1 < dynamics.size(); ++i) QCOMPARE(NextTabStop(*w, dynamics[i]), dynamics[i + 1]);
  }

  void eachRuleLabelShowsItsOwnRule() {
    LobeWorld world;
    clsBrainLobe& lobe = world.AddGene();
    // Every set rule gets a different first byte, so a button joined to the wrong rule shows the
    // wrong first word. Rule1 belongs to button 0 and Rule2 to button 1.
    lobe.StateRule = Bytes8(1);
    lobe.GainStrengthRule1 = Bytes8(2);
    lobe.GainStrengthRule2 = Bytes8(3);
    lobe.LoseStrengthRule1 = Bytes8(4);
    lobe.LoseStrengthRule2 = Bytes8(5);
    lobe.SusRule1 = Bytes8(6);
    lobe.SusRule2 = Bytes8(7);
    lobe.ReinforceRule1 = Bytes8(8);
    // An empty SVRule is a rule that was never set, which is not the same as eight zero bytes.
    lobe.ReinforceRule2 = SVRule{};
    frmBrainLobe* w = world.Open(lobe);
    const auto label = [](RuleButton* rule) { return rule->Label()->text(); };
    QCOMPARE(label(w->btnStateRule), QStringLiteral("0:PLUS:input:"));
    QCOMPARE(label(w->btnGainStrengthRule[0]), QStringLiteral("1:PLUS:input:"));
    QCOMPARE(label(w->btnGainStrengthRule[1]), QStringLiteral("64:PLUS:input:"));
    QCOMPARE(label(w->btnLoseStrengthRule[0]), QStringLiteral("255:PLUS:input:"));
    QCOMPARE(label(w->btnLoseStrengthRule[1]), QStringLiteral("chem 0:PLUS:input:"));
    QCOMPARE(label(w->btnSusRule[0]), QStringLiteral("chem 1:PLUS:input:"));
    QCOMPARE(label(w->btnSusRule[1]), QStringLiteral("chem 2:PLUS:input:"));
    QCOMPARE(label(w->btnReinforceRule[0]), QStringLiteral("chem 3:PLUS:input:"));
    QCOMPARE(label(w->btnReinforceRule[1]), QStringLiteral("<undefined>"));
  }

  void aRuleIsStoredAtOnceAndCancelKeepsIt() {
    LobeWorld world;
    clsBrainLobe& lobe = world.AddGene();
    lobe.Threshold = 5;
    lobe.SusRule2 = Bytes8(9);
    frmBrainLobe* w = world.Open(lobe);
    // An edit left pending in the window. It must neither be stored along with the rule nor be
    // lost when the rule's label is refreshed.
    w->scrThreshold->setValue(99);
    ClickRuleButton(w->btnStateRule, [](frmSVRule& editor) {
      editor.lstSR[0]->setCurrentIndex(22);  // TRUE
      editor.btnOk->click();
    });
    // Stored as one step, while the window stays open with its other edits.
    QCOMPARE(world.document().undoStack().count(), 1);
    QVERIFY(lobe.StateRule.has_value());
    // The rule was unset before, so everything but the chosen first byte is 0.
    QCOMPARE(*lobe.StateRule, (SVRuleBytes{22, 0, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(w->btnStateRule->Label()->text(), QStringLiteral("TRUE:"));
    QCOMPARE(w->scrThreshold->value(), 99);

    ClickRuleButton(w->btnSusRule[1], [](frmSVRule& editor) {
      editor.lstSR[1]->setCurrentIndex(24);  // MINUS
      editor.btnOk->click();
    });
    // Only the second byte changes, from 23 to 24; the 9 and the 16 come through the editor
    // untouched. SusRule1 stays unset because button 1 writes SusRule2 alone.
    QCOMPARE(*lobe.SusRule2, (SVRuleBytes{9, 24, 16, 0, 0, 0, 0, 0}));
    QVERIFY(!lobe.SusRule1.has_value());
    QCOMPARE(world.document().undoStack().count(), 2);

    // "C&ancel" throws away the threshold, not the rules.
    w->btnCancel->click();
    QCOMPARE(int(lobe.Threshold), 5);
    QCOMPARE(*lobe.StateRule, (SVRuleBytes{22, 0, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(*lobe.SusRule2, (SVRuleBytes{9, 24, 16, 0, 0, 0, 0, 0}));

    // Each rule edit undoes on its own.
    world.document().undoStack().undo();
    // The newest step goes first: SusRule2 gets its 23 back while the state rule is still set.
    QCOMPARE(*lobe.SusRule2, Bytes8(9));
    QCOMPARE(*lobe.StateRule, (SVRuleBytes{22, 0, 0, 0, 0, 0, 0, 0}));
    world.document().undoStack().undo();
    // Undo brings back the unset state, not a rule of zeros.
    QVERIFY(!lobe.StateRule.has_value());
  }

  void cancellingTheRuleEditorOnAnUnsetRuleSetsItToZeros() {
    LobeWorld world;
    clsBrainLobe& lobe = world.AddGene();
    frmBrainLobe* w = world.Open(lobe);
    // Cancel in the rule editor still stores a rule here and, as the count below shows, adds one
    // undo step.
    ClickRuleButton(w->btnStateRule, [](frmSVRule& editor) { editor.btnCancel->click(); });
    // The bytes written are the same, but the rule is now set: the brain
    // summary tells "<empty>" from "<undefined>".
    QVERIFY(lobe.StateRule.has_value());
    QCOMPARE(*lobe.StateRule, SVRuleBytes{});
    // The gene's rule reads "<empty>", while the button's label keeps saying "<undefined>" for the
    // same zeros. The label therefore cannot be used to tell whether a rule is set.
    QCOMPARE(RuleText(lobe.StateRule), std::string("<empty>"));
    QCOMPARE(w->btnStateRule->Label()->text(), QStringLiteral("<undefined>"));
    QCOMPARE(world.document().undoStack().count(), 1);
    // Confirming the same rule again records nothing.
    ClickRuleButton(w->btnStateRule, [](frmSVRule& editor) { editor.btnOk->click(); });
    QCOMPARE(world.document().undoStack().count(), 1);
  }

  void aSaveWritesWhatTheWindowShows() {
    LobeWorld world;
    clsBrainLobe& lobe = world.AddGene();
    // 13 is not a multiple of 8 and 0xF3 has bits without a box, so both bytes change on commit
    // although their controls are never touched.
    lobe.Leakage = 13;
    lobe.Flags = 0xF3;
    frmBrainLobe* w = world.Open(lobe);
    w->scrThreshold->setValue(66);
    // What saving does first: the open windows' values go into their genes.
    world.protocol->CommitOpenWindows();
    // The image is made from the genes, not from the windows. Without the commit before it, the
    // new threshold of 66 would be missing.
    const GenomeImageResult image = world.genome().SerialiseGenome();
    QVERIFY(image.fits);
    // The only gene's payload ends just before the closing "gend".
    const auto payload = static_cast<std::size_t>(image.length - clsBrainLobe::PayloadSize - 4);  // before "gend"
    QCOMPARE(int(image.image[payload + 5]), 66);     // Threshold
    QCOMPARE(int(image.image[payload + 6]), 16);     // Leakage, at its slider step
    QCOMPARE(int(image.image[payload + 17]), 0x03);  // Flags without the bits no box shows
    // Committing leaves the window open, unlike OK.
    QVERIFY(world.IsOpen(lobe));
    // "C&ancel" afterwards keeps what was saved.
    w->btnCancel->click();
    // Cancel drops what the window holds but does not take the gene back to its state before the
    // commit.
    QCOMPARE(int(lobe.Threshold), 66);
  }

  void undoRefillsAnOpenWindow() {
    LobeWorld world;
    clsBrainLobe& lobe = world.AddGene();
    lobe.Leakage = 40;
    lobe.LTWRate = {0, 0};
    frmBrainLobe* w = world.Open(lobe);
    // Step 20 stands for 160. The stored 40 had come up as step 5.
    w->scrLeakage->setValue(20);
    w->chkLTWRate[0]->click();
    w->btnOk->click();
    QCOMPARE(int(lobe.Leakage), 160);
    // The rate was 0, so its slider stood at 1 when the box was checked.
    QCOMPARE(int(lobe.LTWRate[0]), 1);

    w = world.Open(lobe);
    // A single undo takes back both edits, since one OK is one step. The window is open at that
    // moment and must follow the gene, or a later OK would write the undone values again.
    world.document().undoStack().undo();
    // 40 / 8 = 5, the step the window first opened with.
    QCOMPARE(w->scrLeakage->value(), 5);
    QVERIFY(!w->chkLTWRate[0]->isChecked());
    QVERIFY(!w->scrLTWRate[0]->isEnabled());
  }
};

QTEST_MAIN(BrainLobeEditorTest)
#include "test_brainlobe.moc"
