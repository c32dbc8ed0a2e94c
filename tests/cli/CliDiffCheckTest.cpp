// tessaly-cli diff and check: genes matched between two genomes, and what is
// wrong with one genome file.
#include "CliFixture.h"
#include "JsonValue.h"
#include "genome/Gene.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/clsSpecies.h"

namespace tessaly::clitest {
namespace {

using DiffTest = CliFixture;
using CheckTest = CliFixture;

// A gait gene (type 2, subtype 4): drive, then eight animation bytes.
ByteVector GaitRecord(int id, int drive = 1, ByteVector anim = ByteVector(8, 5), int generation = 0,
                      int switchOn = 0) {
  // The payload is nine bytes: the drive, then the animation. The defaults are in range, so a test
  // changes only what it is about.
  return Record(2, 4, id, generation, switchOn, 0, Cat({{static_cast<std::uint8_t>(drive)}, anim}));
}

// Ten bytes come before each payload: the four letters "gene", then type, subtype, ID, generation,
// switch-on stage and one more header byte. Both kinds have nine bytes of payload, which makes 19.
// The expected offsets below are built from these lengths.
constexpr std::size_t GenusLength = 19;
constexpr std::size_t GaitLength = 19;

// --- diff --------------------------------------------------------------------

TEST_F(DiffTest, GenesAreMatchedByKeyWhereverTheyStand) {
  // In A the gaits 3 and 4 stand in slots 1 and 2; in B they have changed places, gait 3 also
  // differs in two members, and gait 9 is new in slot 3.
  ByteVector changedAnim(8, 5);
  changedAnim[2] = 7;
  WriteBytes(dir / "a.gen", GenomeFile(Cat({GenusRecord(), GaitRecord(3), GaitRecord(4)})));
  WriteBytes(dir / "b.gen", GenomeFile(Cat({GenusRecord(), GaitRecord(4), GaitRecord(3, 2, changedAnim), GaitRecord(9)})));

  const CliResult text = Run({"diff", Path("a.gen"), Path("b.gen")});
  // Status 1 tells that the genomes differ, which is no error, so nothing goes to standard error.
  EXPECT_EQ(text.status, 1);
  EXPECT_EQ(text.err, "");
  // Genes found on one side come first, then the changed ones in the order of A. Gait 4 differs
  // only in its slot, and that alone is enough to be listed.
  EXPECT_EQ(text.out,
            "only in B: 003 Gait (type 2, subtype 4, ID 9)\n"
            "changed: 001 Gait (type 2, subtype 4, ID 3), in slot 002 of B: Drive 1 -> 2, "
            "Anim [5,5,5,5,5,5,5,5] -> [5,5,7,5,5,5,5,5]\n"
            "changed: 002 Gait (type 2, subtype 4, ID 4), in slot 001 of B\n");

  const CliResult json = Run({"diff", "--json", Path("a.gen"), Path("b.gen")});
  EXPECT_EQ(json.status, 1);
  const JsonValue diff = ParseJson(json.out);
  EXPECT_FALSE(diff.at("same").get<bool>());
  EXPECT_TRUE(diff.at("onlyInA").empty());
  ASSERT_EQ(diff.at("onlyInB").size(), 1u);
  EXPECT_EQ(diff.at("onlyInB").at(0).at("slot").get<long long>(), 3);
  EXPECT_EQ(diff.at("onlyInB").at(0).at("ID").get<long long>(), 9);
  EXPECT_EQ(Bytes(diff.at("onlyInB").at(0).at("kind")), "Gait");
  ASSERT_EQ(diff.at("changed").size(), 2u);
  const JsonValue& gait = diff.at("changed").at(0);
  EXPECT_EQ(gait.at("slotA").get<long long>(), 1);
  EXPECT_EQ(gait.at("slotB").get<long long>(), 2);
  // Only members that differ are given: the generation and the other header fields are equal and
  // do not appear.
  ASSERT_EQ(gait.at("members").size(), 2u);
  EXPECT_EQ(Bytes(gait.at("members").at(0).at("name")), "Drive");
  EXPECT_EQ(gait.at("members").at(0).at("a").get<long long>(), 1);
  EXPECT_EQ(gait.at("members").at(0).at("b").get<long long>(), 2);
  EXPECT_EQ(Bytes(gait.at("members").at(1).at("name")), "Anim");
  // An array member is given whole on both sides, so the changed step is found at its own index 2.
  EXPECT_EQ(gait.at("members").at(1).at("b").at(2).get<long long>(), 7);
  // Gait 4 has moved but is otherwise the same, which the JSON shows as a changed gene with no
  // members.
  EXPECT_TRUE(diff.at("changed").at(1).at("members").empty());
}

// A has two gaits with ID 3 and B has one. The first of A takes B's, and the second is left over
// in slot 002. Its generation of 4 tells the two apart: matched the other way round, slot 001
// would be left and a change of generation reported. The genus genes differ only in their header,
// which must be compared as well as the payload.
TEST_F(DiffTest, GenesSharingAKeyAreMatchedInOrderAndHeadersCompared) {
  WriteBytes(dir / "a.gen", GenomeFile(Cat({GenusRecord(), GaitRecord(3), GaitRecord(3, 1, ByteVector(8, 5), 4)})));
  WriteBytes(dir / "b.gen", GenomeFile(Cat({GenusRecord(1, 2), GaitRecord(3)})));
  const CliResult r = Run({"diff", Path("a.gen"), Path("b.gen")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out,
            "only in A: 002 Gait (type 2, subtype 4, ID 3)\n"
            "changed: 000 Genus (type 2, subtype 1, ID 1): SwitchOn 0 -> 2\n");
}

TEST_F(DiffTest, SameGenesExitZero) {
  WriteBytes(dir / "a.gen", GenomeFile(Cat({GenusRecord(), GaitRecord(3)})));
  // Bytes folded into range read as the same gene.
  WriteBytes(dir / "b.gen", GenomeFile(Cat({GenusRecord(), GaitRecord(3, 9)})));
  // The drive of 9 in B is read as 1, the drive of A, so files with different bytes can still hold
  // the same genes.
  const CliResult text = Run({"diff", Path("a.gen"), Path("b.gen")});
  EXPECT_EQ(text.status, 0);
  EXPECT_EQ(text.out, "");
  // Here the option stands between the two paths, and one file is compared with itself. The exact
  // text also fixes the order of the keys.
  const CliResult json = Run({"diff", Path("a.gen"), "--json", Path("a.gen")});
  EXPECT_EQ(json.status, 0);
  EXPECT_EQ(json.out, "{\"same\":true,\"onlyInA\":[],\"onlyInB\":[],\"changed\":[]}\n");
}

// Three ways to fail with status 2, which keeps them apart from the 1 for genomes that differ: a
// file that is not there, one path too few and one too many. The argument lists have different
// lengths (3, 2 and 4), so the length printed on a failure tells which case it was.
TEST_F(DiffTest, UnreadableInputOrBadArgumentsExitTwo) {
  WriteBytes(dir / "a.gen", GenomeFile(GenusRecord()));
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"diff", Path("a.gen"), Path("missing.gen")},
        std::vector<std::string>{"diff", Path("a.gen")},
        std::vector<std::string>{"diff", Path("a.gen"), Path("a.gen"), Path("a.gen")}}) {
    const CliResult r = Run(args);
    EXPECT_EQ(r.status, 2) << args.size();
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err, "");
  }
}

