// The game link over a scripted transport: the conversation and its
// messages, egg laying and removing a creature, the Scriptorium's link
// commands.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Cp1252.h"
#include "app/FileIO.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/Genome.h"
#include "genome/GenomeFile.h"
#include "link/EggLaying.h"
#include "link/GameLink.h"
#include "link/LinkTexts.h"
#include "link/Scriptorium.h"
#include "names/ScriptList.h"
#include "settings/InstallRegistry.h"
#include "settings/RegistryAccess.h"
#include "settings/SettingsStore.h"
#include "support/ScratchFiles.h"
#include "support/ScriptedPrompts.h"
#include "support/ScriptedTransport.h"
#include "support/TransportContract.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScratchDirectory;
using testing::ScriptedPrompts;
using testing::ScriptedTransport;
using testing::WriteBytes;

// The scripted transport records each operation as one line of text. These are the lines for
// opening and closing a conversation, and the tests compare them exactly.
const std::string Initiate = "initiate Vivarium TESSALY.EXE";
const std::string Terminate = "terminate";

// A store without contents: Read hands back the caller's default, and Write drops the value and
// returns a default IoError.
class NoSettings : public SettingsStore {
 public:
  std::string Read(const std::string&, const std::string&, const std::string&, const std::string& d) override {
    return d;
  }
  IoError Write(const std::string&, const std::string&, const std::string&, const std::string&) override { return {}; }
};

// Answers a single key and value, the Genetics Directory, and gives nullopt for the rest. An unset
// genetics member therefore looks like a system without Kindlewood's entry, and a lookup under a
// wrong key fails in the same way.
class OneDirectoryRegistry : public InstallRegistry {
 public:
  std::optional<std::string> genetics;
  std::optional<std::string> QueryValue(const std::string& keyPath, const std::string& valueName) override {
    if (keyPath != "Software\\Quorrel\\Kindlewood\\1.0" || valueName != "Genetics Directory") return std::nullopt;
    return genetics;
  }
};

// Each gene goes in at the index equal to the number already present, so a genome that starts
// empty ends with exactly the given number of genes, in slots 0 upwards.
void FillWithGenes(Genome& genome, int genes) {
  for (int i = 0; i < genes; ++i) genome.InsertGene(i, GeneTypeRegistry::MakeGene(2, 0));
}

// The link is built from the transport and the prompts, so both must stay declared before it. The
// status callback is set in the constructor's body, when the statuses vector already exists.
class LinkTest : public ::testing::Test {
 protected:
  LinkTest() {
    link.onStatus = [this](const std::string& text) { statuses.push_back(text); };
  }
  ScriptedTransport transport;
  ScriptedPrompts prompts;
  GameLink link{transport, prompts};
  std::vector<std::string> statuses;
};

// --- The conversation ---

TEST(GameLinkTopic, IsTheProgramNameInUpperCaseWithExe) {
  // The topic drops the folders, with either kind of separator, turns to upper case and gains .EXE
  // only where it is lacking: "tessaly" and "C:\Programs\Tessaly.exe" give the same name.
  EXPECT_EQ(GameLink::TopicFor("tessaly"), "TESSALY.EXE");
  EXPECT_EQ(GameLink::TopicFor("C:\\Programs\\Tessaly.exe"), "TESSALY.EXE");
  EXPECT_EQ(GameLink::TopicFor("/usr/bin/tessaly"), "TESSALY.EXE");
  EXPECT_EQ(GameLink::EditorTopic(), "TESSALY.EXE");
}

TEST_F(LinkTest, OpenAsksForVivariumAndTheTopicAndSaysLinkEstablished) {
  ASSERT_TRUE(link.OpenGameLink());
  EXPECT_TRUE(link.IsOpen());
  EXPECT_EQ(transport.calls, std::vector<std::string>{Initiate});
  EXPECT_EQ(statuses, std::vector<std::string>{"Link established"});
  EXPECT_TRUE(prompts.messages.empty());
  link.CloseGameLink();
  EXPECT_FALSE(link.IsOpen());
  EXPECT_EQ(transport.calls.back(), Terminate);
}

