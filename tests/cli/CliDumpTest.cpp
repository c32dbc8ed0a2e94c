// tessaly-cli dump: the gene-list columns and the JSON form of every gene.
#include <algorithm>

#include "CliFixture.h"
#include "JsonValue.h"
#include "genes/biochemistry/clsEmitter.h"
#include "genes/biochemistry/clsInject.h"
#include "genes/biochemistry/clsReceptor.h"
#include "genes/body/clsPose.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/Genome.h"

namespace tessaly::clitest {
namespace {

using DumpTextTest = CliFixture;
using DumpJsonTest = CliFixture;

// Ends every line with LF, the last one too, so a comparison also fails when the tool leaves out
// the final line break or adds another.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST_F(DumpTextTest, HeaderColumnsShowNumberGenerationStageAndSex) {
  // A genus payload is nine bytes: the genus number, then two four-character monikers, here EVE_
  // and ADAM. All five genes share it, so the rows differ only through their headers.
  const ByteVector payload = Cat({{0}, B("EVE_ADAM")});
  // After type and subtype, Record takes ID, Generation, SwitchOn and Mutability, the order these
  // bytes have in the file. The second gene has 7, 6 and 8 in the last three and must print 7, Old
  // and m.
  WriteBytes(dir / "g.gen", GenomeFile(Cat({
                                Record(2, 1, 1, 0, 0, 0, payload),
                                Record(2, 1, 2, 7, 6, 8, payload),     // male only
                                Record(2, 1, 3, 255, 4, 16, payload),  // female only
                                Record(2, 1, 4, 1, 1, 24, payload),    // both bits: male
                                Record(2, 1, 5, 0, 2, 7, payload),     // no sex bit
                            })));
  const CliResult r = Run({"dump", Path("g.gen")});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  // The first column is the slot, counted from 0, not the ID: the gene with ID 1 prints 000. In
  // the mutability byte the bit of value 8 gives m and that of value 16 gives f. 24 sets both and
  // prints m, 7 sets neither and prints a dash.
  EXPECT_EQ(r.out, Lines({"000\t 0\tEmbryo\t-\t<no caption>\tCreature: Genus",
                          "001\t 7\tOld\tm\t<no caption>\tCreature: Genus",
                          "002\t 255\tAdult\tf\t<no caption>\tCreature: Genus",
                          "003\t 1\tChild\tm\t<no caption>\tCreature: Genus",
                          "004\t 0\tYouth\t-\t<no caption>\tCreature: Genus"}));
}

TEST_F(DumpTextTest, DescriptionComesFromTheGenomesOwnCaptionFile) {
  const ByteVector genome = GenomeFile(Cat({GenusRecord(1), GenusRecord(2), GenusRecord(3)}));
  // Entries are found by type, subtype and ID, not by position: the entry for ID 3 comes second in
  // the file but belongs to the third gene. The entry with ID 2 has type 1 and subtype 0, so it
  // must not match the genus gene of the same ID.
  const ByteVector captions =
      CaptionFileBytes(3, {{2, 1, 1, "001 Header Gene", "{\\rtf1 notes}"}, {2, 1, 3, "", ""}, {1, 0, 2, "other", ""}});
  WriteBytes(dir / "g.gen", genome);
  WriteBytes(dir / "g.gno", captions);
  // Only a name ending in ".gen" has a caption file.
  WriteBytes(dir / "upper.GEN", genome);
  WriteBytes(dir / "upper.gno", captions);

  CliResult r = Run({"dump", Path("g.gen")});
  EXPECT_EQ(r.status, 0);
  // An entry with an empty caption leaves the column empty, as in the third row. The substitute
  // text appears only where no entry matches, as in the second.
  EXPECT_EQ(r.out, Lines({"000\t 0\tEmbryo\t-\t001 Header Gene\tCreature: Genus",
                          "001\t 0\tEmbryo\t-\t<no caption>\tCreature: Genus",
                          "002\t 0\tEmbryo\t-\t\tCreature: Genus"}));

  r = Run({"dump", Path("upper.GEN")});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, Lines({"000\t 0\tEmbryo\t-\t<no caption>\tCreature: Genus",
                          "001\t 0\tEmbryo\t-\t<no caption>\tCreature: Genus",
                          "002\t 0\tEmbryo\t-\t<no caption>\tCreature: Genus"}));
}

