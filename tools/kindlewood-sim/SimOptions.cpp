/*
 * Turns command line words into a SimOptions and derives the directory and log paths from `root`
 * on each call. Parse walks the words once; text switches share one assignment through a pointer
 * to their field, and a repeated switch keeps its last value.
 */
#include "SimOptions.h"

#include <cwchar>

namespace kindlewood {

namespace {
// Either kind of slash at the end is enough: C:/Sim/ stays as it is, while C:\Sim gains a
// backslash.
std::wstring WithBackslash(std::wstring path) {
  if (path.empty() || (path.back() != L'\\' && path.back() != L'/')) path += L'\\';
  return path;
}
}  // namespace

std::wstring SimOptions::MainDirectory() const { return WithBackslash(root); }

std::wstring SimOptions::GeneticsDirectory() const { return MainDirectory() + L"Genetics\\"; }

std::wstring SimOptions::LogPath() const { return log.empty() ? MainDirectory() + L"kindlewood-sim.log" : log; }

std::optional<SimOptions> SimOptions::Parse(const std::vector<std::wstring>& args, std::wstring& error) {
  SimOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::wstring& arg = args[i];
    std::wstring* text = nullptr;
    if (arg == L"--refuse") {
      options.refuse = true;
      continue;
    }
    if (arg == L"--no-answer") {
      options.noAnswer = true;
      continue;
    }
    if (arg == L"--root") text = &options.root;
    else if (arg == L"--log") text = &options.log;
    else if (arg == L"--company") text = &options.company;
    else if (arg == L"--product") text = &options.product;
    else if (arg == L"--version") text = &options.version;
    const bool takesValue = text != nullptr || arg == L"--lifetime";
    if (!takesValue) {
      error = L"unknown switch " + arg;
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      error = arg + L" needs a value";
      return std::nullopt;
    }
    const std::wstring& value = args[++i];
    if (text != nullptr) {
      *text = value;
      continue;
    }
    wchar_t* end = nullptr;
    const unsigned long seconds = std::wcstoul(value.c_str(), &end, 10);
    // The end pointer rejects trailing text such as "10s". The limit keeps the later conversion to
    // milliseconds within 32 bits: 86400 * 1000 = 86,400,000.
    if (value.empty() || *end != L'\0' || seconds > 86400) {
      error = L"--lifetime needs a number of seconds up to 86400";
      return std::nullopt;
    }
    options.lifetimeSeconds = static_cast<unsigned>(seconds);
  }
  // An explicit empty value replaces the default, so this is checked after the loop.
  if (options.root.empty()) {
    error = L"--root needs a directory";
    return std::nullopt;
  }
  return options;
}

}  // namespace kindlewood
