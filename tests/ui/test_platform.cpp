// The platform side of settings: the QSettings preferences store, the INI
// file that stands for Kindlewood's registry entries, and the lookup of the
// program directory.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <fstream>

#include "PlatformText.h"
#include "settings/AppDirectoryLocator.h"
#include "settings/IniInstallRegistry.h"
#include "settings/LinuxInstallRegistry.h"
#include "settings/QtSettingsStore.h"
#include "settings/RegistryAccess.h"
#include "support/PipeWatchdog.h"
#include "support/ScriptedPrompts.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

using namespace tessaly;
namespace fs = std::filesystem;

namespace {

// Creates the folders on the way and replaces an existing file. Binary mode keeps line ends as
// written on all platforms.
void WriteText(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// A file that cannot be opened reads as an empty string, so comparing with non-empty text also
// checks that the file is there.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A registry entry reader of the kind the program uses.
std::string LookUp(const std::string& company, const std::string& valueName) {
  tessaly::testing::ScriptedPrompts prompts;
  // The store and the registry are built anew for each lookup, so the answer comes from the files
  // and not from an earlier object.
  QtSettingsStore settings;
  IniInstallRegistry registry;
  RegistryAccess access(settings, registry);
  // Only the company is replaced. Product and version keep their defaults, so the key read is
  // Software\<company>\Kindlewood\1.0.
  access.prefs.Company = company;
  return access.ReadInstallValue(valueName);
}

}  // namespace

// The tests work on real files below one temporary directory. Before each test, init points the
// settings paths and environment variables at a fresh subfolder, and current_ names it. Tests may
// therefore change or unset these variables without putting them back.
class PlatformTest : public QObject {
  Q_OBJECT

  QTemporaryDir temp_;
  fs::path root_;

  fs::path Root() const { return root_; }

 private slots:
  void initTestCase() {
    QVERIFY(temp_.isValid());
    // Needs a valid temporary directory, hence the check before it.
    root_ = PathFromQString(temp_.path());
    // QSettings builds its file name from these two names, which gives the Tessaly/Tessaly.conf
    // used below. They also form the per-user data folder, so they must be set before any store is
    // created.
    QCoreApplication::setOrganizationName("Tessaly");
    QCoreApplication::setApplicationName("Tessaly");
  }

  void init() {
    // Each test gets its own places for settings, data and the registry file.
    static int round = 0;
    // The counter is static and rises with each call, so data rows of one test get separate
    // folders too: "1", "2" and so on.
    const fs::path here = root_ / std::to_string(++round);
    fs::create_directories(here);
    // Both formats are redirected so that no test reads or changes the real settings of the user
    // running it.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringFromPath(here / "settings"));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QStringFromPath(here / "settings"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(QStringFromPath(here / "config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(QStringFromPath(here / "data")));
    qputenv("KINDLEWOOD_REGISTRY", QFile::encodeName(QStringFromPath(here / "registry.ini")));
    // One test sets this variable, and it takes precedence over the other places for the program
    // directory, so it is cleared for the rest.
    qunsetenv("TESSALY_HOME");
    current_ = here;
  }

  // --- Preferences ---

  void preferencesRoundTrip() {
    {
      // The store lives in its own scope, so it is destroyed before a second one reads the values
      // back from disk.
      QtSettingsStore store;
      // Write returns an IoError that is true on failure, so the negation means the write
      // succeeded.
      QVERIFY(!store.Write("Tessaly", "Preferences", "Use Default Captions", "1"));
      QVERIFY(!store.Write("Tessaly", "Preferences", "Company", "Caf\xe9 \x80"));
      QVERIFY(!store.Write("Tessaly", "Preferences", "Version", ""));
    }
    QtSettingsStore store;
    QCOMPARE(store.Read("Tessaly", "Preferences", "Use Default Captions", "0"), std::string("1"));
    QCOMPARE(store.Read("Tessaly", "Preferences", "Company", "x"), std::string("Caf\xe9 \x80"));
    // A stored empty string is a value of its own and must not be replaced by the default "1.0".
    QCOMPARE(store.Read("Tessaly", "Preferences", "Version", "1.0"), std::string());
    QCOMPARE(store.Read("Tessaly", "Preferences", "Product", "Kindlewood"), std::string("Kindlewood"));
    // The section is part of the key, and so is the application in the next check. The same name
    // elsewhere must give the default.
    QCOMPARE(store.Read("Tessaly", "Other", "Company", "none"), std::string("none"));
    QCOMPARE(store.Read("Elsewhere", "Preferences", "Company", "none"), std::string("none"));
    QVERIFY(fs::exists(current_ / "settings" / "Tessaly" / "Tessaly.conf"));
  }