TEST_F(DumpTextTest, DamagedCaptionFileIsReportedAndTheGenesListedAllTheSame) {
  WriteBytes(dir / "g.gen", GenomeFile(Cat({GenusRecord(1), GenusRecord(2)})));
  // The first entry is whole; the file ends inside the second.
  ByteVector captions = CaptionFileBytes(2, {{2, 1, 1, "caption", ""}, {2, 1, 2, "second", ""}});
  // Keeps 25 bytes: 4 before the first entry, 10 fixed bytes and the 7 letters of "caption" for
  // that entry, and 4 bytes of the second.
  captions.resize(4 + 10 + 7 + 4);
  WriteBytes(dir / "g.gno", captions);
  const CliResult r = Run({"dump", Path("g.gen")});
  // Captions are an extra to the listing: the genome itself loaded whole, so the status stays 0
  // although stderr has a message.
  EXPECT_EQ(r.status, 0);
  // rfind with start position 0 can match only at the beginning, so this is a prefix test. The
  // error number and its text after "Error ID" are left open.
  EXPECT_EQ(r.err.rfind("Error reading caption file '" + Path("g.gno") + "'\nDescription: Error ID", 0), 0u) << r.err;
  // The entry read before the damage is still used; only the gene whose entry was cut loses its
  // caption.
  EXPECT_EQ(r.out, "000\t 0\tEmbryo\t-\tcaption\tCreature: Genus\n"
                   "001\t 0\tEmbryo\t-\t<no caption>\tCreature: Genus\n");
}

// A genome of genes whose Type column has a chemical or pose detail.
ByteVector DetailGenome() {
  Genome genome;
  // Hands the new gene to the genome and returns the pointer AddGene gives back, so that a caller
  // can fill in its members. The static_casts below are unchecked: the class must be the one the
  // registry makes for that type and subtype.
  auto add = [&genome](int type, int subtype) { return genome.AddGene(GeneTypeRegistry::MakeGene(type, subtype)); };
  add(2, 1);
  static_cast<clsEmitter*>(add(1, 1))->Chem = 0;
  static_cast<clsEmitter*>(add(1, 1))->Chem = 3;
  static_cast<clsReceptor*>(add(1, 0))->Chem = 255;
  static_cast<clsInject*>(add(1, 4))->Chem = 3;
  static_cast<clsPose*>(add(2, 3))->pose = 5;
  // A reaction has no detail, so its Type column must end without parentheses.
  add(1, 2);
  const GenomeImageResult written = genome.SerialiseGenome();
  // An ASSERT macro returns without a value and so can't be used in a function that returns one.
  // EXPECT records the failure and lets the function go on.
  EXPECT_TRUE(written.fits);
  return ByteVector(written.image.begin(), written.image.end());
}

TEST_F(DumpTextTest, TypeColumnNamesChemicalsAndPosesFromTheProgramDirectory) {
  WriteBytes(dir / "g.gen", DetailGenome());
  // Cuts the output at each LF and keeps what follows the last tab of the line, so the checks
  // below don't depend on the other columns.
  const auto typeColumn = [](const std::string& out) {
    std::vector<std::string> types;
    std::size_t start = 0;
    while (start < out.size()) {
      const std::size_t end = out.find('\n', start);
      const std::string line = out.substr(start, end - start);
      types.push_back(line.substr(line.rfind('\t') + 1));
      start = end + 1;
    }
    return types;
  };

  // No list files: the numeric substitutes.
  CliResult r = Run({"dump", Path("g.gen")});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(typeColumn(r.out), (std::vector<std::string>{
                                   "Creature: Genus",
                                   "Biochemistry: Chemical Emitter (<none>)",
                                   "Biochemistry: Chemical Emitter (3)",
                                   "Biochemistry: Chemical Receptor (255)",
                                   "Biochemistry: Chemical Initial Concentration (3)",
                                   "Creature: Pose (5)",
                                   "Biochemistry: Chemical Reaction",
                               }));

  // The position in a list is the number looked up: index 3 names chemical 3 and index 5 names
  // pose 5. Every other entry carries its own index, so a lookup that is off by one shows up as a
  // wrong name, such as chem254 for 255.
  std::vector<std::string> chemicals(257), poses(101);
  for (int i = 0; i < 257; ++i) chemicals[static_cast<std::size_t>(i)] = "chem" + std::to_string(i);
  for (int i = 0; i < 101; ++i) poses[static_cast<std::size_t>(i)] = "pose" + std::to_string(i);
  // The hex escape ends at the g, which is no hex digit, so E9 is one byte. The text dump must
  // pass it on as that byte, not as UTF-8.
  chemicals[3] = "Glyc\xE9gen";
  poses[5] = "Crouch";
  WriteBytes(home / "chemicals.txt", NameListBytes(chemicals, std::vector<std::string>(257)));
  WriteBytes(home / "posename.txt", NameListBytes(poses, std::vector<std::string>(101)));
  // The genome file is unchanged since the first run, so the two new lists alone account for the
  // different details.
  r = Run({"dump", Path("g.gen")});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(typeColumn(r.out), (std::vector<std::string>{
                                   "Creature: Genus",
                                   "Biochemistry: Chemical Emitter (chem0)",
                                   "Biochemistry: Chemical Emitter (Glyc\xE9gen)",
                                   "Biochemistry: Chemical Receptor (chem255)",
                                   "Biochemistry: Chemical Initial Concentration (Glyc\xE9gen)",
                                   "Creature: Pose (Crouch)",
                                   "Biochemistry: Chemical Reaction",
                               }));
}

