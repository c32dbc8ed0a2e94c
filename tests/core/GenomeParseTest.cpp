/*
 * Drives a genome through its whole cycle: an image of bytes is loaded, parsed into genes held in
 * numbered slots, changed, and serialised into a new image. LoadImage has to come before the
 * parse, which reads from the image at ReadCursor and counts folded bytes in CorrectionCount. A
 * parse ends as Complete at the "gend" marker or as Stopped with one message, and a stopped parse
 * keeps the genes read so far. The sizes used here sit at the limits of the format: 501 genes and
 * an image of 20001 bytes. Messages go to ScriptedPrompts, where the tests read them back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "GeneFixtures.h"
#include "app/UserPrompts.h"
#include "genes/biochemistry/clsInject.h"
#include "genes/biochemistry/clsReceptor.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/Genome.h"
#include "genome/clsSpecies.h"
#include "support/ScriptedPrompts.h"

namespace tessaly {
namespace {

using testing::ByteList;
using testing::Concat;
using testing::kGend;
using testing::Record;
using testing::ScriptedPrompts;

// An initial concentration record: the smallest kind (12 bytes).
ByteList Inject(int chem = 0, int conc = 0) {
  return Record(1, 4, {static_cast<std::uint8_t>(chem), static_cast<std::uint8_t>(conc)});
}

// A half-lives record: the largest kind (266 bytes).
ByteList HalfLives() { return Record(1, 3, ByteList(256, 255)); }

// Repeats whole records, so the result is still a valid run of genes, though without an end
// marker.
ByteList Times(int n, const ByteList& record) {
  ByteList all;
  for (int i = 0; i < n; ++i) all.insert(all.end(), record.begin(), record.end());
  return all;
}

// Opened in binary mode so that no byte is translated as a line end. A sample that cannot be
// opened yields an empty list, not an error, so callers notice it by the size or by the failed
// parse.
std::vector<std::uint8_t> ReadSample() {
  std::ifstream in(std::string(TESSALY_SAMPLES_DIR) + "/sample-creature.gen", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An out-of-range byte b becomes min + b mod (max - min + 1): 9 in 0..6 gives 9 mod 7 = 2, and 5
// in 10..255 gives 10 + 5 = 15. A byte inside the range, limits included, passes through and is
// not counted.
TEST(ReadCheckedByte, FoldsOutOfRangeBytesAndCountsThem) {
  struct Case {
    std::uint8_t byte;
    int min, max;
    int expected;
    int corrections;
  };
  const Case cases[] = {
      {5, 0, 2, 2, 1},     // a GeneType byte of 5 becomes 2
      {9, 0, 6, 2, 1},     // a SwitchOn byte of 9 becomes 2
      {0, 1, 64, 1, 1},    // a Width byte of 0 becomes 1
      {100, 1, 64, 37, 1}, // a Width byte of 100 becomes 37
      {5, 10, 255, 15, 1}, // max below min
      {200, 0, 255, 200, 0},
      {64, 1, 64, 64, 0},
  };
  for (const Case& c : cases) {
    Genome genome;
    // Written straight into the image; a new genome starts with its cursor at 0, so no load is
    // needed.
    genome.GenomeImage[0] = c.byte;
    EXPECT_EQ(genome.ReadCheckedByte(c.min, c.max), c.expected) << int(c.byte);
    EXPECT_EQ(genome.CorrectionCount, c.corrections) << int(c.byte);
    // The cursor moves by one byte whether or not the value was folded.
    EXPECT_EQ(genome.ReadCursor, 1);
  }
}

// The sample fills the whole image, so the comparison covers the bytes behind the end marker as
// well as the 322 records.
TEST(ParseGenome, SampleRoundTripsByteForByte) {
  const auto bytes = ReadSample();
  ASSERT_EQ(bytes.size(), 20001u);
  Genome genome;
  ScriptedPrompts prompts;
  genome.LoadImage(bytes.data(), bytes.size());
  EXPECT_EQ(Parse(genome, prompts), ParseOutcome::Complete);
  EXPECT_TRUE(prompts.messages.empty());
  EXPECT_EQ(genome.GeneCount, 322);
  const GenomeImageResult written = genome.SerialiseGenome();
  ASSERT_TRUE(written.fits);
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), written.image.begin()));
  // SerialisedLength has to agree with the length that writing really produces.
  EXPECT_EQ(genome.SerialisedLength(), written.length);
}

TEST(SerialiseGenome, NewGenomeWritesTheGenusRecordThenGend) {
  Genome genome;
  auto gene = GeneTypeRegistry::MakeGene(2, 1);
  gene->ID = 1;
  genome.AddGene(std::move(gene));
  const GenomeImageResult written = genome.SerialiseGenome();
  ASSERT_TRUE(written.fits);
  const std::uint8_t expected[] = {0x67, 0x65, 0x6E, 0x65, 0x02, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0x45,
                                   0x56, 0x45, 0x5F, 0x41, 0x44, 0x41, 0x4D, 0x67, 0x65, 0x6E, 0x64};
  // Ten header bytes, nine payload bytes and four for "gend".
  EXPECT_EQ(written.length, 23);
  EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), written.image.begin()));
  EXPECT_TRUE(std::all_of(written.image.begin() + 23, written.image.end(), [](auto b) { return b == 0; }));
}

// Both kinds of failure end the parse with a single Stop message, and the genes behind the bad
// spot are not read. Markers are compared byte for byte. An unknown subtype is not folded into
// range as a type byte is, since the subtype decides how many payload bytes follow.
TEST(ParseGenome, StopsAtABadMarkerOrAnUnknownKindKeepingTheGenesBefore) {
  struct Case {
    const char* what;
    ByteList image;
    int genesKept;
    std::string message;
  };
  const Case cases[] = {
      {"four zero bytes", ByteList(8, 0), 0, std::string("Invalid Genome. Expected 'gene', found '") + std::string(4, '\0') + "'"},
      {"markers are case-sensitive", Concat({{'G', 'E', 'N', 'E'}, ByteList(12, 0)}), 0,
       "Invalid Genome. Expected 'gene', found 'GENE'"},
      {"junk after two genes", Concat({Inject(), Inject(), {'j', 'u', 'n', 'k'}}), 2,
       "Invalid Genome. Expected 'gene', found 'junk'"},
      {"no end marker", Concat({Inject(), Inject()}), 2, std::string("Invalid Genome. Expected 'gene', found '") + std::string(4, '\0') + "'"},
      {"type 1, subtype 9", Concat({Inject(), Record(1, 9, ByteList(8, 0)), Inject(), kGend}), 1,
       "Error: trying to create a gene of type 1 and subtype 9 when no such type or subtype is known to me!"},
      {"type 0, subtype 1", Concat({Record(0, 1, {}), kGend}), 0,
       "Error: trying to create a gene of type 0 and subtype 1 when no such type or subtype is known to me!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Genome genome;
    ScriptedPrompts prompts;
    // The image behind the loaded bytes is zero, which is why a missing end marker is reported as
    // four zero characters.
    testing::Load(genome, c.image);
    EXPECT_EQ(Parse(genome, prompts), ParseOutcome::Stopped);
    EXPECT_EQ(genome.GeneCount, c.genesKept);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, c.message);
    // Stop tells this message apart from the Information code used for corrections after a
    // complete parse.
    EXPECT_EQ(prompts.messages[0].code, MessageCode::Stop);
  }
}

// Organ 7 is folded while the first gene is read, but the report about corrections belongs to a
// complete parse, so the user sees only the reason for the stop.
TEST(ParseGenome, AStoppedParseReportsNoCorrections) {
  // The first gene has a folded organ byte; the parse then stops.
  ByteList image = Concat({Record(1, 0, {7, 0, 0, 0, 0, 0, 255, 0}), {'j', 'u', 'n', 'k'}});
  Genome genome;
  ScriptedPrompts prompts;
  testing::Load(genome, image);
  Parse(genome, prompts);
  EXPECT_EQ(genome.GeneCount, 1);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].code, MessageCode::Stop);
}

// The type byte has the range 0..2, so 4 becomes 4 mod 3 = 1. Together with the untouched subtype
// 4 this selects the initial concentration, whose two payload bytes then read normally. The fold
// counts as one correction.
TEST(ParseGenome, AGeneTypeByteOfFourLoadsAsBiochemistryAndIsReportedOnce) {
  Genome genome;
  ScriptedPrompts prompts;
  testing::Load(genome, Concat({Record(4, 4, {12, 200}), Inject(), kGend}));
  EXPECT_EQ(Parse(genome, prompts), ParseOutcome::Complete);
  ASSERT_EQ(genome.GeneCount, 2);
  const auto* inject = dynamic_cast<const clsInject*>(genome.Slot(0));
  ASSERT_NE(inject, nullptr);
  EXPECT_EQ(inject->GeneType, 1);
  EXPECT_EQ(inject->Chem, 12);
  EXPECT_EQ(inject->Conc, 200);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].text, " 1 genetic error(s) were corrected automatically");
  EXPECT_EQ(prompts.messages[0].code, MessageCode::Information);
}

// SwitchOn has the range 0..6, so 7 becomes 0 and 9 becomes 2. Mutability keeps its low five bits:
// 0xE5 is 229 and leaves 5, while 32 leaves 0. Dropping the upper bits does not raise the
// correction count.
TEST(ParseGenome, HeaderBytesAreFoldedOrMasked) {
  struct Case {
    int switchOn, mutability;
    int expectedSwitchOn, expectedMutability;
    int corrections;
  };
  const Case cases[] = {
      {7, 255, 0, 31, 1},  // SwitchOn 7 folds to 0; Mutability is masked, not corrected
      {9, 24, 2, 24, 1},
      {6, 32, 6, 0, 0},
      {0, 0xE5, 0, 5, 0},
  };
  for (const Case& c : cases) {
    Genome genome;
    ScriptedPrompts prompts;
    // The four numbers after the payload are ID, Generation, SwitchOn and Mutability, in the order
    // of the record.
    testing::Load(genome, Concat({Record(2, 6, {0, 128}, 255, 254, c.switchOn, c.mutability), kGend}));
    ASSERT_EQ(Parse(genome, prompts), ParseOutcome::Complete);
    const Gene* gene = genome.Slot(0);
    EXPECT_EQ(gene->ID, 255);
    EXPECT_EQ(gene->Generation, 254);
    EXPECT_EQ(gene->SwitchOn, c.expectedSwitchOn);
    EXPECT_EQ(gene->Mutability, c.expectedMutability);
    EXPECT_EQ(genome.CorrectionCount, c.corrections);
    // The user is told about corrections only when there was at least one.
    EXPECT_EQ(prompts.messages.size(), c.corrections > 0 ? 1u : 0u);
  }
}

// The record behind "gend" has an impossible type, and the letters after it are no marker; reading
// on would stop the parse or raise a message.
TEST(ParseGenome, BytesAfterTheEndMarkerAreIgnored) {
  Genome genome;
  ScriptedPrompts prompts;
  testing::Load(genome, Concat({Inject(3, 4), kGend, Record(9, 9, {1, 2, 3}), {'x', 'y', 'z'}}));
  EXPECT_EQ(Parse(genome, prompts), ParseOutcome::Complete);
  EXPECT_EQ(genome.GeneCount, 1);
  EXPECT_TRUE(prompts.messages.empty());
}

TEST(ParseGenome, NumbersTheGenesBySlot) {
  Genome genome;
  ScriptedPrompts prompts;
  // Three records of 12, 266 and 19 bytes, so a slot number cannot be mistaken for something
  // derived from the offset. The genus byte 'A' is out of range and gets folded, which does not
  // keep the parse from completing.
  testing::Load(genome, Concat({Inject(), HalfLives(), Record(2, 1, ByteList(9, 'A')), kGend}));
  ASSERT_EQ(Parse(genome, prompts), ParseOutcome::Complete);
  ASSERT_EQ(genome.GeneCount, 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(genome.Slot(i)->Numeric_ID, i);
  // The slot just behind the last gene is empty and gives nullptr.
  EXPECT_EQ(genome.Slot(3), nullptr);
}

// The limit is the number of slots, not the image: 502 records of 12 bytes need only 6024 bytes.
// Exactly 501 genes followed by "gend" is still a complete genome, so the check must not fire
// before a further gene is really there.
TEST(ParseGenome, KeepsTheFirst501GenesOfALongerFile) {
  {
    Genome genome;
    ScriptedPrompts prompts;
    testing::Load(genome, Concat({Times(501, Inject()), kGend}));
    EXPECT_EQ(Parse(genome, prompts), ParseOutcome::Complete);
    EXPECT_EQ(genome.GeneCount, 501);
    EXPECT_TRUE(prompts.messages.empty());
  }
  Genome genome;
  ScriptedPrompts prompts;
  testing::Load(genome, Concat({Times(502, Inject()), kGend}));
  EXPECT_EQ(Parse(genome, prompts), ParseOutcome::Stopped);
  EXPECT_EQ(genome.GeneCount, 501);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].code, MessageCode::Stop);
  EXPECT_NE(prompts.messages[0].text.find("501"), std::string::npos);
}

TEST(ParseGenome, ARecordRunningPastTheImageStopsWithoutReadingOutside) {
  // 75 half-lives records fill 19950 bytes; the 76th needs 266 more.
  {
    Genome genome;
    ScriptedPrompts prompts;
    // 76 * 266 = 20216 bytes, more than the image holds, so the last record is cut on loading. Its
    // marker and header still fit, and the payload is what runs out.
    const ByteList image = Times(76, HalfLives());
    genome.LoadImage(image.data(), image.size());
    EXPECT_EQ(Parse(genome, prompts), ParseOutcome::Stopped);
    EXPECT_EQ(genome.GeneCount, 75);
    // The cursor may reach the end of the image but must not pass it.
    EXPECT_LE(genome.ReadCursor, Genome::ImageSize);
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].code, MessageCode::Stop);
  }
  // A marker cut by the end of the image: 19999 bytes of records, then "ge".
  Genome genome;
  ScriptedPrompts prompts;
  const ByteList image = Concat({Times(75, HalfLives()), Record(2, 4, ByteList(9, 0)),
                                 Record(1, 0, ByteList(8, 0)), Inject(), {'g', 'e'}});
  ASSERT_EQ(image.size(), 20001u);
  genome.LoadImage(image.data(), image.size());
  EXPECT_EQ(Parse(genome, prompts), ParseOutcome::Stopped);
  // 75 + 3 genes are complete. Only two bytes are left, too few for a marker, and that must stop
  // the parse instead of reading beyond the image.
  EXPECT_EQ(genome.GeneCount, 78);
  ASSERT_EQ(prompts.messages.size(), 1u);
  EXPECT_EQ(prompts.messages[0].code, MessageCode::Stop);
}

// The listener is optional; the other tests parse without one. It is called for the end marker
// too, so three genes give four calls, starting at 0 and never falling.
TEST(ParseGenome, ReportsProgressOncePerGeneWithinNinety) {
  struct Recorder : ParseProgress {
    std::vector<int> percents;
    void GeneReached(int percent) override { percents.push_back(percent); }
  } recorder;
  Genome genome;
  ScriptedPrompts prompts;
  testing::Load(genome, Concat({Inject(1, 1), HalfLives(), Inject(1, 1), kGend}));
  Parse(genome, prompts, &recorder);
  ASSERT_EQ(recorder.percents.size(), 4u);  // three genes and the end marker
  EXPECT_EQ(recorder.percents.front(), 0);
  EXPECT_TRUE(std::is_sorted(recorder.percents.begin(), recorder.percents.end()));
  EXPECT_LE(recorder.percents.back(), 90);
}

// ImageLength is the index of the last non-zero byte plus one: {1, 0, 2, 0, 0} gives 3. Only
// indexes below 20000 count, although the image has 20001 bytes.
TEST(LoadImage, ImageLengthEndsAtTheLastNonZeroByteBelow20000) {
  struct Case {
    const char* what;
    ByteList bytes;
    int imageLength;
  };
  ByteList lastCounted(20000, 0);
  lastCounted[19999] = 1;
  // The byte at index 20000 is ignored, so the one at index 10 decides and the length is 11.
  ByteList beyond(20001, 0);
  beyond[20000] = 1;
  beyond[10] = 1;
  ByteList tooLong(30000, 7);
  const Case cases[] = {
      {"empty", {}, 0},
      {"all zero", ByteList(500, 0), 0},
      {"trailing zeros", {1, 0, 2, 0, 0}, 3},
      {"index 19999", lastCounted, 20000},
      {"index 20000 is not counted", beyond, 11},
      {"longer than the image", tooLong, 20000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Genome genome;
    // A loader that copied only the new bytes would leave 9s behind, which the parse could take
    // for data and the length would include.
    genome.GenomeImage.fill(9);  // left over from an earlier file
    genome.LoadImage(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(genome.ImageLength, c.imageLength);
    // Starts behind the loaded bytes; for input longer than the image the loop has nothing to
    // check.
    for (std::size_t i = c.bytes.size(); i < genome.GenomeImage.size(); ++i) {
      ASSERT_EQ(genome.GenomeImage[i], 0) << i;
    }
  }
}

TEST(SerialiseGenome, AFullImageIsWrittenAndReadsBack) {
  // 19997 bytes of records and "gend" fill the 20001-byte image exactly.
  const ByteList records = Concat({Times(75, HalfLives()), Inject(), Inject(), Record(2, 0, ByteList(13, 1))});
  ASSERT_EQ(records.size(), 19997u);
  const ByteList image = Concat({records, kGend});
  Genome genome;
  ScriptedPrompts prompts;
  genome.LoadImage(image.data(), image.size());
  ASSERT_EQ(Parse(genome, prompts), ParseOutcome::Complete);
  EXPECT_EQ(genome.GeneCount, 78);
  const GenomeImageResult written = genome.SerialiseGenome();
  ASSERT_TRUE(written.fits);
  // The largest length that still fits; one more byte of records would leave no room for the whole
  // end marker.
  EXPECT_EQ(written.length, 20001);
  EXPECT_TRUE(std::equal(image.begin(), image.end(), written.image.begin()));
}

// A genome in memory can outgrow the image, because adding a gene checks the slots and not the
// bytes. The result then has fits set to false and gives the full need, 20220 bytes, in
// bytesNeeded, while length stays at the image size. Callers must look at fits before they use the
// image.
TEST(SerialiseGenome, AGenomeLargerThanTheImageIsRefusedWithoutWritingOutside) {
  Genome genome;
  for (int i = 0; i < 76; ++i) genome.AddGene(GeneTypeRegistry::MakeGene(1, 3));
  const GenomeImageResult tooLarge = genome.SerialiseGenome();
  EXPECT_FALSE(tooLarge.fits);
  EXPECT_EQ(tooLarge.bytesNeeded, 76 * 266 + 4);
  EXPECT_EQ(genome.SerialisedLength(), 76 * 266 + 4);
  EXPECT_EQ(tooLarge.length, Genome::ImageSize);

  // Once genes are removed the genome fits again.
  genome.TakeGene(75);
  // The higher slot was taken first, so slot 74 still exists here. 74 genes need 74 * 266 + 4 =
  // 19688 bytes.
  genome.TakeGene(74);
  const GenomeImageResult written = genome.SerialiseGenome();
  EXPECT_TRUE(written.fits);
  EXPECT_EQ(written.length, 74 * 266 + 4);
  EXPECT_TRUE(std::all_of(written.image.begin() + written.length, written.image.end(), [](auto b) { return b == 0; }));
}

// Without genes not even "gend" is written, so the length is 0 and not 4. This still counts as
// fitting.
TEST(SerialiseGenome, AnEmptyGenomeWritesNothing) {
  Genome genome;
  genome.GenomeImage[0] = 'q';
  const GenomeImageResult written = genome.SerialiseGenome();
  EXPECT_TRUE(written.fits);
  EXPECT_EQ(written.length, 0);
  EXPECT_EQ(genome.GenomeImage[0], 'q');
}

TEST(SerialiseGenome, ZerosEverythingAfterTheEndMarker) {
  const auto bytes = ReadSample();
  Genome genome;
  ScriptedPrompts prompts;
  genome.LoadImage(bytes.data(), bytes.size());
  ASSERT_EQ(Parse(genome, prompts), ParseOutcome::Complete);
  while (genome.GeneCount > 1) genome.TakeGene(genome.GeneCount - 1);
  // One gene of the sample is left, taken down from the end. The long image loaded before must not
  // show through behind the short new one.
  const GenomeImageResult written = genome.SerialiseGenome();
  ASSERT_TRUE(written.fits);
  const int length = written.length;
  EXPECT_EQ(std::string(written.image.begin() + length - 4, written.image.begin() + length), "gend");
  EXPECT_TRUE(std::all_of(written.image.begin() + length, written.image.end(), [](auto b) { return b == 0; }));
}

// Writing builds its image in the result and leaves GenomeImage alone, so a save that is refused
// or abandoned does not disturb the loaded data.
TEST(SerialiseGenome, LeavesTheGenomeAndItsImageAsTheyWere) {
  const auto bytes = ReadSample();
  Genome genome;
  ScriptedPrompts prompts;
  genome.LoadImage(bytes.data(), bytes.size());
  ASSERT_EQ(Parse(genome, prompts), ParseOutcome::Complete);
  // Change the genes so that the written image differs from the loaded one.
  genome.TakeGene(5);
  // AddGene returns the base class; the cast holds because type 1, subtype 0 is a receptor.
  static_cast<clsReceptor*>(genome.AddGene(GeneTypeRegistry::MakeGene(1, 0)))->Chem = 42;
  const std::int16_t lengthBefore = genome.ImageLength;
  const auto imageBefore = genome.GenomeImage;

  const GenomeImageResult written = genome.SerialiseGenome();
  ASSERT_TRUE(written.fits);
  // Makes sure that the images really differ; otherwise the next check would pass even if the
  // genome's own image had been overwritten.
  EXPECT_NE(written.image, imageBefore);
  EXPECT_EQ(genome.GenomeImage, imageBefore);
  EXPECT_EQ(genome.ImageLength, lengthBefore);
}

// ID belongs to the gene and moves with it, while Numeric_ID is the slot and is renumbered. After
// slot 1 is taken, the gene with ID 2 sits there with Numeric_ID 1. TakeGene hands ownership to
// the caller, and InsertGene takes it back.
TEST(GenomeSlots, InsertAndTakeRenumberTheGenesAfterTheSlot) {
  Genome genome;
  for (int i = 0; i < 4; ++i) genome.AddGene(GeneTypeRegistry::MakeGene(2, 0))->ID = static_cast<std::uint8_t>(i);
  std::unique_ptr<Gene> taken = genome.TakeGene(1);
  ASSERT_NE(taken, nullptr);
  EXPECT_EQ(genome.GeneCount, 3);
  EXPECT_EQ(genome.Slot(1)->ID, 2);
  EXPECT_EQ(genome.Slot(1)->Numeric_ID, 1);

  Gene* back = genome.InsertGene(1, std::move(taken));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(genome.GeneCount, 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(genome.Slot(i)->ID, i);
    EXPECT_EQ(genome.Slot(i)->Numeric_ID, i);
  }
  EXPECT_EQ(genome.IndexOf(back), 1);

  // Out of range or into a full genome: nothing is kept.
  EXPECT_EQ(genome.InsertGene(6, GeneTypeRegistry::MakeGene(2, 0)), nullptr);
  // A refused gene is destroyed, because InsertGene took ownership and returns nullptr.
  EXPECT_EQ(genome.InsertGene(-1, GeneTypeRegistry::MakeGene(2, 0)), nullptr);
  while (!genome.IsFull()) genome.AddGene(GeneTypeRegistry::MakeGene(2, 0));
  EXPECT_EQ(genome.InsertGene(0, GeneTypeRegistry::MakeGene(2, 0)), nullptr);
  // The first gene is still in place, so the refused insert did not shift the others.
  EXPECT_EQ(genome.Slot(0)->ID, 0);
}

// Runs over the genes of the sample. A clone takes the slot number along, whereas CopyValuesFrom
// leaves it to the target. The slot number is not part of the record, which is why the bytes can
// match while the numbers differ.
TEST(GeneValues, CloneAndCopyValuesKeepEveryByteButTheSlot) {
  const auto bytes = ReadSample();
  Genome genome;
  ScriptedPrompts prompts;
  genome.LoadImage(bytes.data(), bytes.size());
  ASSERT_EQ(Parse(genome, prompts), ParseOutcome::Complete);
  for (int i = 0; i < genome.GeneCount; ++i) {
    const Gene& gene = *genome.Slot(i);
    const std::unique_ptr<Gene> copy = gene.Clone();
    EXPECT_EQ(testing::GeneBytes(*copy), testing::GeneBytes(gene)) << i;
    EXPECT_EQ(copy->Numeric_ID, gene.Numeric_ID);

    // A fresh gene of the kind takes the values, but stays in its own slot.
    std::unique_ptr<Gene> fresh = GeneTypeRegistry::MakeGene(gene.GeneType, gene.GeneSubType);
    // 600 lies beyond the 501 slots, so it cannot equal the number of the source gene by chance.
    fresh->Numeric_ID = 600;
    fresh->CopyValuesFrom(gene);
    EXPECT_EQ(testing::GeneBytes(*fresh), testing::GeneBytes(gene)) << i;
    EXPECT_EQ(fresh->Numeric_ID, 600);
  }
  // A gene of another kind is left alone.
  std::unique_ptr<Gene> lobe = GeneTypeRegistry::MakeGene(0, 0);
  const ByteList before = testing::GeneBytes(*lobe);
  lobe->CopyValuesFrom(*genome.Slot(genome.GeneCount - 1));
  // The refused copy must leave the target complete, header included, not half overwritten.
  EXPECT_EQ(testing::GeneBytes(*lobe), before);
}

}  // namespace
}  // namespace tessaly