  void slashesInNamesDoNotMakeSubGroups() {
    QtSettingsStore store;
    // QSettings takes a slash as a group separator and turns a backslash into one, so all three
    // entries would land on A/B/C if names went in unescaped. They are written before any is read,
    // so that a clash would overwrite the earlier ones.
    QVERIFY(!store.Write("Tessaly", "A/B", "C", "first"));
    QVERIFY(!store.Write("Tessaly", "A", "B/C", "second"));
    QVERIFY(!store.Write("Tessaly", "A\\B", "C", "third"));
    QCOMPARE(store.Read("Tessaly", "A/B", "C", ""), std::string("first"));
    QCOMPARE(store.Read("Tessaly", "A", "B/C", ""), std::string("second"));
    QCOMPARE(store.Read("Tessaly", "A\\B", "C", ""), std::string("third"));
  }

  void preferencesSurviveThroughRegistryAccess() {
    tessaly::testing::ScriptedPrompts prompts;
    QtSettingsStore store;
    IniInstallRegistry registry;
    RegistryAccess first(store, registry);
    // The members are filled by position: captions flag, company, product, version.
    first.prefs = Preferences{"1", "Other Co", "Product X", "2.5"};
    QVERIFY(first.WriteSettings(prompts));
    // A second object starts from the defaults, so the values it shows can only come from the
    // store.
    RegistryAccess second(store, registry);
    second.ReadSettings();
    QCOMPARE(second.prefs.UseDefaultCaptions, std::string("1"));
    QCOMPARE(second.prefs.Company, std::string("Other Co"));
    QCOMPARE(second.prefs.Product, std::string("Product X"));
    QCOMPARE(second.prefs.Version, std::string("2.5"));
    QVERIFY(prompts.messages.empty());
  }

  void failedWriteIsReported() {
    // A directory where the settings file should be: it cannot be written.
    fs::create_directories(current_ / "settings" / "Tessaly" / "Tessaly.conf");
    QtSettingsStore store;
    const IoError error = store.Write("Tessaly", "Preferences", "Company", "x");
    QVERIFY(error);
    QVERIFY(!error.description.empty());

    tessaly::testing::ScriptedPrompts prompts;
    IniInstallRegistry registry;
    RegistryAccess access(store, registry);
    QVERIFY(!access.WriteSettings(prompts));
    QCOMPARE(prompts.messages.size(), std::size_t(1));
    // rfind with position 0 tests for a prefix. The error number and text after it depend on the
    // system.
    QVERIFY(prompts.messages[0].text.rfind("Error saving registry settings\n\rDescription: Error ID ", 0) == 0);
  }