TEST_F(LinkTest, NoServerIsCannotContactOnceAndDisconnected) {
  // Script fixes the answer to the operation named in its first argument. Operations that are not
  // scripted succeed, as the tests without any script show.
  transport.Script("initiate", ScriptedTransport::NoServer());
  EXPECT_FALSE(link.OpenGameLink());
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "Cannot contact Kindlewood application");
  // ASSERT on the count comes first, because the next lines index the first message.
  EXPECT_EQ(prompts.messages[0].code, MessageCode::Stop);
  EXPECT_EQ(statuses, std::vector<std::string>{"Disconnected"});
  EXPECT_FALSE(link.IsOpen());
}

// The hint is set off from the fixed message by one blank line, made of two CR LF pairs. Without a
// hint the message ends with its own text, as the test above expects.
TEST_F(LinkTest, ATransportsHintFollowsTheMessage) {
  transport.Script("initiate", ScriptedTransport::NoServer("No Wine server is running in /p."));
  EXPECT_FALSE(link.OpenGameLink());
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, "Cannot contact Kindlewood application\r\n\r\nNo Wine server is running in /p.");
}

// Only a missing server gets the "Cannot contact" text. Another failure to initiate is shown with
// its number and description, but ends in the same "Disconnected" status.
TEST_F(LinkTest, OtherInitiateFailureIsARunError) {
  transport.Script("initiate", ScriptedTransport::Failed(16388, "An internal error has occurred in the DDEML"));
  EXPECT_FALSE(link.OpenGameLink());
  EXPECT_EQ(prompts.Texts(), std::vector<std::string>{UserPrompts::RunErrorText(
                                 16388, "An internal error has occurred in the DDEML",
                                 "Error making DDE link with Kindlewood")});
  EXPECT_EQ(statuses, std::vector<std::string>{"Disconnected"});
}

TEST_F(LinkTest, OpeningForgetsTheLastResult) {
  ASSERT_TRUE(link.OpenGameLink());
  // With no answer scripted, a request gives back the text last poked, which is why the result is
  // "a".
  link.SendMacro("a");
  link.ReadMacroResult();
  EXPECT_EQ(link.LastMacroResult(), "a");
  link.CloseGameLink();
  ASSERT_TRUE(link.OpenGameLink());
  // A result left from the earlier conversation could be taken for the answer to a macro not yet
  // sent, so opening must clear it.
  EXPECT_EQ(link.LastMacroResult(), "");
}

TEST_F(LinkTest, ARefusedExecuteIsErrorInjectingMacro) {
  transport.Script("execute", ScriptedTransport::Failed(16394, "A transaction has failed"));
  ASSERT_TRUE(link.OpenGameLink());
  EXPECT_FALSE(link.ExecuteMacro("inst,endm"));
  EXPECT_EQ(prompts.Texts(), std::vector<std::string>{UserPrompts::RunErrorText(16394, "A transaction has failed",
                                                                                "Error injecting macro")});
}

// RunMacro holds a whole conversation of its own: it opens the link, pokes the macro to the item
// Macro, requests that same item for the answer, and closes. The caller must not open the link
// first.
TEST_F(LinkTest, RunMacroPokesReadsAndCloses) {
  transport.Script("request", ScriptedTransport::Answer("Norn 3"));
  EXPECT_EQ(link.RunMacro("dde: getb cnam"), "Norn 3");
  EXPECT_EQ(transport.calls,
            (std::vector<std::string>{Initiate, "poke Macro dde: getb cnam", "request Macro", Terminate}));
  EXPECT_TRUE(prompts.messages.empty());
}

// One way for RunMacro to fail after the link is open. The calls member lists the complete
// conversation expected, including the closing terminate.
struct RunMacroFault {
  const char* name;
  const char* failing;  // the step that fails
  std::vector<std::string> calls;
};

class RunMacroFaults : public LinkTest, public ::testing::WithParamInterface<RunMacroFault> {};

TEST_P(RunMacroFaults, GiveTheFaultTextAndStillClose) {
  transport.Script(GetParam().failing, ScriptedTransport::Failed(16393, "A request timed out"));
  // The fault comes back as the returned text and not as a message, so a caller that stores the
  // result stores the fault in its place.
  EXPECT_EQ(link.RunMacro("m"), "Fault: 16393 (A request timed out)");
  EXPECT_EQ(transport.calls, GetParam().calls);
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_FALSE(link.IsOpen());
}