// --- check -------------------------------------------------------------------

TEST_F(CheckTest, ACleanGenomeHasNoFindings) {
  WriteBytes(dir / "g.gen", GenomeFile(Cat({GenusRecord(), GaitRecord(3)})));
  const CliResult text = Run({"check", Path("g.gen")});
  EXPECT_EQ(text.status, 0);
  EXPECT_EQ(text.out, "");
  EXPECT_EQ(text.err, "");
  const CliResult json = Run({"check", "--json", Path("g.gen")});
  EXPECT_EQ(json.status, 0);
  // All keys are present even when there is nothing to tell. The genus slot is listed as plain
  // information, and having no caption file beside the genome is not an error.
  EXPECT_EQ(json.out,
            "{\"clean\":true,\"folded\":[],\"stopped\":null,\"genusSlots\":[0],\"sharedKeys\":[],"
            "\"captionFileError\":null,\"captionsWithoutGene\":[]}\n");
}

TEST_F(CheckTest, FoldedBytesAreListedWithTheirPlaces) {
  ByteVector anim(8, 5);
  anim[1] = 150;  // 0..99: read as 50
  // A switch-on stage of 9 (read as 2) and a drive of 9 (0..7: read as 1);
  // then a record of type 5 (read as 2) whose subtype is the "g" of "gend".
  WriteBytes(dir / "g.gen", GenomeFile(Cat({GenusRecord(), GaitRecord(3, 9, anim, 0, 9), B("gene"), {5}})));
  const CliResult text = Run({"check", Path("g.gen")});
  EXPECT_EQ(text.status, 1);
  // The offset where the last record starts, 19 + 19 = 38. The parse reports that start, not the
  // place of the byte it could not accept.
  const std::string next = std::to_string(GenusLength + GaitLength);
  // Findings come in file order. Within a record the switch-on stage is at 8, the drive at 10 and
  // Anim[1] at 12, so in slot 1 they lie at 27, 29 and 31. The results are remainders by the size
  // of the range: 150 in 0..99 gives 50, and 9 in 0..7 gives 1. The folded type of the last record
  // is reported although the parse then stops at that record.
  EXPECT_EQ(text.out,
            "folded byte at offset " + std::to_string(GenusLength + 8) + " (gene 001 SwitchOn): 9 read as 2\n"
            "folded byte at offset " + std::to_string(GenusLength + 10) + " (gene 001 Drive): 9 read as 1\n"
            "folded byte at offset " + std::to_string(GenusLength + 12) + " (gene 001 Anim[1]): 150 read as 50\n"
            "folded byte at offset " + std::to_string(GenusLength + GaitLength + 4) + " (gene 002 type): 5 read as 2\n"
            "parse stopped at offset " + next + ": " + GeneTypeRegistry::UnknownKindText(2, 'g') + "\n");
  EXPECT_EQ(text.err, "");

  const CliResult json = Run({"check", "--json", Path("g.gen")});
  const JsonValue check = ParseJson(json.out);
  EXPECT_FALSE(check.at("clean").get<bool>());
  ASSERT_EQ(check.at("folded").size(), 4u);
  const JsonValue& anim1 = check.at("folded").at(2);
  EXPECT_EQ(anim1.at("offset").get<long long>(), static_cast<long long>(GenusLength + 12));
  EXPECT_EQ(anim1.at("slot").get<long long>(), 1);
  EXPECT_EQ(Bytes(anim1.at("member")), "Anim");
  EXPECT_EQ(anim1.at("index").get<long long>(), 1);
  EXPECT_EQ(anim1.at("value").get<long long>(), 150);
  EXPECT_EQ(anim1.at("readAs").get<long long>(), 50);
  // The second finding is the drive, a single byte, so its index is null and not 0.
  EXPECT_TRUE(check.at("folded").at(1).at("index").is_null());
  EXPECT_EQ(check.at("stopped").at("offset").get<long long>(), static_cast<long long>(GenusLength + GaitLength));
}

