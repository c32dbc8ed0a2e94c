/*
 * Exercises the preferences that make up a registry key, the lookups under that key, directory
 * clean-up and the first-run welcome. FakeSettings and FakeRegistry replace the real stores with
 * maps, and ScriptedPrompts records the messages the code would have shown. Settings flow from the
 * store into access.prefs through ReadSettings, the key path is built from prefs, and
 * ReadInstallValue queries the registry with that path. WriteSettings carries prefs back to the
 * store, while ShowWelcome works on the store directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "settings/InstallRegistry.h"
#include "settings/RegistryAccess.h"
#include "settings/SettingsStore.h"
#include "support/ScriptedPrompts.h"

namespace tessaly {
namespace {

using testing::ScriptedPrompts;

// A settings store in memory; keys listed in failingKeys refuse to be written.
class FakeSettings : public SettingsStore {
 public:
  using Key = std::tuple<std::string, std::string, std::string>;
  // The key holds application, section and name together, so a value filed under another
  // application is simply not found.
  std::map<Key, std::string> values;
  std::set<std::string> failingKeys;
  // Holds the names of attempted writes in order, including those that are then refused.
  std::vector<std::string> writtenKeys;
  bool unreadable = false;  // the whole store cannot be read

  Checked ReadChecked(const std::string& application, const std::string& section, const std::string& key,
                      const std::string& defaultValue) override {
    // The true flag tells the caller that the default came from a failed read. For a key that is
    // merely absent, the same default comes back with the flag false.
    if (unreadable) return {defaultValue, true, {}};
    return {Read(application, section, key, defaultValue), false, {}};
  }

  std::string Read(const std::string& application, const std::string& section, const std::string& key,
                   const std::string& defaultValue) override {
    const auto it = values.find({application, section, key});
    return it == values.end() ? defaultValue : it->second;
  }

  IoError Write(const std::string& application, const std::string& section, const std::string& key,
                const std::string& value) override {
    writtenKeys.push_back(key);
    // This number and text turn up again in the message that WriteSettings is expected to show.
    if (failingKeys.count(key) != 0) return IoError{13, "Permission denied"};
    values[{application, section, key}] = value;
    return {};
  }

  // Returns nullopt for a key that was never stored, which a test must be able to tell from a key
  // stored as an empty string.
  std::optional<std::string> Get(const std::string& key) const {
    const auto it = values.find({"Tessaly", "Preferences", key});
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
};

class FakeRegistry : public InstallRegistry {
 public:
  std::map<std::pair<std::string, std::string>, std::string> values;
  std::vector<std::string> queriedKeys;

  std::optional<std::string> QueryValue(const std::string& keyPath, const std::string& valueName) override {
    queriedKeys.push_back(keyPath);
    const auto it = values.find({keyPath, valueName});
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
};

// Members are initialised in the order they are declared, so both fakes must stay above access,
// which is constructed from them.
struct RegistryAccessTest : ::testing::Test {
  FakeSettings settings;
  FakeRegistry registry;
  RegistryAccess access{settings, registry};
  ScriptedPrompts prompts;
};

TEST_F(RegistryAccessTest, NothingStoredGivesTheDefaultsAndTheDefaultKey) {
  // A value already in memory must give way to the default when the store has nothing, otherwise
  // the key path below would contain "stale".
  access.prefs.Company = "stale";
  access.ReadSettings();
  EXPECT_EQ(access.prefs.UseDefaultCaptions, "0");
  EXPECT_FALSE(access.prefs.ForcesDefaultCaptions());
  EXPECT_EQ(access.KeyPath(), "Software\\Quorrel\\Kindlewood\\1.0");
}

TEST_F(RegistryAccessTest, StoredValuesBuildTheKeyAndTheLookupUsesIt) {
  settings.values[{"Tessaly", "Preferences", "Company"}] = "Acme";
  settings.values[{"Tessaly", "Preferences", "Product"}] = "Vivarium";
  settings.values[{"Tessaly", "Preferences", "Version"}] = "2.5";
  settings.values[{"Tessaly", "Preferences", "Use Default Captions"}] = "1";
  // Values stored under another application or section are not ours.
  settings.values[{"Other", "Preferences", "Company"}] = "Wrong";
  access.ReadSettings();
  EXPECT_TRUE(access.prefs.ForcesDefaultCaptions());
  EXPECT_EQ(access.KeyPath(), "Software\\Acme\\Vivarium\\2.5");

  registry.values[{"Software\\Acme\\Vivarium\\2.5", "Genetics Directory"}] = "C:\\Kindlewood\\Genetics\\";
  EXPECT_EQ(access.ReadInstallValue("Genetics Directory"), "C:\\Kindlewood\\Genetics\\");

  // A change in memory takes effect at the next lookup.
  access.prefs.Version = "3.0";
  // The registry holds the value only under the 2.5 key. With the version now 3.0 the lookup
  // misses and returns the error marker, without ReadSettings or WriteSettings being called in
  // between.
  EXPECT_EQ(access.ReadInstallValue("Genetics Directory"), "<<ERROR>>");
  EXPECT_EQ(registry.queriedKeys.back(), "Software\\Acme\\Vivarium\\3.0");
}

TEST_F(RegistryAccessTest, InstallValueMustFitTheHundredByteBuffer) {
  const std::string key = "Software\\Quorrel\\Kindlewood\\1.0";
  struct Case {
    std::optional<std::string> stored;
    std::string expected;
  };
  // The hundred bytes include the terminating zero, so 99 characters fit and 100 do not. An empty
  // stored value is a valid answer and stays distinct from a missing one, which gives the marker.
  // The explicit length 12 keeps the embedded zero: seven characters of path, the zero, then four
  // of junk.
  const Case cases[] = {
      {std::string(99, 'd'), std::string(99, 'd')},
      {std::string(100, 'd'), "<<ERROR>>"},
      {std::string(250, 'd'), "<<ERROR>>"},
      {std::string(""), ""},
      {std::string("C:\\Main\0junk", 12), "C:\\Main"},  // text up to its terminating zero
      {std::nullopt, "<<ERROR>>"},
  };
  for (const Case& c : cases) {
    // Starting from an empty map makes the nullopt case a true miss, not a hit on the previous
    // case's value.
    registry.values.clear();
    if (c.stored) registry.values[{key, "Main Directory"}] = *c.stored;
    EXPECT_EQ(access.ReadInstallValue("Main Directory"), c.expected)
        << (c.stored ? std::to_string(c.stored->size()) + " bytes" : "missing");
  }
}

TEST(NormaliseDirectory, CutsAtControlCharactersAndEndsWithTheSeparator) {
  struct Case {
    std::string text;
    char separator;
    std::string expected;
  };
  // The text is cut at its first control character, then a separator is added unless one already
  // ends it. "C:\Gen\r\netics" is cut to "C:\Gen" and becomes "C:\Gen\". A leading tab leaves
  // nothing before the cut, so the result is the separator alone, as it is for empty text.
  const Case cases[] = {
      {"C:\\Genetics", '\\', "C:\\Genetics\\"},
      {"C:\\Genetics\\", '\\', "C:\\Genetics\\"},
      {"", '\\', "\\"},
      {"C:\\Gen\r\netics", '\\', "C:\\Gen\\"},
      {std::string("C:\\Gen\0x", 8), '\\', "C:\\Gen\\"},
      {"\tC:\\x", '\\', "\\"},
      {"/home/k/genetics", '/', "/home/k/genetics/"},
      {"/home/k/genetics/", '/', "/home/k/genetics/"},
      {"/d\xE9j\xE0", '/', "/d\xE9j\xE0/"},  // bytes above 127 are not control characters
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RegistryAccess::NormaliseDirectory(c.text, c.separator), c.expected) << c.text;
  }
}

TEST_F(RegistryAccessTest, WriteSettingsStoresTheFourKeysForTheNextRun) {
  access.prefs = Preferences{"1", "Acme", "Vivarium", "2.5"};
  EXPECT_TRUE(access.WriteSettings(prompts));
  EXPECT_TRUE(prompts.messages.empty());
  // Installed belongs to ShowWelcome. If WriteSettings stored it as well, saving preferences could
  // affect whether the welcome appears.
  EXPECT_EQ(settings.Get("Installed"), std::nullopt);

  // A new object over the same store proves that the values came back from storage and not from
  // the memory of the first one.
  RegistryAccess nextRun(settings, registry);
  nextRun.ReadSettings();
  EXPECT_EQ(nextRun.prefs.UseDefaultCaptions, "1");
  EXPECT_EQ(nextRun.KeyPath(), "Software\\Acme\\Vivarium\\2.5");
}

TEST_F(RegistryAccessTest, WriteFailureIsReportedOnceAndReturnsFalse) {
  // Two of the writes fail, yet only one message may appear, so a store that refuses everything
  // does not produce a row of dialogs.
  settings.failingKeys = {"Company", "Product"};
  EXPECT_FALSE(access.WriteSettings(prompts));
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text,
            "Error saving registry settings\n\rDescription: Error ID 13 (Permission denied)");
  EXPECT_EQ(prompts.messages[0].code, MessageCode::Stop);
}

TEST(ShowWelcome, ShownOnFirstRunOnlyThenInstalledIsYes) {
  FakeSettings settings;
  ScriptedPrompts prompts;
  // With nothing stored the welcome is shown, and the call then records "yes", which keeps the
  // second call quiet.
  ShowWelcome(settings, prompts);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].code, MessageCode::Information);
  EXPECT_EQ(prompts.messages[0].text, WelcomeText());
  EXPECT_EQ(settings.Get("Installed"), "yes");

  ShowWelcome(settings, prompts);
  EXPECT_EQ(prompts.messages.size(), 1u);

  // Removing the setting brings the welcome back.
  settings.values.clear();
  ShowWelcome(settings, prompts);
  EXPECT_EQ(prompts.messages.size(), 2u);
}

TEST(ShowWelcome, OnlyExactlyNoShowsIt) {
  // These are near misses in case or trailing space, an empty value, and the normal "yes". None
  // brings up the welcome, and each is left as "yes" afterwards.
  for (const std::string value : {"No", "", "NO", "no ", "yes"}) {
    FakeSettings settings;
    settings.values[{"Tessaly", "Preferences", "Installed"}] = value;
    ScriptedPrompts prompts;
    ShowWelcome(settings, prompts);
    EXPECT_TRUE(prompts.messages.empty()) << '"' << value << '"';
    EXPECT_EQ(settings.Get("Installed"), "yes") << '"' << value << '"';
  }
}

TEST(ShowWelcome, AFailedWriteIsSilent) {
  FakeSettings settings;
  settings.failingKeys = {"Installed"};
  ScriptedPrompts prompts;
  ShowWelcome(settings, prompts);
  ASSERT_EQ(prompts.messages.size(), 1u);  // the welcome, and no error after it
  EXPECT_EQ(prompts.messages[0].code, MessageCode::Information);
}

TEST(ShowWelcome, AStoreThatCannotBeReadShowsNoWelcome) {
  FakeSettings settings;
  // An unreadable store must not be taken for a first run. Otherwise a user whose settings are
  // temporarily out of reach would be welcomed again.
  settings.unreadable = true;
  ScriptedPrompts prompts;
  ShowWelcome(settings, prompts);
  EXPECT_TRUE(prompts.messages.empty());
}

TEST(WelcomeText, LinesJoinedByCrLfWithOneEmptyLineAfterTheFirst) {
  EXPECT_EQ(WelcomeText(),
            "Welcome to the Tessaly!\r\n"
            "\r\n"
            "Please note that you can get help on the Tessaly using\r\n"
            "the F1 key. There is a substantial amount of information\r\n"
            "there specifically designed to help beginners. All you need\r\n"
            "is a little patience. (Nature took 3.7 billion years to come\r\n"
            "up with us, after all!) Enjoy!");
}

}  // namespace
}  // namespace tessaly