// A failed poke leaves out the request, since there is no answer to fetch, while a failed request
// has both calls. The last argument turns the name member into the test's name, so it may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Steps, RunMacroFaults,
    ::testing::Values(RunMacroFault{"poke", "poke", {Initiate, "poke Macro m", Terminate}},
                      RunMacroFault{"request", "request", {Initiate, "poke Macro m", "request Macro", Terminate}}),
    [](const ::testing::TestParamInfo<RunMacroFault>& fault) { return std::string(fault.param.name); });

// Here the user does see a message, because opening the link reports its own failure. The returned
// text is a fault without a number.
TEST_F(LinkTest, RunMacroWithoutKindlewoodIsTheInitialisingFault) {
  transport.Script("initiate", ScriptedTransport::NoServer());
  EXPECT_EQ(link.RunMacro("m"), "Fault: Error initialising DDE link");
  EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"Cannot contact Kindlewood application"});
  EXPECT_EQ(transport.calls.front(), Initiate);
  // Nothing may be poked once opening has failed. The list is searched rather than compared whole,
  // since the link also cleans up the transport after a failed initiate.
  EXPECT_EQ(std::count(transport.calls.begin(), transport.calls.end(), "poke Macro m"), 0);
}

// --- Egg laying ---

class EggTest : public LinkTest {
 protected:
  // Twenty genes are the fewest that may be laid, so the fixture's genome just passes the check.
  EggTest() {
    fs::create_directories(genetics);
    installs.genetics = PathText(genetics);
    FillWithGenes(genome, 20);
  }
  ScratchDirectory scratch;
  // Initialised from scratch, so it must stay declared after it.
  fs::path genetics = scratch.path() / "Genetics";
  NoSettings settings;
  OneDirectoryRegistry installs;
  RegistryAccess registry{settings, installs};
  // Built from the link and prompts of the base fixture and from the registry above, which in turn
  // needs settings and installs. The order of these members matters.
  EggLaying eggs{link, registry, prompts};
  Genome genome;
};

TEST(EggMacro, IsByteForByteTheFirstEggOfARun) {
  // A default request has "0" where a second parent's token would stand, and ends with the given x
  // position of 2472.
  EXPECT_EQ(EggLaying::EggMacro({}, 2472),
            "inst,sys: wtop,sys: cmra 2223 724,new: simp eggs 8 8 90 0,setv clas 33882624,setv attr 67,"
            "anim [0123],new: gene tokn mirl 0 obv0,setv obv1 0,tick 2400,mvto 2472 870,endm");
  // With a second parent the macro names its moniker as a token. The first member, 2, appears as
  // obv1, and the second, 5, appears as 40 where the default request has 8.
  EggRequest twoParents{2, 5, false, "EVE_"};
  EXPECT_EQ(EggLaying::EggMacro(twoParents, 2408),
            "inst,sys: wtop,sys: cmra 2223 724,new: simp eggs 8 40 90 0,setv clas 33882624,setv attr 67,"
            "anim [0123],new: gene tokn mirl tokn EVE_ obv0,setv obv1 2,tick 2400,mvto 2408 870,endm");
}

// The positions lie 64 apart and repeat after six eggs: 2472 up to 2728, then 2408, then 2472
// again. An egg's x is 2408 plus the advanced EggPosition, so the first egg gives 2408 + 64.
TEST_F(EggTest, EggsGoRoundSixPositions) {
  std::vector<std::string> positions;
  for (int i = 0; i < 7; ++i) {
    ASSERT_TRUE(eggs.LayEgg(genome, {}));
    // Each egg ends with a terminate, so its execute is the last call but one, however many eggs
    // came before.
    const std::string& macro = transport.calls[transport.calls.size() - 2];
    // Skips the five characters of "mvto " and takes the four digits of the x position.
    positions.push_back(macro.substr(macro.find("mvto ") + 5, 4));
  }
  EXPECT_EQ(positions, (std::vector<std::string>{"2472", "2536", "2600", "2664", "2728", "2408", "2472"}));
}