// Every byte of every kind's payload that the parse checks against a range,
// out of range, and the member that holds it as the file layouts give it.
struct RangeCheckedKind {
  int type;
  int subtype;
  ByteVector payload;  // in range everywhere
  // One byte to spoil. The offset counts from the start of the payload, not of the record.
  struct Byte {
    int offset;
    int value;  // out of range
    const char* member;
    int index;  // -1 for a single byte or a text
  };
  // Must be in rising order of offset, because the test compares the findings with this list one
  // by one in file order.
  std::vector<Byte> folded;
};

std::vector<RangeCheckedKind> RangeCheckedKinds() {
  std::vector<RangeCheckedKind> kinds;
  // Brain lobe: 112 bytes; each dendrite block of 47 from offset 18. A max
  // below its min (200) folds; the min itself does not.
  RangeCheckedKind lobe{0, 0, ByteVector(112, 0), {}};
  // Zero is out of range for the width and the height, so the zero-filled payload needs a 1 in
  // both.
  lobe.payload[2] = lobe.payload[3] = 1;
  lobe.folded = {{0, 64, "x", -1}, {1, 200, "y", -1}, {2, 0, "Width", -1}, {3, 65, "Height", -1},
                 {4, 3, "Perceptible", -1}};
  for (int d = 0; d < 2; ++d) {
    // The blocks start at 18 and 65, and the second ends at 112, the length of the payload.
    const int block = 18 + 47 * d;
    // These three bytes are the minimums. At 200 they put the maximums of 100, 100 and 199 behind
    // them below their minimum, which makes those fold although the same values could stand above
    // a lower one.
    for (const int min : {1, 5, 7}) lobe.payload[static_cast<std::size_t>(block + min)] = 200;
    const std::vector<RangeCheckedKind::Byte> dendrite = {
        {block + 2, 100, "max", d},          {block + 3, 4, "Spread", d},
        {block + 4, 9, "FanWidth", d},       {block + 6, 100, "InitialLTWMax", d},
        {block + 8, 199, "InitialStrengthMax", d}, {block + 9, 3, "Migration", d}};
    lobe.folded.insert(lobe.folded.end(), dendrite.begin(), dendrite.end());
  }
  kinds.push_back(lobe);
  kinds.push_back({1, 0, ByteVector(8, 0), {{0, 2, "Organ", -1}}});
  kinds.push_back({1, 1, {0, 0, 0, 0, 0, 1, 0, 0}, {{0, 255, "Organ", -1}, {5, 0, "Rate", -1}}});
  // The four counts stand at the even offsets, each followed by its chemical. Zero is below their
  // range, so the payload starts them at 1.
  kinds.push_back({1, 2, {1, 0, 1, 0, 1, 0, 1, 0, 0},
                   {{0, 0, "Conc", 0}, {2, 9, "Conc", 1}, {4, 12, "Conc", 2}, {6, 255, "Conc", 3}}});
  // This kind and the two after it have no checked byte. They still take a slot, and any finding
  // inside them would upset the comparison.
  kinds.push_back({1, 3, ByteVector(256, 0), {}});
  kinds.push_back({1, 4, ByteVector(2, 0), {}});
  kinds.push_back({2, 0, ByteVector(13, 0), {}});
  kinds.push_back({2, 1, {0, 'E', 'V', 'E', '_', 'A', 'D', 'A', 'M'}, {{0, 4, "Genus", -1}}});
  kinds.push_back({2, 2, {0, 0}, {{0, 6, "Region", -1}, {1, 10, "Variety", -1}}});
  RangeCheckedKind pose{2, 3, Cat({{0}, B(std::string(15, 'X'))}), {{0, 100, "pose", -1}}};
  // The 15 characters of the text alternate between 91 and 31, so it is tried both above and below
  // its range, which holds the "X" it starts with. A text is one member, so its characters carry
  // no index.
  for (int i = 1; i <= 15; ++i) pose.folded.push_back({i, i % 2 == 0 ? 31 : 91, "PoseString", -1});
  kinds.push_back(pose);
  RangeCheckedKind gait{2, 4, ByteVector(9, 0), {{0, 8, "Drive", -1}}};
  // Each animation step gets its own value, 100 to 107, and is expected at the index that matches
  // its place after the drive.
  for (int k = 0; k < 8; ++k) gait.folded.push_back({1 + k, 100 + k, "Anim", k});
  kinds.push_back(gait);
  // Instinct: three lobe/neurone pairs, then the decision.
  kinds.push_back({2, 5, ByteVector(9, 0), {{0, 255, "lobe", 0}, {2, 200, "lobe", 1}, {4, 100, "lobe", 2}, {6, 255, "Motor", -1}}});
  kinds.push_back({2, 6, {0, 0}, {{0, 3, "Pigment", -1}}});
  kinds.push_back({2, 7, {0, 0}, {}});
  return kinds;
}

