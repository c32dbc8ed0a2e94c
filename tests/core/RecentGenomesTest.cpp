#include "settings/RecentGenomes.h"

#include <gtest/gtest.h>

#include <map>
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

}  // namespace
}  // namespace tessaly
