// The main window's size: it can be resized and its lists grow with it, and
// its size and position are remembered for the next run.

#include <QTreeView>
#include <QtTest>

#include "app/TessalyForm.h"
#include "app/UserPrompts.h"
#include "support/ShellSteps.h"
#include "support/ShellWorld.h"

using namespace tessaly;
using tessaly::testing::List;
using tessaly::testing::ShellWorld;

class MainWindowSizeTest : public QObject {
  Q_OBJECT

 private slots:
  void mainWindowResizesAndItsListsGrow();
  void sizeAndPositionAreRemembered();
};

void MainWindowSizeTest::mainWindowResizesAndItsListsGrow() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  form.show();
  QVERIFY(form.minimumSize() != form.maximumSize());
  form.SSTab1()->setCurrentIndex(TessalyForm::GeneEditorIndex);
  QTest::qWait(0);
  const QSize before = List(world)->size();
  form.resize(form.size() + QSize(200, 150));
  QTRY_VERIFY(List(world)->width() >= before.width() + 150);
  QVERIFY(List(world)->height() >= before.height() + 100);
}

void MainWindowSizeTest::sizeAndPositionAreRemembered() {
  ShellWorld world;
  TessalyForm& form = world.Start();
  form.show();
  const QRect placed(QPoint(40, 30), form.size() + QSize(120, 80));
  form.setGeometry(placed);
  QTRY_COMPARE(form.geometry().size(), placed.size());
  world.prompts.answers = {Answer::Yes};  // "Are you sure you wish to quit?"
  QVERIFY(form.close());
  world.Stop();
  TessalyForm& later = world.Start();
  QCOMPARE(later.geometry().size(), placed.size());
  QCOMPARE(later.geometry().topLeft(), placed.topLeft());
}

QTEST_MAIN(MainWindowSizeTest)
#include "test_main_window_size.moc"
