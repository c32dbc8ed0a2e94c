#pragma once

// How far each target's inputs may grow, and how the name-list target reads
// its input. libFuzzer never tries inputs longer than its -max_len, and
// without one it picks the longest seed (at least 4096 bytes): far short of
// the formats' limits. Each target therefore sets a -max_len of its own
// unless the command line gives one.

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

// Puts "-max_len=<bytes>" first among the arguments unless one is given.
inline void DefaultMaxLen(int* argc, char*** argv, std::size_t bytes) {
  for (int i = 1; i < *argc; ++i) {
    if (std::string_view((*argv)[i]).substr(0, 9) == "-max_len=") return;
  }
  static std::string flag;
  static std::vector<char*> args;
  flag = "-max_len=" + std::to_string(bytes);
  args.assign(*argv, *argv + *argc);
  args.insert(args.begin() + 1, flag.data());
  args.push_back(nullptr);
  *argv = args.data();
  *argc = static_cast<int>(args.size()) - 1;
}

}  // namespace tessaly::fuzz

// Defines the target's libFuzzer start-up hook with its -max_len.
#define TESSALY_FUZZ_MAX_LEN(bytes)                                  \
  extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {     \
    tessaly::fuzz::DefaultMaxLen(argc, argv, bytes);                 \
    return 0;                                                        \
  }
