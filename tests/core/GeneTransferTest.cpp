// Genes carried between genomes: the clipboard's own bytes, read back
// exactly and refused whole when damaged, the JSON text, and the rules of a
// paste (genus, free slots, IDs, caption room).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captions/CaptionTable.h"
#include "genome/GeneTransfer.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/Genome.h"
#include "genome/GenomeFile.h"
#include "genome/GenomeWriter.h"

namespace tessaly {
namespace {

using GeneTransfer::CopiedGenes;

// The header and payload of a gene as a string, so two genes can be compared with one test. Just
// the first Length() bytes of the image belong to the record.
std::string RecordBytes(const Gene& gene) {
  auto writer = std::make_unique<GenomeWriter>();
  writer->WriteGene(gene);
  return std::string(writer->image().begin(), writer->image().begin() + writer->Length());
}

// Slots are numbered from 0 without gaps up to GeneCount - 1, in genome order, which is the order
// the copies are expected in.
std::vector<int> AllSlots(const Genome& genome) {
  std::vector<int> slots;
  for (int i = 0; i < genome.GeneCount; ++i) slots.push_back(i);
  return slots;
}

// A genome of the genus gene (ID 1) and lobes with the given IDs.
void Fill(Genome& genome, const std::vector<int>& lobeIds) {
  // Clearing first lets one genome be filled several times. The genus is added before the lobes
  // and so takes slot 0, which later tests rely on to remove it or to find it first.
  genome.Clear();
  genome.AddGene(GeneTypeRegistry::MakeGene(2, 1))->ID = 1;
  for (int id : lobeIds) genome.AddGene(GeneTypeRegistry::MakeGene(0, 0))->ID = static_cast<std::uint8_t>(id);
}

// Copies built without a source genome. The caption text is filled in even when captioned is
// false, so hasCaption alone decides whether a copy counts as captioned.
CopiedGenes Lobes(const std::vector<int>& ids, bool captioned = true) {
  CopiedGenes genes;
  for (int id : ids) {
    GeneTransfer::CopiedGene copy;
    copy.gene = GeneTypeRegistry::MakeGene(0, 0);
    copy.gene->ID = static_cast<std::uint8_t>(id);
    copy.hasCaption = captioned;
    copy.caption = "lobe " + std::to_string(id);
    genes.push_back(std::move(copy));
  }
  return genes;
}

TEST(GeneTransferTest, EveryKindComesBackByteForByteWithCaptionAndNotes) {
  auto genome = std::make_unique<Genome>();
  const auto loaded = GenomeFile::Load(std::string(TESSALY_SAMPLES_DIR) + "/sample-creature.gen", *genome);
  ASSERT_EQ(loaded.status, GenomeFile::LoadStatus::Complete);
  CaptionTable captions;
  // Bytes with no character and a zero byte survive.
  captions.SetGeneCaption(genome->Slot(3)->GeneType, genome->Slot(3)->GeneSubType, genome->Slot(3)->ID,
                          std::string("caf\xE9 \x81", 6));
  // The length 15 counts the zero byte in the middle; without it the notes would stop there and
  // the test would not cover embedded zeros.
  captions.SetGeneNotes(genome->Slot(3)->GeneType, genome->Slot(3)->GeneSubType, genome->Slot(3)->ID,
                        std::string("{\\rtf1 \0 notes}", 15));

  // The full clipboard path: genes and captions are gathered into copies, turned into bytes and
  // read back. The sample's genes must return in slot order.
  const CopiedGenes copied = GeneTransfer::Copy(*genome, captions, AllSlots(*genome));
  const GeneTransfer::Decoded decoded = GeneTransfer::Decode(GeneTransfer::Encode(copied));
  ASSERT_TRUE(decoded.ok) << decoded.error;
  // Stops the test on a wrong count, since the loop and the lines after it index the decoded
  // genes.
  ASSERT_EQ(static_cast<int>(decoded.genes.size()), genome->GeneCount);
  for (int i = 0; i < genome->GeneCount; ++i) {
    const auto& copy = decoded.genes[static_cast<std::size_t>(i)];
    EXPECT_EQ(RecordBytes(*copy.gene), RecordBytes(*genome->Slot(i))) << "slot " << i;
    // Slot 3 is the one gene given a caption, so the flag must not spread to the others.
    EXPECT_EQ(copy.hasCaption, i == 3);
  }
  EXPECT_EQ(decoded.genes[3].caption, std::string("caf\xE9 \x81", 6));
  EXPECT_EQ(decoded.genes[3].notes, std::string("{\\rtf1 \0 notes}", 15));
}

TEST(GeneTransferTest, DamagedBytesAreRefusedWhole) {
  Genome genome;
  Fill(genome, {0, 1});
  CaptionTable captions;
  captions.SetGeneCaption(0, 0, 0, "first");
  // The undamaged bytes, shown to decode first. Every damaged version below starts from a fresh
  // copy of them, so each refusal has a single cause.
  const Bytes good = GeneTransfer::Encode(GeneTransfer::Copy(genome, captions, AllSlots(genome)));
  ASSERT_TRUE(GeneTransfer::Decode(good).ok);

  // Cut short anywhere.
  for (std::size_t length = 0; length < good.size(); ++length) {
    // Every shorter length is tried, from empty to one byte missing, so a cut can fall inside the
    // magic, a count, a record or a caption. A refusal hands back no genes, not even those read
    // before the cut.
    const GeneTransfer::Decoded cut = GeneTransfer::Decode(Bytes(good.begin(), good.begin() + length));
    EXPECT_FALSE(cut.ok) << "length " << length;
    EXPECT_TRUE(cut.genes.empty());
    EXPECT_EQ(cut.error, GeneTransfer::NotGenes());
  }
  // A byte too many, another magic, a count past the slots, a length past the end.
  Bytes longer = good;
  // Decoding must end exactly at the last byte; extra data is refused too.
  longer.push_back(0);
  EXPECT_FALSE(GeneTransfer::Decode(longer).ok);
  Bytes magic = good;
  magic[0] = 'X';
  EXPECT_FALSE(GeneTransfer::Decode(magic).ok);
  Bytes count = good;
  // The count is stored low byte first from offset 8: 0xF6 is 246, and 246 + 256 = 502, one more
  // than a genome's 501 slots.
  count[8] = 0xF6;
  count[9] = 0x01;  // 502 genes
  EXPECT_FALSE(GeneTransfer::Decode(count).ok);
  Bytes huge = good;
  // Four bytes of 0xFF are the largest 32-bit length. The bounds check must hold for it without
  // the sum of offset and length wrapping round.
  huge[12] = huge[13] = huge[14] = huge[15] = 0xFF;  // the first record's length
  EXPECT_FALSE(GeneTransfer::Decode(huge).ok);
  // A record that is not a gene.
  Bytes marker = good;
  // The first record starts at offset 16, right after its length, so this breaks the 'g' of its
  // "gene" marker.
  marker[16] = 'x';
  EXPECT_FALSE(GeneTransfer::Decode(marker).ok);
}

TEST(GeneTransferTest, JsonTextIsTheDumpFormWithCaptions) {
  Genome genome;
  Fill(genome, {4});
  CaptionTable captions;
  captions.SetGeneCaption(0, 0, 4, "caf\xE9");
  const std::string text = GeneTransfer::JsonText(GeneTransfer::Copy(genome, captions, {0, 1}));
  // Searching backwards from position 0 can match only at the start, so this tests the beginning
  // of the text. The genus comes first because it is in slot 0.
  EXPECT_EQ(text.rfind("{\"corrections\":0,\"messages\":[],\"genes\":[{\"slot\":0,\"type\":2,\"subtype\":1,", 0), 0u);
  EXPECT_NE(text.find("\"ID\":4,"), std::string::npos);
  // The caption's single byte E9 must appear as the two UTF-8 bytes C3 A9. This also proves that a
  // caption member exists, so the comparison of first and last position below means there is
  // exactly one.
  EXPECT_NE(text.find("\"caption\":\"caf\xC3\xA9\",\"notes\":\"\"}"), std::string::npos);
  // The genus has no caption entry: no caption member.
  EXPECT_EQ(text.find("\"caption\""), text.rfind("\"caption\""));
}

// A paste described by the genome before it, the genes brought in and the outcome expected.
// idsAfter is in paste order.
struct PasteCase {
  const char* name;
  std::vector<int> lobesInGenome;  // besides the genus
  bool genusInGenome;
  bool pasteGenus;
  std::vector<int> pastedIds;
  bool ok;
  bool genusLeftOut;
  std::vector<int> idsAfter;  // of the pasted lobes
};

class PastePlanTest : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PastePlanTest, FollowsTheKeyRules) {
  const PasteCase& c = GetParam();
  Genome genome;
  Fill(genome, c.lobesInGenome);
  // Fill put the genus in slot 0, so this removes it and leaves the lobes.
  if (!c.genusInGenome) genome.TakeGene(0);
  CopiedGenes pasted;
  if (c.pasteGenus) {
    GeneTransfer::CopiedGene genus;
    genus.gene = GeneTypeRegistry::MakeGene(2, 1);
    pasted.push_back(std::move(genus));
  }
  for (auto& lobe : Lobes(c.pastedIds)) pasted.push_back(std::move(lobe));
  CaptionTable captions;
  const GeneTransfer::PastePlan plan = GeneTransfer::PlanPaste(genome, captions, std::move(pasted));
  // The plan is worked out and returned; the checks look at the plan's genes, not at the genome.
  EXPECT_EQ(plan.ok, c.ok) << plan.error;
  EXPECT_EQ(plan.genusLeftOut, c.genusLeftOut);
  if (!c.ok) return;
  std::vector<int> lobeIds;
  // The genus is skipped here because its ID is not under test; the size check after the loop
  // accounts for it.
  for (const auto& copy : plan.genes) {
    if (copy.gene->GeneType == 0) lobeIds.push_back(copy.gene->ID);
  }
  EXPECT_EQ(lobeIds, c.idsAfter);
  EXPECT_EQ(static_cast<int>(plan.genes.size()), static_cast<int>(c.pastedIds.size()) +
                                                     (c.pasteGenus && !c.genusLeftOut ? 1 : 0));
}

// An ID is kept when no gene of that kind has it, in the genome or earlier in the paste; otherwise
// the lowest free one is given. With 0, 1 and 3 in the genome, pasted 1 becomes 2, and pasted 0
// then becomes 4 because 2 is now used as well. The case names become part of the test names, so
// they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Rules, PastePlanTest,
    ::testing::Values(PasteCase{"FreeIdsAreKept", {0, 1}, true, false, {5, 7}, true, false, {5, 7}},
                      PasteCase{"TakenIdsGetTheLowestFree", {0, 1, 3}, true, false, {1, 0}, true, false, {2, 4}},
                      PasteCase{"PastedGenesDoNotShareAKey", {}, true, false, {6, 6, 6}, true, false, {6, 0, 1}},
                      PasteCase{"SecondGenusIsLeftOut", {}, true, true, {2}, true, true, {2}},
                      PasteCase{"GenusIntoAGenomeWithoutOne", {}, false, true, {2}, true, false, {2}}),
    [](const ::testing::TestParamInfo<PasteCase>& param) { return std::string(param.param.name); });

