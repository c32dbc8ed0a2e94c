// Kindlewood's entries in a Wine prefix: the system.reg reader as a table
// over one fixture file, and directories mapped through dosdevices/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/FileIO.h"
#include "settings/RegistryAccess.h"
#include "settings/SettingsStore.h"
#include "settings/SystemRegFile.h"
#include "settings/WineInstallRegistry.h"
#include "support/ScratchFiles.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDirectory;

// A system.reg as Wine writes it, with every form the reader must know.
const std::string Fixture = R"(WINE REGISTRY Version 2
;; All keys relative to \\Machine

#arch=win64

[Software\\Quorrel\\Kindlewood\\1.0] 1700000000
#time=1da0c2e3b4f5a6b
"Genetics Directory"="C:\\Kindlewood\\Genetics\\"
"Main Directory"="C:\\Kindlewood\\"
"Quoted"="say \"hi\"\tnow"
"Accented"="G\xe9n\xe9tique"
"Hex digit follows"="\x00e9a"
"Zero"="before\0after"
"Expandable"=str(2):"%SystemRoot%\\x"
"Hex1"=hex(1):41,00,42,00,00,00
"Hex2"=hex(2):43,00,3a,00,5c,00,4b,00,69,00,6e,00,64,00,6c,00,65,00,77,00,6f,00,\
  6f,00,64,00,5c,00,00,00
"Number"=dword:00000001
"Binary"=hex:01,02
@="the default"

[Software\\Quorrel\\Kindlewood\\2.0] 1700000000
"Main Directory"="D:\\Other\\"

[Software\\Wow6432Node\\Quorrel\\Kindlewood\\3.0] 1700000000
"Main Directory"="C:\\Program Files (x86)\\Kindlewood\\"

[Software\\Unrelated]
"Genetics Directory"="wrong key"
)";

// One backslash between the parts once C++ has read the literal, whereas the raw fixture text
// keeps the two that system.reg writes. The reader has to undo that escaping in key names as well
// as in values.
const char* Key = "Software\\Quorrel\\Kindlewood\\1.0";

struct Case {
  const char* key;
  const char* value;
  // No value means that the entry is missing or is not a string; an empty value name asks for the
  // key's default, written as @ in the file.
  std::optional<std::u16string> expected;
};

