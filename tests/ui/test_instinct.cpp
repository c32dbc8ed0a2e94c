// The instinct gene's editor: members into its controls and back, the
// neurone list of each condition following its lobe, a neurone past its
// list, "C&ancel", and the reinforcer list read once.

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QLabel>
#include <QtTest>
#include <cstdint>
#include <vector>

#include "genes/brain/clsInstinct.h"
#include "genes/brain/frmInstinct.h"
#include "genome/controls/ByteRowList.h"
#include "genome/controls/ByteSlider.h"
#include "genome/controls/ChemicalPicker.h"
#include "support/GeneBytes.h"
#include "support/TabOrder.h"
#include "test_editor_fixture.h"

using namespace tessaly;
using namespace tessaly::testing;

namespace {

using ByteList = GeneByteList;

// Reads the payload alone, so a comparison leaves out the gene's header; tests that must also
// cover the header use GeneBytes instead.
ByteList Payload(const Gene& gene) { return PayloadBytes(gene, clsInstinct::PayloadSize); }

using InstinctWorld = OneGeneWorld<frmInstinct>;

}  // namespace

// Each test builds its own world, sets the gene's members before opening the window, works the
// controls, closes with a button and compares the gene afterwards. A failed QCOMPARE returns from
// the test at once, so the lines after it, FlushDeletes included, run only when the checks before
// them hold.
class InstinctWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void newInstinctShowsNothingChosen();
  void conditionsShowAndComeBack_data();
  void conditionsShowAndComeBack();
  void neuroneListFollowsTheLobe_data();
  void neuroneListFollowsTheLobe();
  void decisionAndReinforcementComeBack_data();
  void decisionAndReinforcementComeBack();
  void cancelKeepsEveryByte();
  void reinforcerListIsFilledOnce();
  void warningAndReadout();
  void controlsAreTabbedInReadingOrder();
};

void InstinctWindowTest::newInstinctShowsNothingChosen() {
  InstinctWorld w;
  frmInstinct& window = w.Open();
  for (int k = 0; k < 3; ++k) {
    const auto i = static_cast<std::size_t>(k);
    // Eight lobe rows, 0 to 7, with row 0 standing for an unused condition. That is why a zeroed
    // gene opens on "<NOT USED>".
    QCOMPARE(window.lstLobe[i]->count(), 8);
    QCOMPARE(window.lstLobe[i]->currentText(), QStringLiteral("<NOT USED>"));
    QCOMPARE(window.lstLobe[i]->itemText(7), QStringLiteral("Attention/Seek o/ps"));
    // Lobe 0 still has a list of one row rather than an empty one, so the neurone box has a
    // current index of 0 to write back.
    QCOMPARE(window.lstNeu[i]->count(), 1);
    QCOMPARE(window.lstNeu[i]->currentText(), QStringLiteral("<NOT USED>"));
  }
  QCOMPARE(window.lstMotor->count(), 16);
  QCOMPARE(window.lstMotor->currentText(), QStringLiteral("Default (quiescent)"));
  QCOMPARE(window.lstReinforcer->count(), 256);
  QCOMPARE(window.lstReinforcer->currentIndex(), 0);
  QCOMPARE(window.scrReinforcement->value(), 0);
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  // OK on an untouched window must leave nine zero bytes: what each control shows at first has to
  // map back to 0.
  QCOMPARE(Payload(w.gene), ByteList(9, 0));
  EditorWorld::FlushDeletes();
}

void InstinctWindowTest::conditionsShowAndComeBack_data() {
  QTest::addColumn<int>("lobe");
  QTest::addColumn<int>("neu");
  QTest::addColumn<QString>("lobeText");
  QTest::addColumn<QString>("neuText");
  QTest::addColumn<int>("writtenLobe");
  QTest::addColumn<int>("writtenNeu");

  QTest::newRow("general sensory neurone 3") << 5 << 3 << "General Sensory i/ps" << "I am near a wall" << 5 << 3;
  QTest::newRow("last sensory neurone") << 5 << 31 << "General Sensory i/ps" << "<spare13>" << 5 << 31;
  // Lobe 5 lists 32 neurones, 0 to 31, so 32 is the first value past the end. It shows row 0 and
  // OK stores that 0.
  QTest::newRow("sensory neurone past the list") << 5 << 32 << "General Sensory i/ps" << "I've been patted" << 5 << 0;
  QTest::newRow("drive 40 is past the drives") << 1 << 40 << "Drive i/ps" << "PAIN" << 1 << 0;
  QTest::newRow("last drive") << 1 << 15 << "Drive i/ps" << "NOTALLOCATED4" << 1 << 15;
  // The unused lobe has a single row, so neurone 7 cannot be shown; OK clears it to 0.
  QTest::newRow("unused with a neurone") << 0 << 7 << "<NOT USED>" << "<NOT USED>" << 0 << 0;
  QTest::newRow("last noun") << 4 << 39 << "Noun i/ps" << "Noun: <ID 39" << 4 << 39;
  // The largest byte against a list of 40 rows: 255 falls back to row 0 just as a near miss does.
  QTest::newRow("attention 255") << 7 << 255 << "Attention/Seek o/ps" << " IT is <ID 0>" << 7 << 0;
  // Lobes wrap at eight, so 9 shows as lobe 1 (9 - 8) and is stored as 1. Neurone 2 lies within
  // the 16 drives and is kept.
  QTest::newRow("lobe 9 is lobe 1") << 9 << 2 << "Drive i/ps" << "HUNGER" << 1 << 2;
}