TEST(GeneTransferTest, PasteIsRefusedWholeWhenSlotsIdsOrCaptionsRunOut) {
  auto genome = std::make_unique<Genome>();
  CaptionTable captions;
  // 499 lobes and the genus: room for one more gene.
  std::vector<int> ids;
  for (int i = 0; i < 499; ++i) ids.push_back(i % 200);  // IDs 200..255 stay free
  Fill(*genome, ids);
  // ID 1 is taken but 200 is free, so this paste succeeds. The next one can therefore fail for
  // want of slots alone.
  EXPECT_TRUE(GeneTransfer::PlanPaste(*genome, captions, Lobes({1})).ok);
  GeneTransfer::PastePlan two = GeneTransfer::PlanPaste(*genome, captions, Lobes({1, 2}));
  EXPECT_FALSE(two.ok);
  EXPECT_TRUE(two.genes.empty());
  // The first check ties the error to its helper and the second fixes the wording shown to the
  // user.
  EXPECT_EQ(two.error, GeneTransfer::NotEnoughSlots(2, 1));
  EXPECT_EQ(two.error, "Cannot paste 2 genes: the genome has room for 1 more (at most 501 genes). Nothing was pasted.");

  // Every lobe ID taken.
  std::vector<int> every;
  // With the genus this makes 257 genes, far below 501, so slots are left and the lack of a free
  // ID is the sole reason to refuse.
  for (int i = 0; i < 256; ++i) every.push_back(i);
  Fill(*genome, every);
  const GeneTransfer::PastePlan noId = GeneTransfer::PlanPaste(*genome, captions, Lobes({3}));
  EXPECT_FALSE(noId.ok);
  EXPECT_EQ(noId.error, GeneTransfer::NoSpareIdFor("Brain Lobe"));

  // A full caption table refuses captioned genes, not uncaptioned ones.
  Fill(*genome, {});
  // IDs repeat after 256, so this loop may not fill the table by itself; the next one adds entries
  // under another subtype until the count reaches the capacity. None of them belongs to a lobe, so
  // a captioned lobe would need a new entry.
  for (int i = 0; i < CaptionTable::Capacity; ++i) captions.SetGeneCaption(1, 0, i % 256, "x" + std::to_string(i));
  for (int i = 0; captions.Count() < CaptionTable::Capacity; ++i) captions.SetGeneCaption(1, 1, i, "y");
  EXPECT_FALSE(GeneTransfer::PlanPaste(*genome, captions, Lobes({3})).ok);
  EXPECT_TRUE(GeneTransfer::PlanPaste(*genome, captions, Lobes({3}, false)).ok);
}

}  // namespace
}  // namespace tessaly