TEST_F(EggTest, WritesMirlGenWithTheSavedBytesThenSendsOneExecute) {
  // If the file were not cut to its new length, the rest of these 30000 bytes would make the
  // comparison below fail.
  WriteBytes(genetics / "mirl.gen", Bytes(30000, 0x55));  // replaced, not appended to
  ASSERT_TRUE(eggs.LayEgg(genome, {}));
  const fs::path saved = scratch.path() / "saved.gen";
  // The expected bytes come from the ordinary genome writer, so the file for the egg must be the
  // same as a saved genome.
  ASSERT_TRUE(GenomeFile::Write(PathText(saved), genome).written);
  EXPECT_EQ(ReadBytes(genetics / "mirl.gen"), ReadBytes(saved));
  ASSERT_EQ(transport.calls.size(), 3u);
  EXPECT_EQ(transport.calls[0], Initiate);
  EXPECT_EQ(transport.calls[1], "execute " + EggLaying::EggMacro({}, 2472));
  EXPECT_EQ(transport.calls[2], Terminate);
  // The count in the last status is one below the 20 genes in the genome, and the text is compared
  // exactly.
  EXPECT_EQ(statuses, (std::vector<std::string>{"Link established", "Connection confirmed",
                                                "Operation Complete (19 genes injected)"}));
  EXPECT_TRUE(prompts.messages.empty());
}

// Where file names differ by case, writing mirl.gen alone would leave two files side by side. The
// listing must show one entry, under the lower-case name.
TEST_F(EggTest, AnOldMirlGenInAnotherCaseIsReplaced) {
  WriteBytes(genetics / "MIRL.GEN", Bytes(10, 1));
  ASSERT_TRUE(eggs.LayEgg(genome, {}));
  EXPECT_EQ(testing::DirectoryEntries(genetics), std::vector<std::string>{"mirl.gen"});
}

// One gene below the limit. The check comes before the file is written and before the link is
// opened, so a refusal leaves no trace but the message.
TEST_F(EggTest, NineteenGenesAreTooFew) {
  Genome small;
  FillWithGenes(small, 19);
  EXPECT_FALSE(eggs.LayEgg(small, {}));
  EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"Not enough genes for viable life form, \r\n20 genes required"});
  EXPECT_TRUE(transport.calls.empty());
  EXPECT_FALSE(fs::exists(genetics / "mirl.gen"));
}

TEST_F(EggTest, WithoutTheRegistryEntryNothingHappens) {
  // The registry now answers nullopt, so LayEgg has no directory to write to and must stop before
  // it contacts the game.
  installs.genetics.reset();
  EXPECT_FALSE(eggs.LayEgg(genome, {}));
  EXPECT_EQ(prompts.Texts(), std::vector<std::string>{
                                 "Error reading registry key -- ensure Kindlewood\r\nis installed on this system."});
  EXPECT_TRUE(transport.calls.empty());
}

TEST_F(EggTest, AMissingSecondParentStopsBeforeAnythingIsWritten) {
  // The genetics directory is empty, so no file belongs to ADAM. The position must stay at 0 as
  // well, so that a refused request does not use up a place.
  EXPECT_FALSE(eggs.LayEgg(genome, {0, 1, false, "ADAM"}));
  EXPECT_EQ(prompts.Texts(), std::vector<std::string>{
                                 "Splendra for parent with moniker [ADAM] \r\ndoes not exist. Cannot continue."});
  EXPECT_TRUE(transport.calls.empty());
  EXPECT_FALSE(fs::exists(genetics / "mirl.gen"));
  EXPECT_EQ(eggs.EggPosition, 0);
}

TEST_F(EggTest, AMonikerWithAFolderSeparatorNamesNoParent) {
  // Genomes a separator would reach on one system or the other.
  fs::create_directories(genetics / "sub");
  WriteBytes(genetics / "sub" / "ADAM.gen", Bytes(20001, 0));
  WriteBytes(scratch.path() / "ADAM.gen", Bytes(20001, 0));
  // Both separators are tried on each system, since the files above can be reached by one or the
  // other. The answer must be the same as for a parent that does not exist.
  for (const std::string moniker : {"sub/ADAM", "sub\\ADAM", "../ADAM", "..\\ADAM"}) {
    // Cleared on each round, so that the comparison sees only the message for this moniker.
    prompts.messages.clear();
    EXPECT_FALSE(eggs.LayEgg(genome, {0, 1, false, moniker})) << moniker;
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"Splendra for parent with moniker [" + moniker +
                                                        "] \r\ndoes not exist. Cannot continue."});
  }
  EXPECT_TRUE(transport.calls.empty());
  EXPECT_FALSE(fs::exists(genetics / "mirl.gen"));
}

