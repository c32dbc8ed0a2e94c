#pragma once

// How far each target's inputs may grow, and how the name-list target reads
// its input. libFuzzer never tries inputs longer than its -max_len, and
// without one it picks the longest seed (at least 4096 bytes): far short of
// the formats' limits. Even with one, its length control grows inputs so
// slowly that a run of minutes stays at a few thousand bytes. Each target
// therefore sets a -max_len of its own and -len_control=0 (try every length
// at once) unless the command line gives them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly::fuzz {

// A caption file whose one entry holds the longest caption and notes a
// 16-bit length allows (about 131 KB), or a table of 501 entries with texts
// of a few hundred bytes each.
inline constexpr std::size_t CaptionsMaxLen = std::size_t{1} << 18;
// A list entry of the longest text (65535 bytes) in each column, or a full
// chemical list of 257 entries with long descriptions.
inline constexpr std::size_t NameListMaxLen = std::size_t{1} << 18;
// A genome file is at most 20001 bytes; the reader ignores the rest.
inline constexpr std::size_t GenomeMaxLen = 20001;
// Gene notes: the longest text a caption file holds (a 16-bit length).
inline constexpr std::size_t RichTextMaxLen = 65535;

// The name-list target's input: the first byte is the number of entries per
// column, except that 255 adds the byte after it, so that lists as long as
// the chemical list (257 entries) can be tried. The file's bytes follow.
struct NameListInput {
  int entries = 0;
  const std::uint8_t* body = nullptr;
  std::size_t size = 0;
};
inline NameListInput DecodeNameListInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return {};
  if (data[0] < 255 || size == 1) return {data[0], data + 1, size - 1};
  return {255 + data[1], data + 2, size - 2};
}

// Puts "-max_len=<bytes>" and "-len_control=0" first among the arguments,
// each unless the command line gives it.
inline void DefaultLengthFlags(int* argc, char*** argv, std::size_t bytes) {
  const auto given = [&](std::string_view flag) {
    for (int i = 1; i < *argc; ++i) {
      if (std::string_view((*argv)[i]).substr(0, flag.size()) == flag) return true;
    }
    return false;
  };
  static std::string maxLen;
  static std::string lenControl = "-len_control=0";
  static std::vector<char*> args;
  maxLen = "-max_len=" + std::to_string(bytes);
  args.assign(*argv, *argv + *argc);
  if (!given("-len_control=")) args.insert(args.begin() + 1, lenControl.data());
  if (!given("-max_len=")) args.insert(args.begin() + 1, maxLen.data());
  args.push_back(nullptr);
  *argv = args.data();
  *argc = static_cast<int>(args.size()) - 1;
}

}  // namespace tessaly::fuzz

// Defines the target's libFuzzer start-up hook with its -max_len (and
// -len_control=0).
#define TESSALY_FUZZ_MAX_LEN(bytes)                              \
  extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) { \
    tessaly::fuzz::DefaultLengthFlags(argc, argv, bytes);        \
    return 0;                                                    \
  }