// Started by its bare name through PATH from another directory, the tool
// still finds the program files beside its executable.
TEST_F(DumpTextTest, StartedThroughPathFindsTheProgramFilesBesideTheExecutable) {
  WriteBytes(dir / "g.gen", DetailGenome());
  const fs::path bin = dir / "bin";
  const fs::path elsewhere = dir / "elsewhere";
  fs::create_directories(bin);
  fs::create_directories(elsewhere);
  // Another name than the built tool's: Windows looks for a bare name in the
  // caller's own directory before PATH.
  fs::path program = "tessaly-cli-on-path";
  // Appends the built tool's extension without a path separator. On a system whose programs have
  // none, this adds nothing.
  program += fs::path(TESSALY_CLI_PATH).extension();
  fs::copy_file(TESSALY_CLI_PATH, bin / program);
  std::vector<std::string> chemicals(257, "chem");
  chemicals[3] = "Beside the program";
  // Both files get the same names, so the result doesn't depend on which of them the tool reads.
  WriteBytes(bin / "chemicals.def", NameListBytes(chemicals, std::vector<std::string>(257)));
  WriteBytes(bin / "chemicals.txt", NameListBytes(chemicals, std::vector<std::string>(257)));

#ifdef _WIN32
  const char separator = ';';
#else
  const char separator = ':';
#endif
  const char* oldPath = std::getenv("PATH");
  // The copy's folder comes first and the inherited PATH follows. When PATH is unset, the folder
  // stands alone, without a trailing separator.
  const std::string path = PathText(bin) + (oldPath != nullptr ? separator + std::string(oldPath) : "");
  // The program is given without folder or extension, so it has to be looked up through PATH.
  // TESSALY_HOME gets no value, since it could otherwise lead the tool to the fixture's files
  // instead of those beside the copy.
  const Launch launch{PathText(program.stem()),
                      {{"TESSALY_HOME", std::nullopt}, {"PATH", path}, {"XDG_DATA_HOME", PathText(dir / "data")},
                       {"APPDATA", PathText(dir / "data")}},
                      elsewhere};
  const CliResult r = RunWith(launch, {"dump", Path("g.gen")});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  // The tab before and the LF after the text pin down the whole last column. The match comes from
  // the emitter with chemical 3, the one list entry that isn't just "chem".
  EXPECT_NE(r.out.find("\tBiochemistry: Chemical Emitter (Beside the program)\n"), std::string::npos) << r.out;
}

// The recorded outputs were made on Linux; every system gives them byte for
// byte (no CR before LF, no other conversion).
TEST_F(DumpTextTest, SampleOutputsEqualTheRecordedOnes) {
  const std::string samples = TESSALY_SAMPLES_DIR;
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"dump", samples + "/sample-creature.gen"}, samples + "/sample-creature.dump.txt"},
      {{"dump", "--json", samples + "/sample-creature.gen"}, samples + "/sample-creature.dump.json"},
  };
  for (const auto& [args, recorded] : cases) {
    const CliResult r = Run(args);
    EXPECT_EQ(r.status, 0) << recorded;
    EXPECT_EQ(r.err, "") << recorded;
    const ByteVector expected = ReadBytes(recorded);
    // Without this, an empty recording would match a dump that printed nothing.
    ASSERT_FALSE(expected.empty()) << recorded;
    EXPECT_EQ(r.out, std::string(expected.begin(), expected.end())) << recorded;
  }
}