// Puts one gene of each kind into a single genome with all its checked bytes spoilt, and builds
// the list of expected findings alongside. The comparison with KindCount makes the test fail when
// a kind is added without a row in the table.
TEST_F(CheckTest, EveryRangeCheckedByteOfEveryKindIsNamedByTheMemberHoldingIt) {
  const std::vector<RangeCheckedKind> kinds = RangeCheckedKinds();
  ASSERT_EQ(kinds.size(), static_cast<std::size_t>(GeneTypeRegistry::KindCount));
  // The genus record first, the others after it; each kind's bytes out of
  // range at once.
  std::vector<const RangeCheckedKind*> order;
  // Taken by reference, since the pointers kept in `order` must point into `kinds` and not at a
  // copy that ends with each turn of the loop.
  for (const RangeCheckedKind& kind : kinds) {
    const bool genus = kind.type == clsSpecies::Type && kind.subtype == clsSpecies::SubType;
    if (genus) order.insert(order.begin(), &kind);
    if (!genus) order.push_back(&kind);
  }
  ByteVector records;
  struct Expected {
    int offset;
    int slot;
    std::string member;
    int index;
  };
  std::vector<Expected> expected;
  for (std::size_t slot = 0; slot < order.size(); ++slot) {
    const RangeCheckedKind& kind = *order[slot];
    ByteVector payload = kind.payload;
    // A payload of the wrong length would shift all records after it and make their offsets
    // meaningless, so the table is checked against the gene class first.
    ASSERT_EQ(payload.size(), static_cast<std::size_t>(GeneTypeRegistry::MakeGene(kind.type, kind.subtype)->PayloadLength()));
    // Taken before the record is appended: what is there so far plus ten header bytes. The genus
    // payload starts at 10, that of the next gene at 19 + 10 = 29.
    const int start = static_cast<int>(records.size()) + 10;
    for (const RangeCheckedKind::Byte& byte : kind.folded) {
      payload[static_cast<std::size_t>(byte.offset)] = static_cast<std::uint8_t>(byte.value);
      expected.push_back({start + byte.offset, static_cast<int>(slot), byte.member, byte.index});
    }
    // The slot number gives each gene its own ID, and the other header bytes are zero, so the
    // findings come from the payloads alone.
    records = Cat({records, Record(kind.type, kind.subtype, static_cast<int>(slot) + 1, 0, 0, 0, payload)});
  }
  WriteBytes(dir / "g.gen", GenomeFile(records));

  const CliResult r = Run({"check", "--json", Path("g.gen")});
  EXPECT_EQ(r.status, 1);
  const JsonValue check = ParseJson(r.out);
  // A folded byte does not end the parse, however many there are.
  EXPECT_TRUE(check.at("stopped").is_null());
  // Equal counts rule out findings that are not in the list, and keep the index in the loop below
  // valid.
  ASSERT_EQ(check.at("folded").size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const JsonValue& folded = check.at("folded").at(i);
    const Expected& e = expected[i];
    SCOPED_TRACE("offset " + std::to_string(e.offset) + ", " + e.member);
    EXPECT_EQ(folded.at("offset").get<long long>(), e.offset);
    EXPECT_EQ(folded.at("slot").get<long long>(), e.slot);
    EXPECT_EQ(Bytes(folded.at("member")), e.member);
    // The table's -1 stands for a member without an index, which the JSON gives as null.
    if (e.index < 0) {
      EXPECT_TRUE(folded.at("index").is_null());
    } else {
      EXPECT_EQ(folded.at("index").get<long long>(), e.index);
    }
  }
}