  void failedReadIsToldApartFromAMissingKey() {
    QtSettingsStore store;
    // The value alone cannot tell a missing key from a failed read, as both give the default. The
    // failed flag carries the difference.
    const SettingsStore::Checked missing = store.ReadChecked("Tessaly", "Preferences", "Installed", "no");
    QCOMPARE(missing.value, std::string("no"));
    QVERIFY(!missing.failed);

    // A directory where the settings file should be: it cannot be read, so
    // the first-run welcome must not be taken as due.
    fs::create_directories(current_ / "settings" / "Tessaly" / "Tessaly.conf");
    const SettingsStore::Checked unreadable = store.ReadChecked("Tessaly", "Preferences", "Installed", "no");
    QCOMPARE(unreadable.value, std::string("no"));
    QVERIFY(unreadable.failed);
    // Start-up says so, and the defaults stand.
    tessaly::testing::ScriptedPrompts prompts;
    ShowWelcome(store, prompts);
    // One message, the read error, and no welcome in addition to it.
    QCOMPARE(prompts.messages.size(), std::size_t(1));
    QVERIFY(prompts.messages[0].text.rfind(ReadSettingsErrorText() + "\n\rDescription: Error ID ", 0) == 0);
  }

#ifndef _WIN32
  // A named pipe where a settings file should be is never opened: reading it
  // would wait for a writer that never comes.
  void namedPipeInPlaceOfTheSettingsFileIsRefused_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("the program's own file") << "Tessaly/Tessaly.conf";
    // QSettings also falls back to a file for the whole organisation, so a pipe in that place
    // could block a read just as well.
    QTest::newRow("the organisation's file") << "Tessaly.conf";
  }
  void namedPipeInPlaceOfTheSettingsFileIsRefused() {
    QFETCH(QString, file);
    const fs::path pipe = current_ / "settings" / file.toStdString();
    fs::create_directories(pipe.parent_path());
    // mkfifo needs the parent folder, which is why it is created first.
    QCOMPARE(::mkfifo(pipe.c_str(), 0600), 0);

    // Armed before the first access to the pipe, so that a blocked open ends in a failed check
    // instead of a hung test run.
    tessaly::testing::PipeWatchdog watchdog({pipe});
    QtSettingsStore store;
    // Reading, writing, the welcome and the loading of preferences are tried in turn, as each may
    // open the file.
    const SettingsStore::Checked read = store.ReadChecked("Tessaly", "Preferences", "Company", "Quorrel");
    const IoError written = store.Write("Tessaly", "Preferences", "Company", "Other");
    tessaly::testing::ScriptedPrompts prompts;
    ShowWelcome(store, prompts);
    IniInstallRegistry registry;
    RegistryAccess access(store, registry);
    access.ReadSettings();
    // Checked first, since the results below mean little if a call had to be freed from the pipe.
    QVERIFY2(watchdog.Disarm(), "blocked on the named pipe");

    QVERIFY(read.failed);
    QCOMPARE(read.value, std::string("Quorrel"));
    QVERIFY(read.error);
    // The error must name the pipe, so the user can find what stands in the way.
    QVERIFY(read.error.description.find(PathText(pipe)) != std::string::npos);
    QVERIFY(written);
    // The one message comes from ShowWelcome; ReadSettings is given no prompts and just leaves the
    // defaults in place.
    QCOMPARE(prompts.messages.size(), std::size_t(1));
    QCOMPARE(prompts.messages[0].code, MessageCode::Stop);
    QCOMPARE(access.prefs.Company, Preferences{}.Company);
    QVERIFY(fs::is_fifo(pipe));  // never replaced
  }
#endif

  // --- Kindlewood's registry entries ---

  void handWrittenRegistryFileIsRead() {
    // The sections hold plain backslashes, as a person would type them. One value is quoted
    // because QSettings would split an unquoted one at the comma.
    WriteText(current_ / "registry.ini",
              "[Software\\Quorrel\\Kindlewood\\1.0]\n"
              "Main Directory=/home/me/kindlewood/\n"
              "Genetics Directory=\"/home/me/kw, genetics/\"\n"
              "[software\\OTHER\\kindlewood\\1.0]\n"
              "main directory=/other/\n");
    QCOMPARE(LookUp("Quorrel", "Main Directory"), std::string("/home/me/kindlewood/"));
    QCOMPARE(LookUp("Quorrel", "Genetics Directory"), std::string("/home/me/kw, genetics/"));
    // Names match without regard to case, as in the Windows registry.
    QCOMPARE(LookUp("Other", "Main Directory"), std::string("/other/"));
    // A missing value and, in the next check, a missing section give the same error text.
    QCOMPARE(LookUp("Quorrel", "Missing Value"), std::string("<<ERROR>>"));
    QCOMPARE(LookUp("Nobody", "Main Directory"), std::string("<<ERROR>>"));
  }

  void missingRegistryFileIsAMissingKey() {
    QCOMPARE(LookUp("Quorrel", "Main Directory"), std::string("<<ERROR>>"));
    // Looking something up must not create the file.
    QVERIFY(!fs::exists(current_ / "registry.ini"));
  }