TEST_F(DumpTextTest, StatusFollowsTheLoad) {
  // The file ends right after the bad marker. The gene before it is still listed, and status 1
  // tells this partial load from the missing file below, which gives 2 and no output even with
  // --json.
  WriteBytes(dir / "stopped.gen", Cat({GenusRecord(), B("junk")}));
  CliResult r = Run({"dump", Path("stopped.gen")});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "Invalid Genome. Expected 'gene', found 'junk'\n");
  EXPECT_EQ(r.out, Lines({"000\t 0\tEmbryo\t-\t<no caption>\tCreature: Genus"}));

  r = Run({"dump", "--json", Path("missing.gen")});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "Can't find file '" + Path("missing.gen") + "'\n");
  EXPECT_EQ(r.out, "");
}

// A range that runs past the end gives an empty vector, not a shortened one. The comparisons with
// "gene" and "gend" then fail cleanly instead of reading outside the file.
ByteVector Slice(const ByteVector& bytes, std::size_t from, std::size_t count) {
  if (from + count > bytes.size()) return {};
  return ByteVector(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                    bytes.begin() + static_cast<std::ptrdiff_t>(from + count));
}

// The bytes of a gene's members in the JSON dump: a number is one byte, an
// array its bytes, a rule its eight bytes (eight zeros when unset), a text its
// characters. Indexed members come as whole arrays, so the order can differ
// from the file's, where such members may be interleaved.
ByteVector MemberBytes(const JsonValue& members) {
  ByteVector bytes;
  for (const auto& [name, value] : members.items()) {
    if (value.is_number_integer()) {
      // The cast keeps the low eight bits, so -1 would count as 255.
      bytes.push_back(static_cast<std::uint8_t>(value.get<long long>()));
    } else if (value.is_array()) {
      for (const JsonValue& item : value) bytes.push_back(static_cast<std::uint8_t>(item.get<long long>()));
    } else if (value.is_string()) {
      // Bytes turns each character back into the single byte of the same number, so U+00E9 counts
      // as one byte here, not as its two in UTF-8.
      bytes = Cat({bytes, B(Bytes(value))});
    } else if (value.is_null()) {
      bytes = Cat({bytes, ByteVector(8, 0)});
    } else {
      // Such a member adds no bytes, so the caller's length check fails for that gene as well.
      ADD_FAILURE() << "unexpected member kind for " << name;
    }
  }
  return bytes;
}

TEST_F(DumpJsonTest, SampleDumpHoldsEveryByteOfEveryGene) {
  const std::string sample = std::string(TESSALY_SAMPLES_DIR) + "/sample-creature.gen";
  const CliResult r = Run({"dump", "--json", sample});
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const JsonValue dump = ParseJson(r.out);
  EXPECT_EQ(dump.at("corrections").get<long long>(), 0);
  EXPECT_TRUE(dump.at("messages").empty());
  const JsonValue& genes = dump.at("genes");
  ASSERT_EQ(genes.size(), 322u);

  // Walk the file record by record: the header fields must match, and the
  // members must hold exactly the payload's bytes.
  const ByteVector file = ReadBytes(sample);
  std::size_t at = 0;
  for (std::size_t i = 0; i < genes.size(); ++i) {
    SCOPED_TRACE("gene " + std::to_string(i));
    const JsonValue& gene = genes.at(i);
    EXPECT_EQ(gene.at("slot").get<long long>(), static_cast<long long>(i));
    const int type = static_cast<int>(gene.at("type").get<long long>());
    const int subtype = static_cast<int>(gene.at("subtype").get<long long>());
    const GeneKind* kind = GeneTypeRegistry::Find(type, subtype);
    // Find gives null for an unknown pair, and the lines below use kind and a gene made from the
    // same pair. The test must stop here in that case.
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(Bytes(gene.at("kind")), kind->displayName);

    ASSERT_EQ(Slice(file, at, 4), B("gene"));
    ByteVector dumped;
    // This is the order of the six bytes after the marker, so it must not be changed.
    for (const char* field : {"type", "subtype", "ID", "Generation", "SwitchOn", "Mutability"}) {
      dumped.push_back(static_cast<std::uint8_t>(gene.at(field).get<long long>()));
    }
    EXPECT_EQ(dumped, Slice(file, at + 4, 6));

    // The length comes from a fresh gene of the same kind. For a genus gene it is 9, which makes a
    // record of 19 bytes.
    const std::size_t length = static_cast<std::size_t>(GeneTypeRegistry::MakeGene(type, subtype)->PayloadLength());
    ByteVector payload = Slice(file, at + 10, length);
    ByteVector members = MemberBytes(gene.at("members"));
    ASSERT_EQ(members.size(), length) << kind->displayName;
    // Sorting both sides removes the difference in order. What is compared is which byte values
    // occur and how often, not which member holds them.
    std::sort(payload.begin(), payload.end());
    std::sort(members.begin(), members.end());
    EXPECT_EQ(members, payload) << kind->displayName;
    at += 10 + length;
  }
  // The end marker directly after the last record shows that the file has no gene the dump left
  // out.
  EXPECT_EQ(Slice(file, at, 4), B("gend"));
}