TEST(SystemRegFile, FindsStringValuesInEveryForm) {
  const SystemRegFile file(Fixture);
  // Names match in any case, but a key must match whole: the parent of 1.0 finds nothing. An \x
  // escape takes at most four hex digits, so \x00e9a is U+00E9 followed by "a". A string ends at
  // its first NUL, so "before\0after" gives "before". Hex strings are UTF-16 with the low byte
  // first: 41,00,42,00,00,00 is "AB" and its terminator. Expandable strings come back with their
  // %variables% untouched.
  const Case cases[] = {
      {Key, "Genetics Directory", u"C:\\Kindlewood\\Genetics\\"},
      {"software\\QUORREL\\kindlewood\\1.0", "genetics directory", u"C:\\Kindlewood\\Genetics\\"},
      {Key, "Quoted", u"say \"hi\"\tnow"},
      {Key, "Accented", u"G\u00e9n\u00e9tique"},
      {Key, "Hex digit follows", u"\u00e9a"},
      {Key, "Zero", u"before"},
      {Key, "Expandable", u"%SystemRoot%\\x"},
      {Key, "Hex1", u"AB"},
      {Key, "Hex2", u"C:\\Kindlewood\\"},
      {Key, "", u"the default"},
      {Key, "Number", std::nullopt},
      {Key, "Binary", std::nullopt},
      {Key, "Missing", std::nullopt},
      {"Software\\Quorrel\\Kindlewood", "Main Directory", std::nullopt},
      {"Software\\Quorrel\\Kindlewood\\2.0", "Main Directory", u"D:\\Other\\"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(file.FindString(c.key, c.value), c.expected) << c.key << " | " << c.value;
  }
}

TEST(SystemRegFile, DamagedFilesGiveNothingAndNeverCrash) {
  // Texts cut off within a key, a quoted string, a hex digit pair or a continued line, and a value
  // that stands under no key. A value that was cut short must count as missing, not be returned in
  // part.
  const std::string texts[] = {"", "[", "[Software\\\\Quorrel", "\"Main Directory\"=\"C:\\",
                               "[Software\\\\Quorrel\\\\Kindlewood\\\\1.0]\n\"Main Directory\"=hex(2):4",
                               "[Software\\\\Quorrel\\\\Kindlewood\\\\1.0]\n\"Main Directory\"=hex(2):41,00,\\",
                               "[Software\\\\Quorrel\\\\Kindlewood\\\\1.0]\n\"Main Directory\"=\"C:\\x"};
  for (const std::string& text : texts) {
    EXPECT_FALSE(SystemRegFile(text).FindString(Key, "Main Directory")) << text;
  }
}

// Holds no settings: a read gives back the caller's default and a write is dropped, so the install
// values in these tests come from the prefix.
class NoSettings : public SettingsStore {
 public:
  std::string Read(const std::string&, const std::string&, const std::string&, const std::string& d) override {
    return d;
  }
  IoError Write(const std::string&, const std::string&, const std::string&, const std::string&) override { return {}; }
};

// A small prefix whose only drive is C:. The registry member is built before the constructor body
// writes system.reg, so these tests depend on the file being read at lookup and not at
// construction.
class WinePrefixTest : public ::testing::Test {
 protected:
  WinePrefixTest() {
    fs::create_directories(prefix / "drive_c" / "Kindlewood" / "Genetics");
    fs::create_directories(prefix / "dosdevices");
    // The link's target is relative to dosdevices/, the folder it lies in, so it leads to drive_c
    // beside it.
    fs::create_directory_symlink("../drive_c", prefix / "dosdevices" / "c:");
    std::ofstream(prefix / "system.reg", std::ios::binary) << Fixture;
  }
  ScratchDirectory scratch;
  fs::path prefix = scratch.path() / "prefix";
  WineInstallRegistry registry{[this] { return prefix; }};
  NoSettings settings;
  RegistryAccess access{settings, registry};
  // Resolved through any symbolic links, so that the expected text matches a fully resolved
  // result. It needs drive_c to exist.
  std::string DriveC() { return PathText(fs::canonical(prefix / "drive_c")); }
};

TEST_F(WinePrefixTest, DirectoriesLeadIntoThePrefixWhateverTheirCase) {
  // The stored value ends in a backslash and the result keeps it as a slash; the path below has
  // none and gains none.
  EXPECT_EQ(access.ReadInstallValue("Genetics Directory"), DriveC() + "/Kindlewood/Genetics/");
  // A folder written in another case is found as it is spelt on disk.
  EXPECT_EQ(registry.LocalPath("c:\\KINDLEWOOD\\genetics"), DriveC() + "/Kindlewood/Genetics");
  // Going up from the root of a drive stays at the root, so the two ".." cannot lead out of
  // drive_c.
  EXPECT_EQ(registry.LocalPath("C:\\..\\..\\Kindlewood"), DriveC() + "/Kindlewood");
}

TEST_F(WinePrefixTest, ADriveThePrefixLacksOrAPathWithoutADriveIsMissing) {
  EXPECT_EQ(registry.LocalPath("D:\\Other\\"), std::nullopt);
  EXPECT_EQ(registry.LocalPath("Kindlewood\\Genetics"), std::nullopt);
  EXPECT_EQ(registry.LocalPath("\\\\server\\share"), std::nullopt);
  // The 2.0 key does have this value, but it points to D:, which has no link in dosdevices/, so
  // the read must give the error value and not a path.
  access.prefs.Version = "2.0";
  EXPECT_EQ(access.ReadInstallValue("Main Directory"), RegistryAccess::Error);
}

TEST_F(WinePrefixTest, TheKeyIsAlsoFoundUnderWow6432Node) {
  fs::create_directories(prefix / "drive_c" / "Program Files (x86)" / "Kindlewood");
  // The fixture has 3.0 only under Wow6432Node, so finding it shows that the second place is
  // searched.
  access.prefs.Version = "3.0";
  EXPECT_EQ(access.ReadInstallValue("Main Directory"), DriveC() + "/Program Files (x86)/Kindlewood/");
}

TEST_F(WinePrefixTest, ANonAsciiFolderIsReachedByItsCharacters) {
  // The same letter takes three forms here: the UTF-8 bytes C3 A9 in the folder's name on disk,
  // the escape \xe9 in system.reg, and the single byte E9 in the result.
  fs::create_directories(prefix / "drive_c" / PathFromText("Kindlewood G\xC3\xA9n\xC3\xA9tique"));
  std::ofstream(prefix / "system.reg", std::ios::binary)
      << "[Software\\\\Quorrel\\\\Kindlewood\\\\1.0]\n\"Main Directory\"=\"C:\\\\Kindlewood G\\xe9n\\xe9tique\\\\\"\n";
  // Windows-1252, as every registry text is kept.
  EXPECT_EQ(access.ReadInstallValue("Main Directory"), DriveC() + "/Kindlewood G\xE9n\xE9tique/");
}

TEST_F(WinePrefixTest, WithoutSystemRegNothingIsFound) {
  fs::remove(prefix / "system.reg");
  EXPECT_FALSE(WineInstallRegistry::HasRegistry(prefix));
  EXPECT_EQ(access.ReadInstallValue("Main Directory"), RegistryAccess::Error);
}

}  // namespace
}  // namespace tessaly
