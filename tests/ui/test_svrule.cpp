// The state-variable rule editor: its token lists, "&Ok" and "&Cancel",
// and bytes without a token.

#include <QComboBox>
#include <QPushButton>
#include <QtTest>
#include <functional>

#include "genes/brain/SVRuleText.h"
#include "genes/brain/frmSVRule.h"
#include "support/ModalWindow.h"

using namespace tessaly;

// Lets QTest columns and QFETCH carry the byte array. The macro must stand at global scope, hence
// the full name and its place outside the unnamed namespace.
Q_DECLARE_METATYPE(tessaly::SVRuleBytes)

namespace {

// Runs EditSVRule and, once its window is up, lets `act` work it.
SVRule RunEditor(const SVRule& rule, const std::function<void(frmSVRule&)>& act) {
  // EditSVRule blocks until the window closes, so `act` runs during that call and `result` is
  // filled after it.
  SVRule result;
  const bool acted = testing::WorkModalWindow<frmSVRule>([&] { result = EditSVRule(rule); }, act);
  if (!acted) qWarning("the rule editor did not come up modally");
  // An empty rule makes the has_value() checks of the callers fail if the window did not come up.
  return acted ? result : SVRule{};
}

}  // namespace

// Some slots look at a frmSVRule directly; the others go through RunEditor, because what "&Ok" and
// "&Cancel" return is seen only in the result of EditSVRule.
class SVRuleEditorTest : public QObject {
  Q_OBJECT

 private slots:
  void everyListHoldsEveryToken() {
    frmSVRule editor;
    // Byte 200 has no token, yet the first list must still hold the same 31 rows, 0 to 30, with no
    // extra one for it.
    editor.SetValue(SVRuleBytes{200, 0, 0, 0, 0, 0, 0, 0});
    QCOMPARE(editor.windowTitle(), QStringLiteral("State Variable Rule"));
    for (QComboBox* list : editor.lstSR) {
      QCOMPARE(list->count(), 31);
      QCOMPARE(list->itemText(0), QStringLiteral("<end>"));
      QCOMPARE(list->itemText(16), QStringLiteral("input"));
      QCOMPARE(list->itemText(30), QStringLiteral("<ERROR>"));
    }
    QCOMPARE(editor.btnOk->text(), QStringLiteral("&Ok"));
    QCOMPARE(editor.btnCancel->text(), QStringLiteral("&Cancel"));
  }

  // afterOk and afterCancel differ only for bytes without a token.
  void okReturnsTheShownTokens_data() {
    QTest::addColumn<SVRule>("given");
    QTest::addColumn<SVRuleBytes>("shown");
    QTest::addColumn<SVRuleBytes>("afterOk");
    QTest::addColumn<SVRuleBytes>("afterCancel");
    const SVRuleBytes zeros{};
    // An unset rule comes back as eight zeros, even from "&Cancel", so the caller gets a value in
    // both cases.
    QTest::newRow("unset") << SVRule{} << zeros << zeros << zeros;
    // The 0 in fourth place is "<end>"; the 5s behind it have no effect on the label but must
    // survive.
    const SVRuleBytes plain{9, 23, 16, 0, 5, 5, 5, 5};
    QTest::newRow("tokens behind the end are kept") << SVRule{plain} << plain << plain << plain;
    const SVRuleBytes hidden{0, 22, 4, 30, 1, 2, 3, 28};
    QTest::newRow("first byte 0") << SVRule{hidden} << hidden << hidden << hidden;
    // 200, 31 and 255 lie past the last row and show as row 30, "<ERROR>". "&Ok" writes that 30,
    // while "&Cancel" returns the bytes as given.
    const SVRuleBytes errors{200, 2, 31, 255, 30, 0, 0, 0};
    QTest::newRow("bytes without a token") << SVRule{errors} << SVRuleBytes{30, 2, 30, 30, 30, 0, 0, 0}
                                           << SVRuleBytes{30, 2, 30, 30, 30, 0, 0, 0} << errors;
  }
  void okReturnsTheShownTokens() {
    QFETCH(SVRule, given);
    QFETCH(SVRuleBytes, shown);
    QFETCH(SVRuleBytes, afterOk);
    QFETCH(SVRuleBytes, afterCancel);

    frmSVRule editor;
    editor.SetValue(given);
    for (std::size_t i = 0; i < shown.size(); ++i) QCOMPARE(editor.lstSR[i]->currentIndex(), int(shown[i]));

    const SVRule confirmed = RunEditor(given, [](frmSVRule& e) { e.btnOk->click(); });
    QVERIFY(confirmed.has_value());
    QCOMPARE(*confirmed, afterOk);

    const SVRule cancelled = RunEditor(given, [](frmSVRule& e) {
      e.lstSR[3]->setCurrentIndex(7);  // a choice Cancel must throw away
      e.btnCancel->click();
    });
    QVERIFY(cancelled.has_value());
    QCOMPARE(*cancelled, afterCancel);
  }

  void chosenTokensBecomeTheRule() {
    const SVRule edited = RunEditor(SVRule{}, [](frmSVRule& e) {
      e.lstSR[0]->setCurrentIndex(9);   // state
      e.lstSR[1]->setCurrentIndex(23);  // PLUS
      e.lstSR[2]->setCurrentIndex(16);  // input
      // The key goes to a list, not to the button, so it must pass on to the default button to
      // close the window.
      QTest::keyClick(e.lstSR[2], Qt::Key_Return);  // the default button is "&Ok"
    });
    QVERIFY(edited.has_value());
    QCOMPARE(*edited, (SVRuleBytes{9, 23, 16, 0, 0, 0, 0, 0}));
    // The label stops at the first "<end>", so the five zeros add nothing.
    QCOMPARE(RuleLabelText(edited), std::string("state:PLUS:input:"));
  }

  void escapeAndTheCloseBoxKeepTheRule_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("Escape") << true;
    QTest::newRow("close box") << false;
  }
  void escapeAndTheCloseBoxKeepTheRule() {
    QFETCH(bool, escape);
    // The last byte, 99, has no token: "&Ok" would turn it into 30, so an equal result proves that
    // nothing was written.
    const SVRuleBytes given{22, 25, 10, 0, 0, 0, 0, 99};
    const SVRule result = RunEditor(SVRule{given}, [escape](frmSVRule& e) {
      e.lstSR[0]->setCurrentIndex(1);
      if (escape) {
        QTest::keyClick(&e, Qt::Key_Escape);
      } else {
        // close() must take the same path as "&Cancel", not leave the rule unset.
        e.close();
      }
    });
    QVERIFY(result.has_value());
    QCOMPARE(*result, given);
  }
};

QTEST_MAIN(SVRuleEditorTest)
#include "test_svrule.moc"
