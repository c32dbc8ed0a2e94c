/*
 * Checks how CaptionStore picks, reads and replaces caption files, with a real CaptionTable,
 * Genome and temporary directories. Tests set up files and genes, call the store, then look at the
 * table, the files on disk and what reached the user through ScriptedPrompts and the status
 * callback. Genome captions sit beside the .gen file as .gno. Species captions sit in the program
 * directory, named by the genus gene in slot zero, and are used when a genome has no file of its
 * own. Later tests cover damaged files, which a save first copies aside.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/FileIO.h"
#include "app/Formatting.h"
#include "captions/CaptionFile.h"
#include "captions/CaptionStore.h"
#include "captions/CaptionTable.h"
#include "genes/biochemistry/clsEmitter.h"
#include "genome/Genome.h"
#include "genome/clsSpecies.h"
#include "support/CaptionFixtures.h"
#include "support/FileSizeLimit.h"
#include "support/ScratchFiles.h"
#include "support/ScriptedPrompts.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::ScriptedPrompts;
using testing::TwoHundredNotes;
using testing::WriteBytes;

// A program directory and a genome directory, both fresh and removed afterwards.
struct CaptionStoreTest : ::testing::Test {
  fs::path root;
  fs::path appDir;
  fs::path genomeDir;
  Genome genome;
  CaptionTable table;
  ScriptedPrompts prompts;
  // The store works on the fixture's own table, genome and prompts, so these must be declared
  // above it: members are initialised in order of declaration.
  CaptionStore store{table, genome, prompts};
  // Texts sent to the status panel. The tests use it to see whether a load fell back to the
  // species file.
  std::vector<std::string> status;

  void SetUp() override {
    std::random_device seed;
    root = fs::temp_directory_path() / ("tessaly_captionstore_" + std::to_string(seed()));
    appDir = root / "program";
    genomeDir = root / "genomes";
    fs::create_directories(appDir);
    fs::create_directories(genomeDir);
    store.appDirectory = appDir;
    store.setStatusPanel2 = [this](const std::string& text) { status.push_back(text); };
  }

  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }

  // The genus number selects the species file: 0 is Trel, 1 Morvath, 2 Skorr and 3 Aulm. The gene
  // has to be the first one added, because the store looks for it in slot zero only.
  void AddGenus(int genus) {
    auto gene = std::make_unique<clsSpecies>();
    gene->GeneType = 2;
    gene->GeneSubType = 1;
    gene->ID = 1;
    gene->Genus = static_cast<std::uint8_t>(genus);
    genome.AddGene(std::move(gene));
  }

  // A species file in the program directory holding one caption.
  void WriteSpeciesFile(const std::string& name, const std::string& caption) {
    CaptionTable species;
    species.SetGeneCaption(2, 1, 1, caption);
    // Written directly, not through the store, so that a test of loading does not depend on
    // saving.
    ASSERT_FALSE(CaptionFile::Write(appDir / name, species));
  }

  std::string GenomePath(const std::string& name) const { return PathText(genomeDir / name); }

  std::vector<std::string> DirectoryNames(const fs::path& dir) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename().string());
    // Directory order is unspecified; sorting lets tests compare whole listings, which also
    // reveals stray files.
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(CaptionStoreTest, GenomeCaptionsSaveBesideTheGenomeAndLoadBack) {
  AddGenus(0);
  table.SetGeneCaption(2, 1, 1, "001 Header Gene");
  table.SetGeneNotes(2, 1, 1, "{\\rtf1 some notes}");
  table.SetGeneCaption(0, 0, 4, "Lobe");
  EXPECT_TRUE(store.SaveGenomeCaptions(GenomePath("creature.gen")));
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(DirectoryNames(genomeDir), std::vector<std::string>{"creature.gno"});
  EXPECT_TRUE(DirectoryNames(appDir).empty());

  table.Clear();
  store.LoadGenomeCaptions(GenomePath("creature.gen"));
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_TRUE(status.empty());
  EXPECT_EQ(table.Count(), 2);
  EXPECT_EQ(table.GetGeneCaption(2, 1, 1), "001 Header Gene");
  EXPECT_EQ(table.GetGeneNotes(2, 1, 1), "{\\rtf1 some notes}");
  EXPECT_EQ(table.GetGeneCaption(0, 0, 4), "Lobe");
}

TEST_F(CaptionStoreTest, MissingGenomeCaptionFileFallsBackToTheSpeciesFile) {
  AddGenus(1);
  WriteSpeciesFile("Morvath.GNO", "Morvath default");
  store.LoadGenomeCaptions(GenomePath("nocaptions.gen"));
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(status, std::vector<std::string>{"(No unique: Using default 'Morvath.GNO')"});
  EXPECT_EQ(table.GetGeneCaption(2, 1, 1), "Morvath default");
}

TEST_F(CaptionStoreTest, SpeciesFilesAreFoundIgnoringCaseAndReplacedInPlace) {
  AddGenus(2);
  WriteSpeciesFile("skorr.gno", "lower-case file");
  store.LoadSpeciesCaptions();
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(table.GetGeneCaption(2, 1, 1), "lower-case file");

  table.SetGeneCaption(2, 1, 1, "changed");
  // Genus 2 would be spelled Skorr.GNO, but the existing file is found by ignoring case and its
  // name is kept.
  store.SaveSpeciesCaptions();
  EXPECT_EQ(DirectoryNames(appDir), std::vector<std::string>{"skorr.gno"});  // no second file "Skorr.GNO"
  CaptionTable back;
  ASSERT_FALSE(CaptionFile::Read(appDir / "skorr.gno", back));
  EXPECT_EQ(back.GetGeneCaption(2, 1, 1), "changed");
}

TEST_F(CaptionStoreTest, NewSpeciesFileIsCreatedWithItsOwnSpelling) {
  for (int genus = 0; genus < 4; ++genus) {
    // Without this the genes would pile up and the first genus, Trel, would stay in slot zero for
    // all four rounds.
    genome.Clear();
    AddGenus(genus);
    store.SaveSpeciesCaptions();
  }
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(DirectoryNames(appDir), (std::vector<std::string>{"Aulm.GNO", "Morvath.GNO", "Skorr.GNO", "Trel.GNO"}));
  EXPECT_EQ(fs::file_size(appDir / "Trel.GNO"), 5014u);
}

TEST_F(CaptionStoreTest, MissingSpeciesFileIsAReadErrorAndLeavesTheTableAsItWas) {
  AddGenus(1);
  // Neither lonely.gno nor Morvath.GNO exists. The missing genome file is no error in itself; only
  // the missing fall-back is reported, hence one message.
  store.LoadGenomeCaptions(GenomePath("lonely.gen"));
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].code, MessageCode::Stop);
  // rfind with position 0 matches at the very start only, so this is a prefix check; the rest of
  // the text depends on the system.
  EXPECT_EQ(prompts.messages[0].text.rfind("Error reading caption file 'Morvath.GNO'\n\rDescription: Error ID ", 0), 0u)
      << prompts.messages[0].text;
  EXPECT_EQ(table.Count(), 0);
  EXPECT_EQ(table.GetGeneCaption(2, 1, 1), CaptionTable::NoCaption);
}

TEST_F(CaptionStoreTest, DamagedGenomeCaptionFileIsReportedWithItsPath) {
  AddGenus(0);
  { std::ofstream(genomeDir / "broken.gno", std::ios::binary) << "\x02\x00\x01"; }
  // The file is shorter than the 4-byte header, so the read fails and the message names the full
  // path, not just the file name as for species files.
  store.LoadGenomeCaptions(GenomePath("broken.gen"));
  ASSERT_EQ(prompts.messages.size(), 1u);
  const std::string leading = "Error reading caption file '" + GenomePath("broken.gno") + "'\n\r";
  EXPECT_EQ(prompts.messages[0].text.rfind(leading, 0), 0u) << prompts.messages[0].text;
  EXPECT_TRUE(status.empty());  // the file exists, so no fall-back
}

TEST_F(CaptionStoreTest, SomethingElseInPlaceOfTheGenomeCaptionFileIsReportedNotReplaced) {
  AddGenus(1);
  WriteSpeciesFile("Morvath.GNO", "would be the fall-back");
  struct Case {
    const char* genome;
    const char* gno;
    const char* description;
  };
  std::vector<Case> cases = {{"folder.gen", "folder.gno", "Is a directory, not a file"}};
  fs::create_directory(genomeDir / "folder.gno");
#ifndef _WIN32
  // A link that points to itself cannot be resolved. That is an error other than "not found", so
  // it must be reported and must not lead to the fall-back. Its description differs between
  // systems, so none is compared.
  fs::create_symlink("looped.gno", genomeDir / "looped.gno");
  cases.push_back({"looped.gen", "looped.gno", nullptr});
#endif
  for (const Case& c : cases) {
    SCOPED_TRACE(c.genome);
    prompts.messages.clear();
    store.LoadGenomeCaptions(GenomePath(c.genome));
    ASSERT_EQ(prompts.messages.size(), 1u);
    const std::string& text = prompts.messages[0].text;
    EXPECT_EQ(text.rfind("Error reading caption file '" + GenomePath(c.gno) + "'\n\r", 0), 0u) << text;
    if (c.description != nullptr) {
      EXPECT_NE(text.find(c.description), std::string::npos) << text;
    }
    EXPECT_TRUE(status.empty());
    EXPECT_EQ(table.GetGeneCaption(2, 1, 1), CaptionTable::NoCaption);
  }
}

TEST_F(CaptionStoreTest, GenomePathMustEndInLowerCaseDotGen) {
  AddGenus(1);
  WriteSpeciesFile("Morvath.GNO", "would be the fall-back");
  // Only the exact ending .gen counts: another case, another extension, no extension and a blank
  // after it are all refused, with no fall-back and no file written.
  for (const std::string name : {"upper.GEN", "mixed.Gen", "other.gno", "nodot", "trailing.gen "}) {
    SCOPED_TRACE(name);
    prompts.messages.clear();
    table.Clear();
    store.LoadGenomeCaptions(GenomePath(name));
    ASSERT_EQ(prompts.Texts(), std::vector<std::string>{"Can't load unique caption file: bad genome filename"});
    EXPECT_EQ(prompts.messages[0].code, MessageCode::Stop);
    EXPECT_EQ(table.Count(), 0);  // no fall-back to the species file

    table.SetGeneCaption(2, 1, 1, "not saved");
    EXPECT_FALSE(store.SaveGenomeCaptions(GenomePath(name)));
    EXPECT_EQ(prompts.messages.back().text, "Can't save unique caption file: bad genome filename");
  }
  EXPECT_TRUE(status.empty());
  EXPECT_TRUE(DirectoryNames(genomeDir).empty());
}

TEST_F(CaptionStoreTest, ExistingGenomeCaptionFileInAnotherCaseIsUsed) {
  AddGenus(0);
  CaptionTable onDisk;
  onDisk.SetGeneCaption(1, 1, 1, "upper-case gno");
  // The name made from the genome path would be Creature.gno; the match ignores case, and saving
  // replaces the found file instead of adding a second one.
  ASSERT_FALSE(CaptionFile::Write(genomeDir / "Creature.GNO", onDisk));
  store.LoadGenomeCaptions(GenomePath("Creature.gen"));
  EXPECT_TRUE(status.empty());
  EXPECT_EQ(table.GetGeneCaption(1, 1, 1), "upper-case gno");
  store.SaveGenomeCaptions(GenomePath("Creature.gen"));
  EXPECT_EQ(DirectoryNames(genomeDir), std::vector<std::string>{"Creature.GNO"});
}

TEST_F(CaptionStoreTest, SaveFailureIsReportedWithThePathUnquoted) {
  AddGenus(0);
  const std::string genomePath = PathText(root / "no such directory" / "x.gen");
  EXPECT_FALSE(store.SaveGenomeCaptions(genomePath));
  ASSERT_EQ(prompts.messages.size(), 1u);
  const std::string leading = "Error saving caption file " + PathText(root / "no such directory" / "x.gno") +
                              "\n\rDescription: Error ID ";
  EXPECT_EQ(prompts.messages[0].text.rfind(leading, 0), 0u) << prompts.messages[0].text;
}

TEST_F(CaptionStoreTest, WithoutAGenusGeneInSlotZeroEverySpeciesFileUseFails) {
  // Takes slot zero, so the genus gene added next lands in slot one.
  auto emitter = std::make_unique<clsEmitter>();
  emitter->GeneType = 1;
  emitter->GeneSubType = 1;
  genome.AddGene(std::move(emitter));
  AddGenus(1);  // a genus gene elsewhere does not count
  WriteSpeciesFile("Morvath.GNO", "not for this genome");
  EXPECT_EQ(store.SpeciesCaptionFileName(), "");

  store.LoadSpeciesCaptions();
  store.LoadGenomeCaptions(GenomePath("nocaptions.gen"));
  EXPECT_FALSE(store.SaveSpeciesCaptions());
  const auto texts = prompts.Texts();
  ASSERT_EQ(texts.size(), 3u);
  // No file name to show: the texts name the species file instead.
  const std::string why = "Description: Error ID" + WithLeadingBlank(ENOENT) +
                          " (The genome has no genus gene in its first slot, so it has no species caption file)";
  EXPECT_EQ(texts[0], "Error reading the species caption file\n\r" + why);
  EXPECT_EQ(texts[1], "Error reading the species caption file\n\r" + why);
  EXPECT_EQ(texts[2], "Error saving the species caption file\n\r" + why);
  // Only the genome load posts a status, since it alone falls back; the name in it is empty
  // because no species file could be chosen.
  EXPECT_EQ(status, std::vector<std::string>{"(No unique: Using default '')"});
  EXPECT_EQ(table.Count(), 0);
  EXPECT_EQ(DirectoryNames(appDir), std::vector<std::string>{"Morvath.GNO"});
}

TEST_F(CaptionStoreTest, ADamagedCaptionFileIsKeptBesideItBeforeASaveReplacesIt) {
  struct Case {
    const char* name;
    // Applied to the bytes of a sound file, so each case differs from it by one kind of damage
    // only.
    std::function<void(Bytes&)> damage;
    int entriesLoaded;
  };
  const std::vector<Case> cases = {
      // The count says more entries than the table holds: nothing is loaded.
      {"count 502",
       [](Bytes& b) {
         // 0x01F6 stored low byte first is 502, one more than the table holds.
         b[2] = 0xF6;
         b[3] = 0x01;
       },
       0},
      // Cut inside the entries: those before the cut are loaded.
      {"cut at 4000 bytes", [](Bytes& b) { b.resize(4000); }, 120},
  };
  AddGenus(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the copy left by the case before; otherwise this one would be kept as
    // user.gno.damaged2.
    for (const auto& entry : fs::directory_iterator(genomeDir)) fs::remove(entry.path());
    prompts.messages.clear();
    Bytes damaged = TwoHundredNotes();
    c.damage(damaged);
    WriteBytes(genomeDir / "user.gno", damaged);

    table.Clear();
    store.LoadGenomeCaptions(GenomePath("user.gen"));
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(table.Count(), c.entriesLoaded);

    // Saving to the same name keeps the damaged file whole beside the new one.
    EXPECT_TRUE(store.SaveGenomeCaptions(GenomePath("user.gen")));
    ASSERT_EQ(prompts.messages.size(), 2u);
    // Information and not Stop, because the save itself succeeded.
    EXPECT_EQ(prompts.messages[1].code, MessageCode::Information);
    EXPECT_EQ(prompts.messages[1].text,
              CaptionStore::DamagedKeptText(GenomePath("user.gno"), GenomePath("user.gno.damaged")));
    EXPECT_EQ(ReadBytes(genomeDir / "user.gno.damaged"), damaged);
    CaptionTable saved;
    ASSERT_FALSE(CaptionFile::Read(genomeDir / "user.gno", saved));
    // The new file holds only what could be loaded, none or 120 entries, so the kept copy is the
    // one place where the rest of the bytes survive.
    EXPECT_EQ(saved.Count(), c.entriesLoaded);

    // The file is sound now: the next save needs no copy.
    EXPECT_TRUE(store.SaveGenomeCaptions(GenomePath("user.gen")));
    EXPECT_EQ(prompts.messages.size(), 2u);
    EXPECT_EQ(DirectoryNames(genomeDir), (std::vector<std::string>{"user.gno", "user.gno.damaged"}));
  }
}

TEST_F(CaptionStoreTest, ADamagedSpeciesFileIsKeptToo) {
  AddGenus(3);
  Bytes damaged = TwoHundredNotes();
  // A file one byte short already counts as damaged. Nothing was loaded first, so the save itself
  // must inspect the file it is about to replace.
  damaged.resize(damaged.size() - 1);
  WriteBytes(appDir / "Aulm.GNO", damaged);
  WriteBytes(appDir / "Aulm.GNO.damaged", {1, 2, 3});  // an earlier copy stays as it is
  EXPECT_TRUE(store.SaveSpeciesCaptions());
  // The first copy name is taken, so the next one, with a 2, is used. The species file is shown by
  // name alone and the copy by its path.
  EXPECT_EQ(prompts.Texts(), std::vector<std::string>{CaptionStore::DamagedKeptText(
                                 "Aulm.GNO", PathText(appDir / "Aulm.GNO.damaged2"))});
  EXPECT_EQ(ReadBytes(appDir / "Aulm.GNO.damaged2"), damaged);
  EXPECT_EQ(ReadBytes(appDir / "Aulm.GNO.damaged"), (Bytes{1, 2, 3}));
}

TEST_F(CaptionStoreTest, WithEveryCopyNameTakenTheDamagedFileIsNotReplaced) {
  AddGenus(0);
  Bytes damaged = TwoHundredNotes();
  damaged.resize(damaged.size() - 1);
  WriteBytes(genomeDir / "user.gno", damaged);
  // Copy 1 has no number in its name; from 2 on it is added, as in user.gno.damaged2.
  const auto copyName = [&](int number) {
    return genomeDir / ("user.gno.damaged" + (number == 1 ? std::string() : std::to_string(number)));
  };
  // Each copy holds the low byte of its number, so an overwritten one can be told: number 1000
  // holds 232 (1000 - 3 * 256).
  for (int number = 1; number <= 1000; ++number) WriteBytes(copyName(number), {static_cast<std::uint8_t>(number)});
  table.SetGeneCaption(2, 1, 1, "new");

  EXPECT_FALSE(store.SaveGenomeCaptions(GenomePath("user.gen")));
  ASSERT_EQ(prompts.messages.size(), 1u);
  const std::string& text = prompts.messages[0].text;
  EXPECT_EQ(prompts.messages[0].code, MessageCode::Stop);
  EXPECT_EQ(text.rfind("Error saving caption file " + GenomePath("user.gno") + "\n\r", 0), 0u) << text;
  EXPECT_NE(text.find("The damaged caption file could not be kept beside it: every name for a copy, from "
                      "user.gno.damaged to user.gno.damaged1000, is taken"),
            std::string::npos)
      << text;
  // Replacing the file without a copy would destroy its captions, so the save must fail and leave
  // every byte in place.
  EXPECT_EQ(ReadBytes(genomeDir / "user.gno"), damaged);
  EXPECT_EQ(ReadBytes(copyName(1000)), (Bytes{static_cast<std::uint8_t>(1000 & 0xFF)}));
}

#ifndef _WIN32
TEST_F(CaptionStoreTest, WithoutRoomForTheCopyTheDamagedFileIsNotReplaced) {
  AddGenus(0);
  Bytes damaged = TwoHundredNotes();
  damaged[2] = 0xF6;
  damaged[3] = 0x01;
  WriteBytes(genomeDir / "user.gno", damaged);
  table.SetGeneCaption(2, 1, 1, "new");
  {
    // The copy (13,794 bytes) cannot be written; the new file (5,017) could.
    testing::FileSizeLimit limit(8000);
    // 8000 lies between the two sizes, so a failed save can only come from the copy: the new file
    // is 5014 bytes plus 3 for the caption "new".
    ASSERT_TRUE(limit.active());
    EXPECT_FALSE(store.SaveGenomeCaptions(GenomePath("user.gen")));
  }
  ASSERT_EQ(prompts.messages.size(), 1u);
  const std::string& text = prompts.messages[0].text;
  EXPECT_EQ(text.rfind("Error saving caption file " + GenomePath("user.gno") + "\n\r", 0), 0u) << text;
  EXPECT_NE(text.find("The damaged caption file could not be kept beside it"), std::string::npos) << text;
  EXPECT_EQ(ReadBytes(genomeDir / "user.gno"), damaged);
  // No partly written copy may remain either.
  EXPECT_EQ(DirectoryNames(genomeDir), std::vector<std::string>{"user.gno"});
}
#endif

TEST_F(CaptionStoreTest, MakeSpeciesCaptionFileAsksAndWritesOnlyOnYes) {
  // The genome is still empty, so there is no species to ask about: one notice and no question.
  store.MakeSpeciesCaptionFile();
  EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"No genome/caption file loaded."});
  EXPECT_EQ(prompts.messages[0].code, MessageCode::Information);

  AddGenus(0);
  table.SetGeneCaption(2, 1, 1, "new default");
  // Yes comes last because the file it writes stays; if it came first, the checks after No and
  // Cancel would find Trel.GNO already there.
  for (const int answer : {Answer::No, Answer::Cancel, Answer::Yes}) {
    prompts.messages.clear();
    prompts.answers = {answer};
    store.MakeSpeciesCaptionFile();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text,
              "This will overwrite the default caption file for species 'Trel'.\r\nAre you sure you wish to do this?");
    EXPECT_EQ(prompts.messages[0].code, MessageCode::Ask);
    EXPECT_EQ(fs::exists(appDir / "Trel.GNO"), answer == Answer::Yes);
  }
  CaptionTable back;
  ASSERT_FALSE(CaptionFile::Read(appDir / "Trel.GNO", back));
  EXPECT_EQ(back.GetGeneCaption(2, 1, 1), "new default");
}

}  // namespace
}  // namespace tessaly
