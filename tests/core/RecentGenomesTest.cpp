/*
 * Checks a most-recently-used list of genome paths against an in-memory settings store that
 * ignores the application name and flattens section and key into one string. The tests build the
 * list through Add and Remove, or write the numbered FileN settings by hand, then compare the
 * whole order. A second list over the same store stands in for the next program run, and it must
 * call Load before it has any entries.
 */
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
  for (int i = 1; i <= 10; ++i) recent.Add("/g/" + std::to_string(i) + ".gen");
  // The ten adds leave 10 down to 3, since 1 and 2 fall off the end. Adding 5 again moves it to
  // the front instead of pushing out 3.
  recent.Add("/g/5.gen");
  EXPECT_EQ(recent.Files(), (Files{"/g/5.gen", "/g/10.gen", "/g/9.gen", "/g/8.gen", "/g/7.gen", "/g/6.gen",
                                   "/g/4.gen", "/g/3.gen"}));
}

TEST(RecentGenomesTest, TheListOutlivesTheRun) {
  MemoryStore store;
  {
    RecentGenomes recent(store);
    recent.Add("/g/a.gen");
    recent.Add("/g/b.gen");
    recent.Add("/g/c.gen");
    recent.Remove("/g/b.gen");
  }
  RecentGenomes later(store);
  later.Load();
  EXPECT_EQ(later.Files(), (Files{"/g/c.gen", "/g/a.gen"}));
  // Removing b moves a up from File3 to File2. The vacated File3 must be blanked, or the next Load
  // would read a stale path from it.
  EXPECT_EQ(store.values["Recent Genomes/File3"], "");
}

TEST(RecentGenomesTest, LoadSkipsGapsAndRepeatsOfAHandEditedStore) {
  MemoryStore store;
  store.values["Recent Genomes/File1"] = "/g/a.gen";
  store.values["Recent Genomes/File2"] = "";
  store.values["Recent Genomes/File3"] = "/g/b.gen";
  store.values["Recent Genomes/File4"] = "/g/a.gen";
  // File9 lies beyond the eight slots, so Load must not reach it.
  store.values["Recent Genomes/File9"] = "/g/never.gen";
  RecentGenomes recent(store);
  recent.Load();
  EXPECT_EQ(recent.Files(), (Files{"/g/a.gen", "/g/b.gen"}));
}

}  // namespace
}  // namespace tessaly