void InstinctWindowTest::conditionsShowAndComeBack() {
  QFETCH(int, lobe);
  QFETCH(int, neu);
  QFETCH(QString, lobeText);
  QFETCH(QString, neuText);
  QFETCH(int, writtenLobe);
  QFETCH(int, writtenNeu);

  // Each condition row in turn, the others left unused.
  for (std::size_t k = 0; k < 3; ++k) {
    // A fresh world for each row keeps the other two conditions at zero, which the inner loop
    // relies on when it expects "<NOT USED>" there.
    InstinctWorld w;
    w.gene.lobe[k] = static_cast<std::uint8_t>(lobe);
    w.gene.Neu[k] = static_cast<std::uint8_t>(neu);
    frmInstinct& window = w.Open();
    QCOMPARE(window.lstLobe[k]->currentText(), lobeText);
    QCOMPARE(window.lstNeu[k]->currentText(), neuText);
    for (std::size_t other = 0; other < 3; ++other) {
      if (other != k) QCOMPARE(window.lstNeu[other]->currentText(), QStringLiteral("<NOT USED>"));
    }
    QTest::mouseClick(window.btnOk, Qt::LeftButton);
    QCOMPARE(int(w.gene.lobe[k]), writtenLobe);
    QCOMPARE(int(w.gene.Neu[k]), writtenNeu);

    // Once settled, opening and closing again keeps every byte.
    const ByteList settled = GeneBytes(w.gene);
    // The first OK may have changed bytes, as with lobe 9 becoming 1. From then on the gene holds
    // values the lists can show, so a second round trip must change nothing, header included.
    QTest::mouseClick(w.Open().btnOk, Qt::LeftButton);
    QCOMPARE(GeneBytes(w.gene), settled);
    EditorWorld::FlushDeletes();
  }
}

void InstinctWindowTest::neuroneListFollowsTheLobe_data() {
  QTest::addColumn<int>("lobe");
  QTest::addColumn<int>("count");
  QTest::addColumn<QString>("first");
  QTest::addColumn<QString>("last");

  // The columns give the lobe chosen, the length its neurone list must have, and the texts of the
  // first and last rows. Checking both ends catches a list that is shifted as well as one that is
  // too long or too short.
  QTest::newRow("not used") << 0 << 1 << "<NOT USED>" << "<NOT USED>";
  QTest::newRow("drives") << 1 << 16 << "PAIN" << "NOTALLOCATED4";
  QTest::newRow("stimulus sources") << 2 << 40 << "<ID 0>" << "<ID 39>";
  QTest::newRow("verbs") << 3 << 16 << "verb: Default (quiescent)" << "verb: <unallocated1>";
  QTest::newRow("nouns") << 4 << 40 << "Noun: <ID 0" << "Noun: <ID 39";
  QTest::newRow("general sensory") << 5 << 32 << "I've been patted" << "<spare13>";
  QTest::newRow("decisions") << 6 << 16 << "Default (quiescent)" << "<unallocated1>";
  QTest::newRow("attention") << 7 << 40 << " IT is <ID 0>" << " IT is <ID 39>";
}