TEST_F(EggTest, ASecondParentPresentIsNamedInTheMacro) {
  WriteBytes(genetics / "adam.gen", Bytes(20001, 0));  // found ignoring case
  ASSERT_TRUE(eggs.LayEgg(genome, {1, 1, false, "ADAM"}));
  // The macro carries the moniker as the request spells it, in upper case, not as the file on disk
  // does. Index 1 is the execute, between initiate and terminate.
  EXPECT_NE(transport.calls[1].find("new: gene tokn mirl tokn ADAM obv0,setv obv1 1,"), std::string::npos);
}

// No file exists for NONE, so the egg would be refused if the moniker were looked up. The third
// member of the request, set to true, turns that check off and keeps the moniker out of the macro.
TEST_F(EggTest, AVirginBirthNeitherTestsNorUsesTheMoniker) {
  ASSERT_TRUE(eggs.LayEgg(genome, {0, 1, true, "NONE"}));
  EXPECT_EQ(transport.calls[1].find("NONE"), std::string::npos);
}

TEST_F(EggTest, ANonAsciiDirectoryIsFoundByItsCharacters) {
  // The directory is made from UTF-8, where the accented letter is two bytes, C3 A9, while the
  // registry value below has it as the single byte E9. A hex escape runs on over following hex
  // digits; here the letters n and t end it.
  const fs::path accented = scratch.path() / PathFromText("Kindlewood G\xC3\xA9n\xC3\xA9tique");
  fs::create_directories(accented);
  installs.genetics = PathText(scratch.path()) + "/Kindlewood G\xE9n\xE9tique";  // Windows-1252, as the registry holds it
  ASSERT_TRUE(eggs.LayEgg(genome, {})) << (prompts.messages.empty() ? "" : prompts.messages[0].text);
  EXPECT_TRUE(fs::exists(accented / "mirl.gen"));
}

// The genome file is written first and the link opened second, with the position moved on only
// after that. A failed open therefore leaves a new mirl.gen but the old position.
TEST_F(EggTest, AFailedOpenLeavesThePositionAndSendsNothing) {
  transport.Script("initiate", ScriptedTransport::NoServer());
  EXPECT_FALSE(eggs.LayEgg(genome, {}));
  EXPECT_EQ(eggs.EggPosition, 0);
  EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"Cannot contact Kindlewood application"});
  EXPECT_TRUE(fs::exists(genetics / "mirl.gen"));  // written before the link is tried
  EXPECT_EQ(statuses, std::vector<std::string>{"Disconnected"});
}

// The refusal comes after the link is open and the position has moved on, so EggPosition is 64
// although no egg was laid. The next egg will go to the following place.
TEST_F(EggTest, ARefusedEggStillUsesItsPositionAndCloses) {
  transport.Script("execute", ScriptedTransport::Failed(16394, "A transaction has failed"));
  EXPECT_FALSE(eggs.LayEgg(genome, {}));
  EXPECT_EQ(eggs.EggPosition, 64);
  EXPECT_EQ(transport.calls.back(), Terminate);
  EXPECT_EQ(statuses.back(), "Error during macro operation");
  EXPECT_EQ(prompts.Texts(), std::vector<std::string>{UserPrompts::RunErrorText(16394, "A transaction has failed",
                                                                                "Error injecting macro")});
}

TEST_F(EggTest, AnUnwritableGeneticsDirectoryIsReportedBeforeTheLink) {
  // The parent folder does not exist either, so creating mirl.gen there fails.
  installs.genetics = PathText(scratch.path() / "missing" / "Genetics");
  EXPECT_FALSE(eggs.LayEgg(genome, {}));
  ASSERT_EQ(prompts.messages.size(), 1u);
  // A search from the back limited to index 0 tests for a prefix. What follows the prefix is left
  // unchecked.
  EXPECT_EQ(prompts.messages[0].text.rfind("Error saving temporary genome 'mirl.gen'", 0), 0u);
  EXPECT_TRUE(transport.calls.empty());
}