TEST_F(DumpJsonTest, MonikerBytesSurviveAsCharactersOfTheSameNumber) {
  // The explicit length is needed because the text has a zero byte inside; built from the pointer
  // alone it would stop after two characters.
  const std::string mum("A\xE9\0B", 4);
  // A control character, a quote, a backslash and a byte above 7F: the first three must be escaped
  // in JSON, and the last becomes two bytes in UTF-8.
  const std::string dad("\x01\"\\\x9F", 4);
  WriteBytes(dir / "g.gen", GenomeFile(GenusRecord(1, 0, 0, mum + dad)));
  const CliResult r = Run({"dump", "--json", Path("g.gen")});
  ASSERT_EQ(r.status, 0);
  const JsonValue dump = ParseJson(r.out);
  const JsonValue& gene = dump.at("genes").at(0);
  EXPECT_EQ(Bytes(gene.at("kind")), "Genus");
  EXPECT_EQ(gene.at("members").at("Genus").get<long long>(), 0);
  // E9 arrives as U+00E9, which UTF-8 writes as C3 A9, so the four bytes of the moniker become
  // five. The zero byte must survive too.
  EXPECT_EQ(gene.at("members").at("Mum").get<std::string>(), std::string("A\xC3\xA9\0B", 5));
  EXPECT_EQ(Bytes(gene.at("members").at("Dad")), dad);
}

TEST_F(DumpJsonTest, CorrectionsAndMessagesOfTheLoadAreListed) {
  // The second record has the right form but names a kind that doesn't exist, so one gene is kept
  // and one message follows.
  WriteBytes(dir / "g.gen", GenomeFile(Cat({Record(5, 1, 1, 0, 9, 0, Cat({{7}, B("EVE_ADAM")})),
                                            Record(1, 9, 0, 0, 0, 0, {})})));
  const CliResult r = Run({"dump", "--json", Path("g.gen")});
  EXPECT_EQ(r.status, 1);
  const JsonValue dump = ParseJson(r.out);
  // Type 5, switch-on 9 and genus 7 fold; the parse then stops at the
  // unknown kind, so no count of corrections is reported.
  EXPECT_EQ(dump.at("corrections").get<long long>(), 3);
  ASSERT_EQ(dump.at("messages").size(), 1u);
  EXPECT_EQ(Bytes(dump.at("messages").at(0)),
            "Error: trying to create a gene of type 1 and subtype 9 when no such type or subtype is known to me!");
  ASSERT_EQ(dump.at("genes").size(), 1u);
  const JsonValue& genus = dump.at("genes").at(0);
  // The dump shows the values after folding: type 5 became 2, switch-on 9 became 2 and genus 7
  // became 3.
  EXPECT_EQ(genus.at("type").get<long long>(), 2);
  EXPECT_EQ(genus.at("SwitchOn").get<long long>(), 2);
  EXPECT_EQ(genus.at("members").at("Genus").get<long long>(), 3);
  // stderr holds the one message and nothing about the three corrections, which appear only in the
  // JSON.
  EXPECT_EQ(r.err, Bytes(dump.at("messages").at(0)) + "\n");
}

}  // namespace
}  // namespace tessaly::clitest