  void valueLengthLimit_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("found");
    // The longest value that can be read back has 99 characters; at 100 the lookup reports an
    // error and does not cut the value short.
    QTest::newRow("99 characters") << 99 << true;
    QTest::newRow("100 characters") << 100 << false;
    QTest::newRow("300 characters") << 300 << false;
  }
  void valueLengthLimit() {
    QFETCH(int, length);
    QFETCH(bool, found);
    // The leading slash counts towards the length, so 99 is made of the slash and 98 letters.
    const std::string value = "/" + std::string(static_cast<std::size_t>(length - 1), 'd');
    IniInstallRegistry registry;
    // Writing succeeds for all three lengths; the limit shows only when the value is read.
    QVERIFY(!registry.SetValue("Software\\Quorrel\\Kindlewood\\1.0", "Genetics Directory", value));
    QCOMPARE(LookUp("Quorrel", "Genetics Directory"), found ? value : std::string("<<ERROR>>"));
  }

  void writtenValuesReadBackUnderTheirOwnKeyOnly() {
    IniInstallRegistry registry;
    // The company name contains a slash, which must not be taken for a level of the path.
    QVERIFY(!registry.SetValue("Software\\Q/R\\K\\1", "Main Directory", "C:\\Games\\K\xe9\\"));
    QCOMPARE(registry.QueryValue("Software\\Q/R\\K\\1", "Main Directory"), std::optional<std::string>("C:\\Games\\K\xe9\\"));
    // Q/R as one name and Q\R as two levels are different keys. Treating both separators alike
    // would find the value here.
    QCOMPARE(registry.QueryValue("Software\\Q\\R\\K\\1", "Main Directory"), std::nullopt);
    QCOMPARE(registry.QueryValue("Software\\Q/R\\K\\1", "Genetics Directory"), std::nullopt);
    // An empty level in the path must not be skipped or matched with another key.
    QCOMPARE(registry.QueryValue("Software\\\\K\\1", "Main Directory"), std::nullopt);
  }

  void registryFileDefaultsToTheConfigurationDirectory() {
    // init points this variable at a file of its own, so it is removed to reach the default place
    // below XDG_CONFIG_HOME.
    qunsetenv("KINDLEWOOD_REGISTRY");
    QCOMPARE(IniInstallRegistry::FilePath(), current_ / "config" / "kindlewood" / "registry.ini");
    IniInstallRegistry registry;
    // The kindlewood folder does not exist yet, so writing has to create it.
    QVERIFY(!registry.SetValue("Software\\Quorrel\\Kindlewood\\1.0", "Main Directory", "/kw/"));
    QVERIFY(fs::is_regular_file(current_ / "config" / "kindlewood" / "registry.ini"));
    QCOMPARE(LookUp("Quorrel", "Main Directory"), std::string("/kw/"));
  }

  // --- The program directory ---

  void linuxLookupTakesTheIniThenThePrefixThenTheUsersIni() {
    const std::string key = "Software\\Quorrel\\Kindlewood\\1.0";
    const fs::path prefix = current_ / "prefix";
    fs::create_directories(prefix / "drive_c" / "Kw");
    fs::create_directories(prefix / "dosdevices");
    // The link target is relative to the dosdevices folder that holds it, so it leads back to the
    // prefix's drive_c.
    fs::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:");
    // The file itself doubles its backslashes, and the C++ literal doubles them once more. The
    // value read from it is C:\Kw\.
    WriteText(prefix / "system.reg",
              "[Software\\\\Quorrel\\\\Kindlewood\\\\1.0]\n\"Main Directory\"=\"C:\\\\Kw\\\\\"\n");
    // KINDLEWOOD_REGISTRY is still set, so this goes to the named INI. Two sources now hold the
    // value, and the INI must win.
    QVERIFY(!IniInstallRegistry().SetValue(key, "Main Directory", "/from/the/named/ini/"));
    // The prefix is supplied by a callback, so the test can use its own folder instead of a real
    // Wine prefix.
    LinuxInstallRegistry registry([&] { return prefix; });
    QtSettingsStore settings;
    RegistryAccess access(settings, registry);
    QCOMPARE(access.ReadInstallValue("Main Directory"), std::string("/from/the/named/ini/"));

    // Without the variable, the named INI no longer counts and the prefix is next in line.
    qunsetenv("KINDLEWOOD_REGISTRY");
    // The expected path is made canonical so that symbolic links in the temporary path do not
    // spoil the comparison.
    const std::string driveC = PathText(fs::canonical(prefix / "drive_c"));
    // The drive letter is replaced by the folder it links to and backslashes turn into slashes;
    // the one at the end is kept.
    QCOMPARE(access.ReadInstallValue("Main Directory"), driveC + "/Kw/");

    fs::remove(prefix / "system.reg");
    // With the variable unset, the same call now writes the user's own INI in the configuration
    // folder. It is reached only because the prefix has lost its registry file.
    QVERIFY(!IniInstallRegistry().SetValue(key, "Main Directory", "/from/the/users/ini/"));
    QCOMPARE(access.ReadInstallValue("Main Directory"), std::string("/from/the/users/ini/"));
  }

  void programDirectoryFromTheEnvironmentFirst() {
    const fs::path executable = current_ / "bin";
    // The executable's folder would qualify too, as it holds the defaults, so the result shows
    // that the environment comes first. The home folder is returned although it was not created.
    WriteText(executable / "chemicals.def", "x");
    qputenv("TESSALY_HOME", QFile::encodeName(QStringFromPath(current_ / "home")));
    QCOMPARE(LocateAppDirectory(QStringFromPath(executable)), current_ / "home");
  }

  void programDirectoryIsTheExecutablesWhenItHoldsTheDefaults_data() {
    QTest::addColumn<QString>("fileName");
    QTest::newRow("lower case") << "chemicals.def";
    // The defaults file is recognised whatever its case, also on a file system that tells cases
    // apart.
    QTest::newRow("other case") << "Chemicals.DEF";
  }
  void programDirectoryIsTheExecutablesWhenItHoldsTheDefaults() {
    QFETCH(QString, fileName);
    const fs::path executable = current_ / "bin";
    WriteText(executable / fileName.toStdString(), "x");
    QCOMPARE(LocateAppDirectory(QStringFromPath(executable)), executable);
  }

  void programDirectoryIsSeededPerUserWithoutOverwriting() {
    // The defaults sit in share/tessaly next to bin, and bin itself holds no chemicals.def, so the
    // executable's folder is passed over.
    const fs::path executable = current_ / "prefix" / "bin";
    const fs::path installed = current_ / "prefix" / "share" / "tessaly";
    fs::create_directories(executable);
    WriteText(installed / "chemicals.def", "default chemicals");
    WriteText(installed / "chemicals.txt", "default working list");
    WriteText(installed / "posename.txt", "default poses");
    WriteText(installed / "help" / "index.html", "<p>help</p>");
    const fs::path user = current_ / "data" / "Tessaly" / "Tessaly";
    // The user's file differs from the default only in case. It must count as the same file, or
    // the seeding would put a second list beside it.
    WriteText(user / "Chemicals.TXT", "the user's own list");
    WriteText(user / "posename.txt", "the user's poses");

    QCOMPARE(LocateAppDirectory(QStringFromPath(executable)), user);
    QCOMPARE(ReadText(user / "chemicals.def"), std::string("default chemicals"));
    // Seeding includes subfolders, not only the files at the top.
    QCOMPARE(ReadText(user / "help" / "index.html"), std::string("<p>help</p>"));
    QCOMPARE(ReadText(user / "Chemicals.TXT"), std::string("the user's own list"));
    // On a file system that tells cases apart, both spellings could exist side by side, so the
    // absence of the default's spelling is checked as well.
    QVERIFY(!fs::exists(user / "chemicals.txt"));
    QCOMPARE(ReadText(user / "posename.txt"), std::string("the user's poses"));

    // A default that went missing comes back at the next start.
    fs::remove(user / "chemicals.def");
    // The second call finds the folder already in use and fills in only what is missing.
    QCOMPARE(LocateAppDirectory(QStringFromPath(executable)), user);
    QCOMPARE(ReadText(user / "chemicals.def"), std::string("default chemicals"));
  }

 private:
  fs::path current_;
};

// The guiless variant creates a QCoreApplication, which is enough for settings and files and needs
// no display.
QTEST_GUILESS_MAIN(PlatformTest)
#include "test_platform.moc"