TEST_F(CheckTest, AFoldOfTheFirstByteOfASecondMemberNamesThatMember) {
  // The gait's first animation step follows its drive; the reaction's second
  // count follows its first chemical.
  WriteBytes(dir / "g.gen", GenomeFile(Cat({GenusRecord(), GaitRecord(3, 1, {150, 0, 0, 0, 0, 0, 0, 0}),
                                            Record(1, 2, 4, 0, 0, 0, {1, 0, 0, 0, 1, 0, 1, 0, 32})})));
  const CliResult r = Run({"check", Path("g.gen")});
  EXPECT_EQ(r.status, 1);
  // The positions are 19 + 11 = 30, right after the drive, and 38 + 12 = 50, which is ten header
  // bytes and two of payload into the reaction. An error of one byte in finding the member would
  // name the drive or the chemical instead.
  EXPECT_EQ(r.out,
            "folded byte at offset " + std::to_string(GenusLength + 11) + " (gene 001 Anim[0]): 150 read as 50\n"
            "folded byte at offset " + std::to_string(GenusLength + GaitLength + 12) + " (gene 002 Conc[1]): 0 read as 1\n");
}

// The whole output is compared, so each defect must give its own line and no other. The two genus
// genes have IDs 1 and 2, because with one ID they would also share a key. In the last case the
// third gait has another drive, which shows that the key is only type, subtype and ID.
TEST_F(CheckTest, TheGenusGeneAndSharedKeys) {
  struct Case {
    const char* name;
    ByteVector records;
    std::string findings;
  };
  const std::vector<Case> cases = {
      {"no genus gene", GaitRecord(3), "no genus gene\n"},
      {"genus not first", Cat({GaitRecord(3), GenusRecord()}), "the genus gene is not in slot 000 (it is in 001)\n"},
      {"two genus genes", Cat({GenusRecord(1), GaitRecord(3), GenusRecord(2)}), "more than one genus gene: 000, 002\n"},
      {"a shared key", Cat({GenusRecord(), GaitRecord(3), GaitRecord(4), GaitRecord(3, 2)}),
       "genes sharing one key (type 2, subtype 4, ID 3): 001, 003\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(dir / "g.gen", GenomeFile(c.records));
    const CliResult r = Run({"check", Path("g.gen")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, c.findings);
  }
}

// The command is given only the genome; the caption file is found beside it under the same name,
// g.gno. Of its three entries just the one for ID 8 has no gene.
TEST_F(CheckTest, CaptionEntriesWithoutAGeneAndADamagedCaptionFile) {
  WriteBytes(dir / "g.gen", GenomeFile(Cat({GenusRecord(), GaitRecord(3)})));
  WriteBytes(dir / "g.gno", CaptionFileBytes(3, {{2, 1, 1, "genus", ""}, {2, 4, 8, "gone gait", ""}, {2, 4, 3, "gait", ""}}));
  CliResult r = Run({"check", Path("g.gen")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "caption entry without a gene (type 2, subtype 4, ID 8): \"gone gait\"\n");
  const JsonValue check = ParseJson(Run({"check", "--json", Path("g.gen")}).out);
  ASSERT_EQ(check.at("captionsWithoutGene").size(), 1u);
  EXPECT_EQ(check.at("captionsWithoutGene").at(0).at("id").get<long long>(), 8);
  EXPECT_EQ(Bytes(check.at("captionsWithoutGene").at(0).at("caption")), "gone gait");

  // Cut inside its second entry: the first is still checked.
  ByteVector cut = CaptionFileBytes(2, {{2, 4, 8, "gone gait", ""}, {2, 1, 1, "genus", ""}});
  // The first entry ends at 4 + 10 + 9 = 23, so 30 bytes leave seven of the second. The message
  // counts entries from 0 and therefore calls that one entry 1.
  cut.resize(30);
  WriteBytes(dir / "g.gno", cut);
  r = Run({"check", Path("g.gen")});
  // A damaged caption file is a finding about the genome and gives status 1, unlike a genome that
  // cannot be read at all.
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out,
            "caption file damaged: The caption file is damaged or too short: it ends inside entry 1 of 501\n"
            "caption entry without a gene (type 2, subtype 4, ID 8): \"gone gait\"\n");
}

// A missing genome, one that is too long and a missing argument give status 2 and no output, so a
// caller can tell them from a genome with findings.
TEST_F(CheckTest, UnreadableInputExitsTwo) {
  WriteBytes(dir / "long.gen", ByteVector(20002, 0));
  for (const char* name : {"missing.gen", "long.gen"}) {
    const CliResult r = Run({"check", Path(name)});
    EXPECT_EQ(r.status, 2) << name;
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err, "");
  }
  EXPECT_EQ(Run({"check"}).status, 2);
}

}  // namespace
}  // namespace tessaly::clitest
