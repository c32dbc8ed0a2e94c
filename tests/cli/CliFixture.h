#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace tessaly::clitest {

namespace fs = std::filesystem;
using ByteVector = std::vector<std::uint8_t>;

struct CliResult {
  int status = -1;
  std::string out;
  std::string err;
};

inline ByteVector ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const fs::path& path, const ByteVector& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline ByteVector B(const std::string& text) { return ByteVector(text.begin(), text.end()); }

inline ByteVector Cat(std::initializer_list<ByteVector> parts) {
  ByteVector all;
  for (const ByteVector& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// A gene record: "gene", the six header bytes, then the payload.
inline ByteVector Record(int type, int subtype, int id, int generation, int switchOn, int mutability,
                         const ByteVector& payload) {
  ByteVector r = B("gene");
  for (int b : {type, subtype, id, generation, switchOn, mutability}) r.push_back(static_cast<std::uint8_t>(b));
  r.insert(r.end(), payload.begin(), payload.end());
  return r;
}

inline ByteVector GenusRecord(int id = 1, int switchOn = 0, int mutability = 0, const std::string& monikers = "EVE_ADAM") {
  ByteVector payload{0};
  payload.insert(payload.end(), monikers.begin(), monikers.end());
  return Record(2, 1, id, 0, switchOn, mutability, payload);
}

// The file a genome of these records is written as: records, "gend", zeros to 20001 bytes.
inline ByteVector GenomeFile(const ByteVector& records) {
  ByteVector file = Cat({records, B("gend")});
  file.resize(20001, 0);
  return file;
}

inline void Put16(ByteVector& bytes, int value) {
  bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

struct CaptionEntry {
  int type, subtype, id;
  std::string caption, notes;
};

// A caption file: value type 2, the count, then 501 entries (the given ones
// first, empty ones after them).
inline ByteVector CaptionFileBytes(int count, const std::vector<CaptionEntry>& entries) {
  ByteVector file;
  Put16(file, 2);
  Put16(file, count);
  for (int i = 0; i < 501; ++i) {
    const CaptionEntry e = i < static_cast<int>(entries.size()) ? entries[static_cast<std::size_t>(i)] : CaptionEntry{};
    Put16(file, e.type);
    Put16(file, e.subtype);
    Put16(file, e.id);
    Put16(file, static_cast<int>(e.caption.size()));
    file.insert(file.end(), e.caption.begin(), e.caption.end());
    Put16(file, static_cast<int>(e.notes.size()));
    file.insert(file.end(), e.notes.begin(), e.notes.end());
  }
  return file;
}

// A name-list file: the first column's texts, then the second's, each
// behind a 16-bit length.
inline ByteVector NameListBytes(const std::vector<std::string>& first, const std::vector<std::string>& second) {
  ByteVector file;
  for (const auto* column : {&first, &second}) {
    for (const std::string& text : *column) {
      Put16(file, static_cast<int>(text.size()));
      file.insert(file.end(), text.begin(), text.end());
    }
  }
  return file;
}

// Runs the built tool in a fresh directory, with TESSALY_HOME set to an
// empty program directory unless a test puts files there.
class CliFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    dir = fs::temp_directory_path() / ("tessaly-cli-test-" + std::to_string(random()) + std::to_string(random()));
    home = dir / "home";
    fs::create_directories(home);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }

  static std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
      if (c == '\'') quoted += "'\\''";
      else quoted += c;
    }
    return quoted + "'";
  }

  CliResult Run(const std::vector<std::string>& args) {
    const fs::path out = dir / "stdout.txt";
    const fs::path err = dir / "stderr.txt";
    std::string command = "TESSALY_HOME=" + Quote(home.string()) + " " + Quote(TESSALY_CLI_PATH);
    for (const std::string& a : args) command += " " + Quote(a);
    command += " >" + Quote(out.string()) + " 2>" + Quote(err.string());
    const int raw = std::system(command.c_str());
    CliResult result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    const ByteVector o = ReadBytes(out);
    const ByteVector e = ReadBytes(err);
    result.out.assign(o.begin(), o.end());
    result.err.assign(e.begin(), e.end());
    return result;
  }

  std::string Path(const std::string& name) const { return (dir / name).string(); }

  fs::path dir;
  fs::path home;
};

}  // namespace tessaly::clitest
