// The "Advanced Options" dialog: what it shows, what "&Close" and "Cancel"
// keep (and Esc and Enter, as the menu opens it), and the reset button's
// lookup of Kindlewood's genetics directory.

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "settings/frmOptions.h"
#include "support/ShellWorld.h"
#include "test_editor_fixture.h"

using namespace tessaly;
using namespace tessaly::testing;

namespace {

// The dialog deletes itself when closed; the next test starts without one.
void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace

// These tests work the dialog through its own controls and then compare the preferences, the
// genome directory and the settings store in memory. Apart from the table for
// IsDefaultCaptionsSet, they build a local world, open the dialog with ShowOptions or the menu
// action, change fields, and leave by a button or key. Since there is one shared instance, a
// dialog left over from one test would be handed to the next, so cleanup() closes it and flushes
// its deletion.
class OptionsDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this after every test function and after every data row. Closing only posts the
  // deletion, and no event loop runs between tests to deliver it, so the flush has to come before
  // the check for null.
  void cleanup() {
    if (frmOptions* dialog = frmOptions::Instance()) dialog->close();
    FlushDeletes();
    QVERIFY(frmOptions::Instance() == nullptr);
  }

  void checkBoxShowsAnOddRoundedNumber_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("checked");
    QTest::newRow("0") << "0" << false;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("2") << "2" << false;
    QTest::newRow("3") << "3" << true;
    QTest::newRow("-1") << "-1" << true;
    QTest::newRow("0.6 rounds to 1") << "0.6" << true;
    QTest::newRow("1.5 rounds to 2") << "1.5" << false;
    // Halves go to the even neighbour: 1.5 and 2.5 both become 2 and leave the box clear. Rounding
    // halves up would turn 2.5 into 3 and tick it.
    QTest::newRow("2.5 rounds to 2") << "2.5" << false;
    QTest::newRow("leading blanks") << "  1" << true;
    // Text that holds no number, and empty text, count as unticked rather than as an error.
    QTest::newRow("not a number") << "yes" << false;
    QTest::newRow("empty") << "" << false;
    // This value fits no integer type, and converting such a double straight to an integer is
    // undefined in C++. The expected result is simply unticked.
    QTest::newRow("huge") << "1e300" << false;
  }
  void checkBoxShowsAnOddRoundedNumber() {
    QFETCH(QString, value);
    QFETCH(bool, checked);
    QCOMPARE(frmOptions::IsDefaultCaptionsSet(value.toStdString()), checked);
  }

  void loadShowsTheValuesInMemory() {
    EditorWorld world;
    Preferences& prefs = world.context->registry.prefs;
    prefs.UseDefaultCaptions = "1";
    // The preference holds one byte per character: \xe9 alone is not valid UTF-8. The dialog has
    // to decode it to U+00E9, which the comparison with the label text below checks.
    prefs.Company = "Caf\xe9 Ltd";
    prefs.Version = "2.0";
    prefs.Product = "Kindlewood Gold";
    world.context->LastGenomeDirectory = "/home/me/genomes/";
    frmOptions* dialog = frmOptions::ShowOptions(*world.context, &world.host.main);
    QCOMPARE(dialog->windowTitle(), QString("Advanced Options"));
    QVERIFY(dialog->DefaultCaptionsCheckBox->isChecked());
    QCOMPARE(dialog->RegistryCompany->text(), QString::fromUtf8("Caf\u00e9 Ltd"));
    QCOMPARE(dialog->RegistryVersion->text(), QString("2.0"));
    QCOMPARE(dialog->RegistryProduct->text(), QString("Kindlewood Gold"));
    QCOMPARE(dialog->GeneticsDrawerLabel->text(), QString("/home/me/genomes/"));
    // One instance.
    QCOMPARE(frmOptions::ShowOptions(*world.context, &world.host.main), dialog);
  }

  void closeStoresTheFieldsAsTyped() {
    EditorWorld world;
    frmOptions* dialog = frmOptions::ShowOptions(*world.context, &world.host.main);
    // The box starts clear because a fresh world holds "0", so one click must store "1".
    QTest::mouseClick(dialog->DefaultCaptionsCheckBox, Qt::LeftButton);
    dialog->RegistryCompany->setText(QString::fromUtf8("Quorrel \u00c6"));
    dialog->RegistryVersion->setText("1.1");
    dialog->RegistryProduct->setText("Other");
    QTest::mouseClick(dialog->CloseCommand, Qt::LeftButton);
    const Preferences& prefs = world.context->registry.prefs;
    QCOMPARE(prefs.UseDefaultCaptions, std::string("1"));
    // The reverse of loading: U+00C6 in the field becomes the single byte \xc6, not the two bytes
    // of UTF-8.
    QCOMPARE(prefs.Company, std::string("Quorrel \xc6"));
    QCOMPARE(prefs.Version, std::string("1.1"));
    QCOMPARE(prefs.Product, std::string("Other"));
    // The key path follows the stored preferences at once, in the order company, product, version.
    QCOMPARE(world.context->registry.KeyPath(), std::string("Software\\Quorrel \xc6\\Other\\1.1"));
  }

  void closeWithoutChangesChangesNothing() {
    EditorWorld world;
    world.context->LastGenomeDirectory = "/g/";
    // This must be a copy. "&Close" writes into the object in the registry, so a reference would
    // compare that object with itself.
    const Preferences before = world.context->registry.prefs;
    frmOptions* dialog = frmOptions::ShowOptions(*world.context, &world.host.main);
    QTest::mouseClick(dialog->CloseCommand, Qt::LeftButton);
    const Preferences& after = world.context->registry.prefs;
    QCOMPARE(after.UseDefaultCaptions, before.UseDefaultCaptions);
    QCOMPARE(after.Company, before.Company);
    QCOMPARE(after.Version, before.Version);
    QCOMPARE(after.Product, before.Product);
    QCOMPARE(world.context->LastGenomeDirectory, std::string("/g/"));
  }

