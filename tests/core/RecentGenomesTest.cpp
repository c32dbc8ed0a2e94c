#include "settings/RecentGenomes.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "settings/SettingsStore.h"

namespace tessaly {
namespace {

class MemoryStore : public SettingsStore {
 public:
  std::map<std::string, std::string> values;  // "section/key" -> value

  std::string Read(const std::string&, const std::string& section, const std::string& key,
                   const std::string& defaultValue) override {
    const auto it = values.find(section + "/" + key);
    return it == values.end() ? defaultValue : it->second;
  }
  IoError Write(const std::string&, const std::string& section, const std::string& key,
                const std::string& value) override {
    values[section + "/" + key] = value;
    return {};
  }
};

using Files = std::vector<std::string>;

TEST(RecentGenomesTest, NewestFirstWithoutRepeatsAndAtMostEight) {
  MemoryStore store;
  RecentGenomes recent(store);
  for (int i = 1; i <= 10; ++i) recent.Add(std::to_string(i) + ".gen");
  recent.Add("5.gen");
  EXPECT_EQ(recent.Files(), (Files{"5.gen", "10.gen", "9.gen", "8.gen", "7.gen", "6.gen",
                                   "4.gen", "3.gen"}));
}

TEST(RecentGenomesTest, TheListOutlivesTheRun) {
  MemoryStore store;
  {
    RecentGenomes recent(store);
    recent.Add("a.gen");
    recent.Add("b.gen");
    recent.Add("c.gen");
    recent.Remove("b.gen");
  }
  RecentGenomes later(store);
  later.Load();
  EXPECT_EQ(later.Files(), (Files{"c.gen", "a.gen"}));
  EXPECT_EQ(store.values["Recent Genomes/File3"], "");
}

TEST(RecentGenomesTest, LoadSkipsGapsAndRepeatsOfAHandEditedStore) {
  MemoryStore store;
  store.values["Recent Genomes/File1"] = "a.gen";
  store.values["Recent Genomes/File2"] = "";
  store.values["Recent Genomes/File3"] = "b.gen";
  store.values["Recent Genomes/File4"] = "a.gen";
  store.values["Recent Genomes/File9"] = "never.gen";
  RecentGenomes recent(store);
  recent.Load();
  EXPECT_EQ(recent.Files(), (Files{"a.gen", "b.gen"}));
}

// On Windows '/' and '\' both separate, so a file named with either is one
// entry, kept with '\'; elsewhere '\' is a character of the name.
TEST(RecentGenomesTest, AFileNamedWithEitherSeparatorIsOneEntryOnWindows) {
  MemoryStore store;
  store.values["Recent Genomes/File1"] = "C:/g/a.gen";  // as an earlier version kept it
  store.values["Recent Genomes/File2"] = "C:\\g\\a.gen";
  RecentGenomes recent(store);
  recent.Load();
  recent.Add("C:\\g\\b.gen");
  recent.Add("C:/g\\b.gen");
  const Files added = recent.Files();
  const std::string stored = store.values["Recent Genomes/File1"];
  recent.Remove("C:/g/b.gen");
#ifdef _WIN32
  EXPECT_EQ(added, (Files{"C:\\g\\b.gen", "C:\\g\\a.gen"}));
  EXPECT_EQ(stored, "C:\\g\\b.gen");
  EXPECT_EQ(recent.Files(), Files{"C:\\g\\a.gen"});
#else
  const Files all{"C:/g\\b.gen", "C:\\g\\b.gen", "C:/g/a.gen", "C:\\g\\a.gen"};
  EXPECT_EQ(added, all);
  EXPECT_EQ(stored, "C:/g\\b.gen");
  EXPECT_EQ(recent.Files(), all);
#endif
}

// Windows matches file names without regard to case, so two spellings of one
// file there are one entry, spelled as last used; elsewhere they are two
// files. Names outside ASCII are UTF-8.
struct Spellings {
  const char* name;
  std::string older;
  std::string newer;
  bool oneFileOnWindows;
};

void PrintTo(const Spellings& names, std::ostream* out) { *out << names.name; }

class RecentGenomesCaseTest : public ::testing::TestWithParam<Spellings> {};

TEST_P(RecentGenomesCaseTest, OneFileInOtherLettersIsOneEntryOnWindowsOnly) {
  const Spellings& names = GetParam();
#ifdef _WIN32
  const bool one = names.oneFileOnWindows;
#else
  const bool one = false;
#endif
  const Files both{names.newer, names.older};
  MemoryStore store;
  RecentGenomes recent(store);
  recent.Add(names.older);
  recent.Add(names.newer);
  EXPECT_EQ(recent.Files(), one ? Files{names.newer} : both);
  EXPECT_EQ(store.values["Recent Genomes/File1"], names.newer);

  // A store that holds both spellings (as an earlier version kept them).
  RecentGenomes later(store);
  store.values["Recent Genomes/File2"] = names.older;
  later.Load();
  EXPECT_EQ(later.Files(), one ? Files{names.newer} : both);

  // The list forgets the file however its entry is spelled.
  later.Remove(names.older);
  EXPECT_EQ(later.Files(), one ? Files{} : Files{names.newer});
}

INSTANTIATE_TEST_SUITE_P(
    Spellings, RecentGenomesCaseTest,
    ::testing::Values(
        Spellings{"AsciiCase", "C:\\Genomes\\A.gen", "c:\\genomes\\a.gen", true},
        Spellings{"OtherFiles", "C:\\Genomes\\A.gen", "C:\\Genomes\\B.gen", false},
        // "Génomes\Élan.gen" against "GÉNOMES\élan.gen"
        Spellings{"Latin1Letters", "C:\\G\xC3\xA9nomes\\\xC3\x89lan.gen", "C:\\G\xC3\x89NOMES\\\xC3\xA9lan.gen", true},
        // "Œuvre ŠŽŸ" against "œuvre šžÿ": the capitals Windows-1252 holds
        // beyond Latin-1
        Spellings{"Cp1252Letters", "C:\\\xC5\x92uvre \xC5\xA0\xC5\xBD\xC5\xB8.gen",
                  "C:\\\xC5\x93uvre \xC5\xA1\xC5\xBE\xC3\xBF.gen", true},
        // "Жук" against "жук"
        Spellings{"Cyrillic", "C:\\\xD0\x96\xD1\x83\xD0\xBA.gen", "C:\\\xD0\xB6\xD1\x83\xD0\xBA.gen", true},
        // "é" against "è": other letters, though one byte apart
        Spellings{"OtherAccents", "C:\\\xC3\xA9.gen", "C:\\\xC3\xA8.gen", false},
        // "Straße" against "STRASSE": no one-letter capital, two files
        Spellings{"SharpS", "C:\\Stra\xC3\x9F" "e.gen", "C:\\STRASSE.gen", false}),
    [](const ::testing::TestParamInfo<Spellings>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tessaly
