/*
 * Gives the tool its arguments without the program's name, as UTF-8 on Windows and unchanged
 * elsewhere, and keeps its output bytes untranslated.
 */
#include "CommandLine.h"

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <memory>
#endif

namespace tessaly::cli {

#ifdef _WIN32
namespace {

std::string Utf8(const wchar_t* text) {
  // With length -1 the count includes the terminator: "é" needs 3 bytes and is cut to 2 below. A
  // count of 1 is an empty text, 0 a failure.
  const int needed = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  if (needed <= 1) return {};
  std::string out(static_cast<std::size_t>(needed), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), needed, nullptr, nullptr);
  out.resize(static_cast<std::size_t>(needed - 1));
  return out;
}

// The array and its strings are one block, so a single LocalFree releases them all.
struct LocalFreer {
  void operator()(wchar_t** p) const { LocalFree(p); }
};

}  // namespace

std::vector<std::string> CommandLine::Arguments(int argc, char** argv) {
  int count = 0;
  std::unique_ptr<wchar_t*, LocalFreer> wide(CommandLineToArgvW(GetCommandLineW(), &count));
  std::vector<std::string> args;
  if (!wide) {
    // Without the UTF-16 form the ANSI one is all there is.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return args;
  }
  for (int i = 1; i < count; ++i) args.push_back(Utf8(wide.get()[i]));
  return args;
}

void CommandLine::UseBinaryOutput() {
  // In text mode Windows would write each \n as \r\n.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

#else

std::vector<std::string> CommandLine::Arguments(int argc, char** argv) {
  // An argc of 0 has no name to skip.
  return std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc);
}

void CommandLine::UseBinaryOutput() {}

#endif

}  // namespace tessaly::cli