void InstinctWindowTest::neuroneListFollowsTheLobe() {
  QFETCH(int, lobe);
  QFETCH(int, count);
  QFETCH(QString, first);
  QFETCH(QString, last);

  InstinctWorld w;
  // Start from a lobe other than the one chosen, with a neurone past 0.
  const int start = lobe == 2 ? 7 : 2;
  // All three conditions start alike, so a refill that reached the wrong row would show up in rows
  // 0 and 2. Neurone 9 fits both possible starting lobes, 2 and 7, which have 40 rows each.
  w.gene.lobe = {static_cast<std::uint8_t>(start), static_cast<std::uint8_t>(start), static_cast<std::uint8_t>(start)};
  w.gene.Neu = {9, 9, 9};
  frmInstinct& window = w.Open();
  const std::size_t k = 1;
  QCOMPARE(window.lstNeu[k]->currentIndex(), 9);

  window.lstLobe[k]->setFocus();
  // QComboBox signals a change only when the index differs, which is why the starting lobe must
  // not be the one under test: choosing lobe 2 starts from 7, the others start from 2.
  window.lstLobe[k]->setCurrentIndex(lobe);
  QCOMPARE(window.lstNeu[k]->count(), count);
  QCOMPARE(window.lstNeu[k]->itemText(0), first);
  QCOMPARE(window.lstNeu[k]->itemText(count - 1), last);
  // A new lobe puts the neurone back to row 0 even where the old 9 would fit the new list, as it
  // would among the 16 drives.
  QCOMPARE(window.lstNeu[k]->currentIndex(), 0);
  // The other rows keep their lists and choices.
  QCOMPARE(window.lstNeu[0]->currentIndex(), 9);
  QCOMPARE(window.lstNeu[2]->currentIndex(), 9);

  // The user's choice of neurone in the new list is stored.
  window.lstNeu[k]->setCurrentIndex(count - 1);
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  QCOMPARE(int(w.gene.lobe[k]), lobe);
  // The last row's index is the stored byte: 39 for the 40 nouns, and 0 for the unused lobe, whose
  // last row is also its first.
  QCOMPARE(int(w.gene.Neu[k]), count - 1);
  QCOMPARE(int(w.gene.Neu[0]), 9);
  EditorWorld::FlushDeletes();
}

void InstinctWindowTest::decisionAndReinforcementComeBack_data() {
  QTest::addColumn<int>("motor");
  QTest::addColumn<int>("reinforcer");
  QTest::addColumn<int>("reinforcement");
  QTest::addColumn<QString>("motorText");

  QTest::newRow("first") << 0 << 0 << 0 << "Default (quiescent)";
  // Reinforcer and reinforcement reach 255, the top of a byte, while the decision list ends at row
  // 15.
  QTest::newRow("last of each") << 15 << 255 << 255 << "<unallocated1>";
  QTest::newRow("travel east") << 11 << 17 << 128 << "Travel east";
  // Not from a file (the reader folds it), but kept if a gene holds it.
  QTest::newRow("decision without a row") << 20 << 3 << 4 << "(decision 20)";
}

void InstinctWindowTest::decisionAndReinforcementComeBack() {
  QFETCH(int, motor);
  QFETCH(int, reinforcer);
  QFETCH(int, reinforcement);
  QFETCH(QString, motorText);

  InstinctWorld w;
  w.gene.Motor = static_cast<std::uint8_t>(motor);
  w.gene.Reinforcer = static_cast<std::uint8_t>(reinforcer);
  w.gene.Reinforcement = static_cast<std::uint8_t>(reinforcement);
  frmInstinct& window = w.Open();
  // Decision 20 has no row among the 16, so the text is read through ShownText, which yields
  // "(decision 20)" for it, rather than from a list item.
  QCOMPARE(ShownText(*window.lstMotor), motorText);
  QCOMPARE(window.lstReinforcer->currentIndex(), reinforcer);
  QCOMPARE(window.scrReinforcement->value(), reinforcement);
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  // The six condition bytes come first and stay zero, followed by decision, reinforcer and
  // reinforcement. Decision 20 must come back as 20 and not be folded into the list, unlike a
  // neurone past its list.
  QCOMPARE(Payload(w.gene), (ByteList{0, 0, 0, 0, 0, 0, static_cast<std::uint8_t>(motor),
                                      static_cast<std::uint8_t>(reinforcer), static_cast<std::uint8_t>(reinforcement)}));
  EditorWorld::FlushDeletes();
}

void InstinctWindowTest::cancelKeepsEveryByte() {
  InstinctWorld w;
  w.gene.lobe = {1, 5, 7};
  w.gene.Neu = {40, 33, 200};  // all past their lists
  w.gene.Motor = 9;
  w.gene.Reinforcer = 44;
  w.gene.Reinforcement = 77;
  w.gene.SwitchOn = 2;
  // Taken before the window opens, so a change made by merely showing the out-of-range neurones
  // would be caught too.
  const ByteList before = GeneBytes(w.gene);
  frmInstinct& window = w.Open();

  // Choosing lobe 3 refills the first neurone list with 16 verbs, which makes row 4 valid for the
  // next line.
  window.lstLobe[0]->setCurrentIndex(3);
  window.lstNeu[0]->setCurrentIndex(4);
  window.lstNeu[1]->setCurrentIndex(2);
  window.lstMotor->setCurrentIndex(1);
  window.lstReinforcer->setCurrentIndex(200);
  window.scrReinforcement->setValue(1);
  // The switch-on stage is outside the nine payload bytes, so Cancel is checked for the header as
  // well.
  window.lstSwitchOn->setCurrentIndex(5);
  QTest::mouseClick(window.btnCancel, Qt::LeftButton);

  QVERIFY(!w.world.IsOpen(w.gene));
  QCOMPARE(GeneBytes(w.gene), before);
  // Cancel must also leave no undo step behind; unchanged bytes alone would not show that.
  QCOMPARE(w.world.document().undoStack().count(), 0);
  EditorWorld::FlushDeletes();
}