// No genetics directory is registered here, which shows that removing a creature needs neither the
// registry entry nor a genome file.
TEST_F(LinkTest, RemoveSelectedCreatureSendsTheKillMacro) {
  NoSettings settings;
  OneDirectoryRegistry installs;
  RegistryAccess registry{settings, installs};
  EggLaying eggs{link, registry, prompts};
  EXPECT_TRUE(eggs.RemoveSelectedCreature());
  EXPECT_EQ(transport.calls,
            (std::vector<std::string>{Initiate, "execute inst,targ trel,kill targ,endm", Terminate}));
  EXPECT_EQ(statuses, (std::vector<std::string>{"Link established", "Connection confirmed", "Operation Complete"}));

  // The same objects go on to a refused command. The statuses are cleared but the calls pile up,
  // so only the last entry of each is compared.
  transport.Script("execute", ScriptedTransport::Failed(16394, "A transaction has failed"));
  statuses.clear();
  EXPECT_FALSE(eggs.RemoveSelectedCreature());
  EXPECT_EQ(statuses.back(), "Error during macro operation");
  EXPECT_EQ(transport.calls.back(), Terminate);
}

// --- Scriptorium ---

TEST_F(LinkTest, OneShotShowsKindlewoodsAnswer) {
  Scriptorium scriptorium(link, prompts);
  transport.Script("request", ScriptedTransport::Answer("42"));
  EXPECT_TRUE(scriptorium.InjectOneShot("dde: putv age"));
  EXPECT_EQ(transport.calls,
            (std::vector<std::string>{Initiate, "poke Macro dde: putv age", "request Macro", Terminate}));
  // The message quotes both the command and the answer, so the user can match them.
  EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"Results of 'dde: putv age' were '42'"});
  EXPECT_EQ(statuses.back(), "Operation complete");
}

// An empty command is not filtered out. The recorded line keeps the space after the item name,
// with nothing behind it.
TEST_F(LinkTest, AnEmptyOneShotIsStillSent) {
  Scriptorium scriptorium(link, prompts);
  EXPECT_TRUE(scriptorium.InjectOneShot(""));
  EXPECT_EQ(transport.calls, (std::vector<std::string>{Initiate, "poke Macro ", "request Macro", Terminate}));
}

// Unlike RunMacro, a one-shot goes on to the request after a failed poke. Only the poke's error is
// shown, and no result.
TEST_F(LinkTest, AFailedPokeIsStillFollowedByTheRequestAndReported) {
  Scriptorium scriptorium(link, prompts);
  transport.Script("poke", ScriptedTransport::Failed(16395, "A poke timed out"));
  EXPECT_FALSE(scriptorium.InjectOneShot("x"));
  EXPECT_EQ(transport.calls, (std::vector<std::string>{Initiate, "poke Macro x", "request Macro", Terminate}));
  EXPECT_EQ(prompts.Texts(), std::vector<std::string>{
                                 UserPrompts::RunErrorText(16395, "A poke timed out", "Error sending DDE command")});
  EXPECT_EQ(statuses.back(), "Error during macro operation");
}

// The count is exact: an initiate and one cleaning call, with no poke or request between them.
TEST_F(LinkTest, OneShotWithoutKindlewoodStopsAfterTheMessage) {
  Scriptorium scriptorium(link, prompts);
  transport.Script("initiate", ScriptedTransport::NoServer());
  EXPECT_FALSE(scriptorium.InjectOneShot("x"));
  EXPECT_EQ(transport.calls.size(), 2u);  // the initiate, and the transport left clean
  EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"Cannot contact Kindlewood application"});
}

class StoredMacroTest : public LinkTest {
 protected:
  // Two slots share one name on purpose, with different macros, so the tests can tell which of
  // them was run and which received the result.
  StoredMacroTest() {
    scripts.Names[2] = "Name";
    scripts.Macros[2] = "dde: getb cnam";
    scripts.Names[5] = "Name";
    scripts.Macros[5] = "second";
  }
  ScriptList scripts;
  Scriptorium scriptorium{link, prompts};
};

TEST_F(StoredMacroTest, TheResultGoesToTheFirstSlotOfThatName) {
  transport.Script("request", ScriptedTransport::Answer("Alba"));
  // The slot is found by name, and the search ends at the first match: slot 2 gives the macro and
  // takes the answer, while slot 5 stays empty.
  EXPECT_TRUE(scriptorium.RunSelected(scripts, std::string("Name")));
  EXPECT_EQ(scripts.Results[2], "Alba");
  EXPECT_EQ(scripts.Results[5], "");
  EXPECT_EQ(transport.calls[1], "poke Macro dde: getb cnam");
  // Storing a result does not mark the list as changed.
  EXPECT_FALSE(scripts.ScriptListChanged);
  EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(StoredMacroTest, WithoutKindlewoodTheResultIsTheFault) {
  transport.Script("initiate", ScriptedTransport::NoServer());
  // RunSelected returns true even though the link failed, because the slot was found and its
  // result filled, here with the fault text.
  EXPECT_TRUE(scriptorium.RunSelected(scripts, std::string("Name")));
  EXPECT_EQ(scripts.Results[2], "Fault: Error initialising DDE link");
  EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"Cannot contact Kindlewood application"});
}