#ifdef _WIN32
  // Kindlewood runs on the same system: there is no Wine prefix to name.
  void noWinePrefixOnWindows() {
    EditorWorld world;
    frmOptions* dialog = frmOptions::ShowOptions(*world.context, &world.host.main);
    // The control is searched for by its object name, so a null result means that the dialog built
    // no such field.
    QVERIFY(dialog->findChild<QLineEdit*>(QStringLiteral("WinePrefixText")) == nullptr);
    QTest::mouseClick(dialog->CloseCommand, Qt::LeftButton);
    // The store's keys join three parts with "|". Using count() asks for the entry without
    // creating it, as operator[] would.
    QVERIFY(static_cast<MemorySettingsStore&>(*world.context->settings).values.count("Tessaly|Preferences|Wine Prefix") == 0);
    // Deletes the dialog while the world it was opened with still exists.
    FlushDeletes();
  }
#else
  void winePrefixShowsTheOneInUseAndStoresOnlyAChosenOne() {
    EditorWorld world;
    // The variable is set before the dialog opens, because the field is filled on opening. It
    // belongs to the whole process, so it is unset at the end of the test.
    qputenv("WINEPREFIX", "/home/me/.wine-kindlewood");
    auto& stored = static_cast<MemorySettingsStore&>(*world.context->settings).values;
    const std::string key = "Tessaly|Preferences|Wine Prefix";
    frmOptions* dialog = frmOptions::ShowOptions(*world.context, &world.host.main);
    QCOMPARE(dialog->WinePrefixText->text(), QString("/home/me/.wine-kindlewood"));
    QTest::mouseClick(dialog->CloseCommand, Qt::LeftButton);
    QVERIFY(stored.count(key) == 0);  // the default is not stored: $WINEPREFIX keeps choosing
    // Without this flush the closed dialog could still be the instance, and the next ShowOptions
    // would not load its fields afresh.
    FlushDeletes();

    dialog = frmOptions::ShowOptions(*world.context, &world.host.main);
    dialog->WinePrefixText->setText("/games/kindlewood");
    QTest::mouseClick(dialog->CloseCommand, Qt::LeftButton);
    QCOMPARE(stored[key], std::string("/games/kindlewood"));
    FlushDeletes();
    dialog = frmOptions::ShowOptions(*world.context, &world.host.main);
    // WINEPREFIX is still set here, so this shows that a stored choice wins over the environment.
    QCOMPARE(dialog->WinePrefixText->text(), QString("/games/kindlewood"));
    qunsetenv("WINEPREFIX");
  }
