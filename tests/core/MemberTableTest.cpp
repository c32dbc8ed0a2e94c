// The member table each gene kind states its payload with: visiting goes
// through the very bytes writing puts out, in the same order, and a table
// that does not tile its payload is refused.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <stdexcept>

#include "GeneFixtures.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/MemberTable.h"
#include "genome/MemberVisitor.h"

namespace tessaly {
namespace {

using testing::ByteList;

// The payload as visiting meets it: every field's bytes where the field says
// it stands, a rule as its eight bytes (zeros when unset) and a text as its
// characters.
struct VisitedBytes : MemberVisitor {
  ByteList bytes;
  std::vector<std::string> misplaced;

  // The bytes gathered so far are where the next field must begin. A field that says otherwise is
  // noted and the visit goes on, so the bytes can still be compared.
  void At(const PayloadField& field) {
    if (field.offset != static_cast<int>(bytes.size())) misplaced.push_back(field.member->name);
  }
  void Bytes(const PayloadField& field, std::uint8_t* values) override {
    At(field);
    bytes.insert(bytes.end(), values, values + field.width);
  }
  void Rule(const PayloadField& field, SVRule& rule) override {
    At(field);
    const SVRuleBytes shown = rule.value_or(SVRuleBytes{});
    bytes.insert(bytes.end(), shown.begin(), shown.end());
  }
  void Text(const PayloadField& field, std::string& text) override {
    At(field);
    bytes.insert(bytes.end(), text.begin(), text.end());
  }
};

// The gene is not const because visitors are handed its bytes to change; this one only reads. Both
// sides are taken from the gene as it stands, so a value altered by parsing does not matter.
void ExpectVisitedAsWritten(Gene& gene) {
  VisitedBytes visited;
  gene.VisitMembers(visited);
  // The message is built only on failure, so front() is not called on an empty list.
  EXPECT_TRUE(visited.misplaced.empty()) << "first misplaced: " << visited.misplaced.front();
  EXPECT_EQ(visited.bytes, testing::PayloadOf(gene));
}

TEST(MemberTable, EveryKindsTableTakesItsWholePayloadInFileOrder) {
  for (const GeneKind& kind : GeneTypeRegistry::Kinds()) {
    SCOPED_TRACE(kind.className);
    const std::unique_ptr<Gene> gene = GeneTypeRegistry::MakeGene(kind.type, kind.subtype);
    const MemberTable& table = gene->Members();
    EXPECT_EQ(table.Length(), static_cast<int>(testing::PayloadOf(*gene).size()));
    int next = 0;
    // Each field must begin where the one before ended and the last must end at Length(), which
    // leaves room for neither gap nor overlap.
    for (const PayloadField& field : table.Fields()) {
      EXPECT_EQ(field.offset, next) << field.member->name;
      EXPECT_EQ(table.FieldAt(field.offset), &field);
      // Both ends of a field lead back to the same entry; offsets just outside the payload give
      // null.
      EXPECT_EQ(table.FieldAt(field.offset + field.width - 1), &field);
      next = field.offset + field.width;
    }
    EXPECT_EQ(next, table.Length());
    EXPECT_EQ(table.FieldAt(-1), nullptr);
    EXPECT_EQ(table.FieldAt(table.Length()), nullptr);
  }
}

TEST(MemberTable, VisitedBytesAreTheWrittenBytesForTheSampleAndRandomPayloads) {
  std::ifstream in(std::string(TESSALY_SAMPLES_DIR) + "/sample-creature.gen", std::ios::binary);
  const ByteList sample{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  Genome genome;
  testing::Load(genome, sample);
  ASSERT_EQ(genome.ParseGenome().outcome, ParseOutcome::Complete);
  std::vector<bool> seen(GeneTypeRegistry::KindCount, false);
  for (int slot = 0; slot < genome.GeneCount; ++slot) {
    Gene& gene = *genome.Slot(slot);
    SCOPED_TRACE("sample slot " + std::to_string(slot));
    ExpectVisitedAsWritten(gene);
    for (std::size_t k = 0; k < GeneTypeRegistry::Kinds().size(); ++k) {
      const GeneKind& kind = GeneTypeRegistry::Kinds()[k];
      if (kind.type == gene.GeneType && kind.subtype == gene.GeneSubType) seen[k] = true;
    }
  }
  // Without this, a kind missing from the sample would go unchecked on the sample's data and
  // nobody would notice.
  EXPECT_EQ(std::count(seen.begin(), seen.end(), false), 0) << "the sample lacks a kind";

  // Random bytes, folded by the parse or not, and new genes with unset rules.
  std::mt19937 random(25);
  for (const GeneKind& kind : GeneTypeRegistry::Kinds()) {
    SCOPED_TRACE(kind.className);
    ExpectVisitedAsWritten(*GeneTypeRegistry::MakeGene(kind.type, kind.subtype));
    for (int round = 0; round < 20; ++round) {
      ByteList payload(static_cast<std::size_t>(GeneTypeRegistry::MakeGene(kind.type, kind.subtype)->PayloadLength()));
      for (std::uint8_t& byte : payload) byte = static_cast<std::uint8_t>(random());
      Genome one;
      testing::Load(one, testing::Concat({testing::Record(kind.type, kind.subtype, payload), testing::kGend}));
      ASSERT_EQ(one.ParseGenome().outcome, ParseOutcome::Complete);
      ExpectVisitedAsWritten(*one.Slot(0));
    }
  }
}

// A kind of two bytes and an array, for tables that go wrong.
class clsProbe : public GeneOf<clsProbe> {
 public:
  static constexpr int Type = 9;
  static constexpr int SubType = 9;
  std::uint8_t first = 0;
  std::uint8_t second = 0;
  std::array<std::uint8_t, 2> pair{};
  static const MemberTable& Table() {
    // Offsets 0, 1 and 2 to 3 cover the four bytes once each. The table is a static local, so it
    // is built and checked on the first call.
    static const MemberTable table(4, {Member("first", &clsProbe::first).At(0), Member("second", &clsProbe::second).At(1),
                                       Member("pair", &clsProbe::pair).At(2)});
    return table;
  }
};

TEST(MemberTable, ATableThatDoesNotTileItsPayloadIsRefused) {
  using P = clsProbe;
  // Building is enough, since the constructor itself does the checking and throws. The cases wrap
  // it in functions so that the throw happens inside EXPECT_THROW and not while the list is being
  // made.
  const auto make = [](int length, std::initializer_list<PayloadMember> members) { MemberTable table(length, members); };
  struct Case {
    const char* what;
    std::function<void()> build;
  };
  // In the gap, byte 1 belongs to no member. In the interleaved case pair takes bytes 0 and 2, so
  // it meets first at 0 and leaves 1 open. A lower bound must stand earlier in the payload than
  // the member it limits, because its value has to be known by then.
  const std::vector<Case> cases = {
      {"a gap", [&] { make(4, {Member("first", &P::first).At(0), Member("pair", &P::pair).At(2)}); }},
      {"an overlap", [&] { make(3, {Member("first", &P::first).At(0), Member("pair", &P::pair).At(0)}); }},
      {"interleaved elements over another member",
       [&] { make(3, {Member("first", &P::first).At(0), Member("pair", &P::pair).At(0, 2)}); }},
      {"bytes past the payload", [&] { make(2, {Member("first", &P::first).At(0), Member("pair", &P::pair).At(1)}); }},
      {"a short payload", [&] { make(4, {Member("first", &P::first).At(0), Member("pair", &P::pair).At(1)}); }},
      {"a lower bound read after its member",
       [&] { make(3, {Member("first", &P::first).At(2), Member("pair", &P::pair).At(0).AtLeast("first")}); }},
      {"a lower bound that is no member",
       [&] { make(3, {Member("first", &P::first).At(0), Member("pair", &P::pair).At(1).AtLeast("none")}); }},
      {"an empty range", [&] { make(1, {Member("first", &P::first).At(0).Range(5, 4)}); }},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(c.build(), std::logic_error) << c.what;
  }
  EXPECT_NO_THROW(clsProbe::Table());
  // Interleaving as such is allowed: pair at 0 and 2, first at 1 and second at 3 fill all four
  // bytes.
  EXPECT_NO_THROW(make(4, {Member("pair", &P::pair).At(0, 2), Member("first", &P::first).At(1),
                           Member("second", &P::second).At(3)}));
}

// Two interleaved pairs (low, high): each high at least its own low.
class clsPairs : public GeneOf<clsPairs> {
 public:
  static constexpr int Type = 9;
  static constexpr int SubType = 8;
  std::array<std::uint8_t, 2> low{};
  std::array<std::uint8_t, 2> high{};
  static const MemberTable& Table() {
    // low takes bytes 0 and 2, high takes 1 and 3, so each low stands just before its high.
    static const MemberTable table(4, {Member("low", &clsPairs::low).At(0, 2),
                                       Member("high", &clsPairs::high).At(1, 2).AtLeast("low")});
    return table;
  }
};
TEST(MemberTable, AnElementsLowerBoundIsTheSameElementOfItsBoundMember) {
  clsPairs pairs;
  Genome genome;
  testing::Load(genome, {10, 5, 200, 250});
  // Reads the four bytes from the genome directly, with no record header and no ParseGenome.
  pairs.SetMembers(genome);
  EXPECT_EQ(pairs.low, (std::array<std::uint8_t, 2>{10, 200}));
  // 5 below 10: 10 + 5 mod 246; 250 is at least 200.
  EXPECT_EQ(pairs.high, (std::array<std::uint8_t, 2>{15, 250}));
  // The 246 above is the number of values from 10 to 255. Of the four bytes only the 5 was
  // changed, so one correction is counted.
  EXPECT_EQ(genome.CorrectionCount, 1);
}

}  // namespace
}  // namespace tessaly