// Both refusals come before the link is touched: without a selection, or without a slot of that
// name, there is no macro to send.
TEST_F(StoredMacroTest, NothingSelectedOrAnUnknownName) {
  EXPECT_FALSE(scriptorium.RunSelected(scripts, std::nullopt));
  EXPECT_FALSE(scriptorium.RunSelected(scripts, std::string("Gone")));
  EXPECT_EQ(prompts.Texts(), (std::vector<std::string>{"Nothing selected", "Error locating item 'Gone' for update"}));
  EXPECT_EQ(prompts.messages[0].code, MessageCode::Exclamation);
  EXPECT_TRUE(transport.calls.empty());
}

// --- The transport's promises, as the real transports keep them ---

TEST(ScriptedTransportContract, KeepsTheConversationContract) {
  ScriptedTransport transport;
  testing::ExpectTheConversationContract(transport, "TESSALY.EXE");
}

TEST(ScriptedTransportContract, KeepsTheNoServerContract) {
  ScriptedTransport transport;
  transport.Script("initiate", ScriptedTransport::NoServer());
  testing::ExpectTheNoServerContract(transport, "TESSALY.EXE");
}

// --- A command the user cancelled ---

struct CancelledAt {
  const char* step;       // the operation that comes back Cancelled
  const char* command;    // "egg", "remove", "one-shot" or "stored"
};

// Derives from the stored-macro fixture to have its filled script list and its Scriptorium for the
// last two commands. The egg commands build their own helpers in the test.
class CancelledCommand : public StoredMacroTest, public ::testing::WithParamInterface<CancelledAt> {};

TEST_P(CancelledCommand, ShowsNoMessageSaysCancelledAndCloses) {
  // Held as a std::string so that the comparisons below compare text and not pointers.
  const std::string command = GetParam().command;
  transport.Script(GetParam().step, LinkResult::Cancellation());
  NoSettings settings;
  OneDirectoryRegistry installs;
  RegistryAccess registry{settings, installs};
  EggLaying eggs{link, registry, prompts};
  if (command == "egg") {
    // SendEgg starts at the link and is given the gene count directly, so neither a genome nor a
    // registered directory is needed.
    EXPECT_FALSE(eggs.SendEgg({}, 20));
  } else if (command == "remove") {
    EXPECT_FALSE(eggs.RemoveSelectedCreature());
  } else if (command == "one-shot") {
    EXPECT_FALSE(scriptorium.InjectOneShot("x"));
  } else {
    // A stored macro reports success here too, since its slot was filled. The cancellation appears
    // as the result text.
    EXPECT_TRUE(scriptorium.RunSelected(scripts, std::string("Name")));
    EXPECT_EQ(scripts.Results[2], "Fault: Cancelled");
  }
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(statuses.back(), "Cancelled");
  // The terminate must come last even when the initiate itself was cancelled and no conversation
  // began.
  EXPECT_EQ(transport.calls.back(), Terminate);
  EXPECT_FALSE(link.IsOpen());
}

// Each command is paired with steps it takes itself: egg and remove send an execute, while the
// one-shot and stored macros poke and request. A step that the command never reaches would leave
// it uncancelled and fail the test.
INSTANTIATE_TEST_SUITE_P(Steps, CancelledCommand,
                         ::testing::Values(CancelledAt{"initiate", "egg"}, CancelledAt{"execute", "egg"},
                                           CancelledAt{"initiate", "remove"}, CancelledAt{"execute", "remove"},
                                           CancelledAt{"initiate", "one-shot"}, CancelledAt{"poke", "one-shot"},
                                           CancelledAt{"request", "one-shot"}, CancelledAt{"initiate", "stored"},
                                           CancelledAt{"request", "stored"}));

}  // namespace
}  // namespace tessaly