#endif

  void cancelKeepsNothing() {
    EditorWorld world;
    // The fake registry's entries are named by key path, "|" and value name. The path matches the
    // preferences of a fresh world.
    world.registry->values["Software\\Quorrel\\Kindlewood\\1.0|Genetics Directory"] = "/kw/Genetics/";
    frmOptions* dialog = frmOptions::ShowOptions(*world.context, &world.host.main);
    QTest::mouseClick(dialog->DefaultCaptionsCheckBox, Qt::LeftButton);
    dialog->RegistryCompany->setText("Elsewhere");
    QTest::mouseClick(dialog->ResetToRegistryButton, Qt::LeftButton);
    // Confirms that the reset did change the label. Otherwise the empty directory checked after
    // "Cancel" would prove nothing.
    QCOMPARE(dialog->GeneticsDrawerLabel->text(), QDir::toNativeSeparators(QStringLiteral("/kw/Genetics/")));
    QTest::mouseClick(dialog->CancelCommand, Qt::LeftButton);
    QCOMPARE(world.context->registry.prefs.UseDefaultCaptions, std::string("0"));
    QCOMPARE(world.context->registry.prefs.Company, std::string("Quorrel"));
    QCOMPARE(world.context->LastGenomeDirectory, std::string());
  }

  void optionsDialogAnswersEscAndEnter() {
    ShellWorld world;
    world.Start();
    const std::string company = world.context().registry.prefs.Company;

    world.Trigger("gappaAdvancedOptions");
    // The dialog may be deleted as soon as it closes. A QPointer then turns null, where a plain
    // pointer would dangle, so the checks below accept either a deleted or a hidden dialog.
    QPointer<frmOptions> options = frmOptions::Instance();
    options->RegistryCompany->setText(QStringLiteral("Typed"));
    options->RegistryCompany->setFocus();
    QTest::keyClick(options->RegistryCompany, Qt::Key_Escape);
    QVERIFY(options.isNull() || !options->isVisible());
    QCOMPARE(world.context().registry.prefs.Company, company);
    ShellWorld::FlushDeletes();

    world.Trigger("gappaAdvancedOptions");
    options = frmOptions::Instance();
    options->RegistryCompany->setText(QStringLiteral("Typed"));
    options->RegistryCompany->setFocus();
    // Enter in a text field acts as "&Close", so the typed company is stored.
    QTest::keyClick(options->RegistryCompany, Qt::Key_Return);
    QVERIFY(options.isNull() || !options->isVisible());
    QCOMPARE(world.context().registry.prefs.Company, std::string("Typed"));
    ShellWorld::FlushDeletes();

    // Enter on a focused button presses that button, not "&Close".
    world.Trigger("gappaAdvancedOptions");
    options = frmOptions::Instance();
    options->RegistryCompany->setText(QStringLiteral("Again"));
    options->CancelCommand->setFocus();
    QTest::keyClick(options->CancelCommand, Qt::Key_Return);
    // "Typed" is left from the step before. Had Enter reached "&Close" instead of the focused
    // button, this would read "Again".
    QCOMPARE(world.context().registry.prefs.Company, std::string("Typed"));
  }

  void resetLooksUpTheKeyInMemoryNotTheFields() {
    EditorWorld world;
    world.registry->values["Software\\Quorrel\\Kindlewood\\1.0|Genetics Directory"] = "/kw/Genetics/";
    world.registry->values["Software\\Typed\\Kindlewood\\1.0|Genetics Directory"] = "/typed/";
    frmOptions* dialog = frmOptions::ShowOptions(*world.context, &world.host.main);
    dialog->RegistryCompany->setText("Typed");
    QTest::mouseClick(dialog->ResetToRegistryButton, Qt::LeftButton);
    // Comparing the whole list shows that one key was asked for and that the path with the typed
    // company was never tried.
    QCOMPARE(world.registry->queriedKeys, std::vector<std::string>{"Software\\Quorrel\\Kindlewood\\1.0"});
    QCOMPARE(dialog->GeneticsDrawerLabel->text(), QDir::toNativeSeparators(QStringLiteral("/kw/Genetics/")));
    QVERIFY(world.prompts.messages.empty());
    // Nothing is stored until "&Close", which then takes the reset directory.
    QCOMPARE(world.context->LastGenomeDirectory, std::string());
    QTest::mouseClick(dialog->CloseCommand, Qt::LeftButton);
    QCOMPARE(QString::fromStdString(world.context->LastGenomeDirectory),
             QDir::toNativeSeparators(QStringLiteral("/kw/Genetics/")));
    // The typed company is stored as well, although the lookup before it used the old one.
    QCOMPARE(world.context->registry.prefs.Company, std::string("Typed"));
  }

  // The fake registry is empty here, so the lookup fails: one message is shown, and the label
  // takes the program directory, which "&Close" then stores like a directory that was found.
  void resetWithoutKindlewoodFallsBackToTheProgramDirectory() {
    EditorWorld world;
    frmOptions* dialog = frmOptions::ShowOptions(*world.context, &world.host.main);
    QTest::mouseClick(dialog->ResetToRegistryButton, Qt::LeftButton);
    QCOMPARE(world.prompts.messages.size(), std::size_t(1));
    QCOMPARE(world.prompts.messages[0].text,
             std::string("Error reading registry key -- defaulting\r\nto current directory."));
    QCOMPARE(world.prompts.messages[0].code, 16);
    QCOMPARE(dialog->GeneticsDrawerLabel->text(), QString("/tessaly-app"));
    QTest::mouseClick(dialog->CloseCommand, Qt::LeftButton);
    QCOMPARE(world.context->LastGenomeDirectory, std::string("/tessaly-app"));
  }
};

// Supplies main() with a QApplication, which widgets need. The .moc file is included below because
// the Q_OBJECT class is defined in this source file rather than in a header.
QTEST_MAIN(OptionsDialogTest)
#include "test_options.moc"