void InstinctWindowTest::reinforcerListIsFilledOnce() {
  InstinctWorld w;
  // The cast holds only because type 2, subtype 5 makes an instinct gene. A different pair here
  // would make it undefined behaviour.
  auto& second = static_cast<clsInstinct&>(w.world.Add(2, 5));
  w.gene.Reinforcer = 6;
  ChemicalNameList& chemicals = w.world.context->chemicals;
  chemicals.Names[6] = "Reward";
  frmInstinct& window = w.Open();
  QCOMPARE(window.lstReinforcer->currentText(), QStringLiteral("Reward"));
  // This is what sets the list apart from those that follow renames: it keeps the texts it was
  // filled with.
  QVERIFY(!window.lstReinforcer->FollowsRenames());

  // A name changed while the window is open shows only in windows opened
  // later, even when the page has told every other list of it.
  chemicals.Names[6] = "Punish";
  w.world.context->chemicalNames.Refresh();
  QCOMPARE(window.lstReinforcer->currentText(), QStringLiteral("Reward"));
  // Dropping the list down is another moment at which it could be refilled, so the old name is
  // checked again afterwards.
  window.lstReinforcer->showPopup();
  window.lstReinforcer->hidePopup();
  QCOMPARE(window.lstReinforcer->itemText(6), QStringLiteral("Reward"));
  QCOMPARE(window.lstReinforcer->currentIndex(), 6);
  frmInstinct& later = w.Open(second);
  QCOMPARE(later.lstReinforcer->itemText(6), QStringLiteral("Punish"));

  // The two windows now show different names for chemical 6, yet the gene stores the row number,
  // so closing them in either state leaves 6.
  QTest::mouseClick(later.btnOk, Qt::LeftButton);
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  QCOMPARE(int(w.gene.Reinforcer), 6);
  EditorWorld::FlushDeletes();
}

void InstinctWindowTest::warningAndReadout() {
  InstinctWorld w;
  frmInstinct& window = w.Open();
  QCOMPARE(window.warningLabel->text(),
           QStringLiteral("WARNING: Only those lobes that are flagged as perceptible should be used"));
  QCOMPARE(window.warningLabel->palette().color(QPalette::WindowText), QColor(Qt::red));

  QCOMPARE(window.scrReinforcement->minimum(), 0);
  QCOMPARE(window.scrReinforcement->maximum(), 255);
  QCOMPARE(window.scrReinforcement->pageStep(), 16);
  window.scrReinforcement->setFocus();
  // One page up from 0 adds the page step of 16, and End goes to the maximum of 255. The readout
  // in the second status panel must follow the keyboard as well as the mouse.
  QTest::keyClick(window.scrReinforcement, Qt::Key_PageUp);
  QCOMPARE(QString::fromStdString(w.world.host.panel2), QStringLiteral("Slider: 16"));
  QTest::keyClick(window.scrReinforcement, Qt::Key_End);
  QCOMPARE(QString::fromStdString(w.world.host.panel2), QStringLiteral("Slider: 255"));
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  QCOMPARE(int(w.gene.Reinforcement), 255);
  EditorWorld::FlushDeletes();
}

void InstinctWindowTest::controlsAreTabbedInReadingOrder() {
  InstinctWorld w;
  frmInstinct& window = w.Open();
  // The order runs from the last sex button in the header, through lobe and neurone of each
  // condition in turn, to the Notes button. Adding a control to the window means adding it here at
  // its place.
  const std::vector<QWidget*> order{window.optSex[2],  window.lstLobe[0], window.lstNeu[0],      window.lstLobe[1],
                                    window.lstNeu[1],  window.lstLobe[2], window.lstNeu[2],      window.lstMotor,
                                    window.lstReinforcer, window.scrReinforcement, window.btnNotes};
  // Pairs are compared up to the last but one, so order[i + 1] stays within the list.
  for (std::size_t i = 0; i + 1 < order.size(); ++i) QCOMPARE(NextTabStop(window, order[i]), order[i + 1]);
  QTest::mouseClick(window.btnOk, Qt::LeftButton);
  EditorWorld::FlushDeletes();
}

// Supplies main with a QApplication, which widgets need before they are made. The moc include
// below is required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(InstinctWindowTest)
#include "test_instinct.moc"
