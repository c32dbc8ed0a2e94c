// kindlewood-sim: stands in for Kindlewood. It writes Kindlewood's
// installation entries and directories, serves DDE service "Vivarium" with
// item "Macro", and logs every transaction. See SimOptions.h for switches.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <string>
#include <vector>

#include "InstallEntries.h"
#include "SimOptions.h"
#include "TransactionLog.h"
#include "VivariumServer.h"

namespace {

std::vector<std::wstring> Arguments() {
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::wstring> args;
  if (wide == nullptr) return args;
  for (int i = 1; i < count; ++i) args.emplace_back(wide[i]);
  LocalFree(wide);
  return args;
}

int Fail(const std::wstring& text, int status) {
  std::fwprintf(stderr, L"kindlewood-sim: %ls\n", text.c_str());
  return status;
}

}  // namespace

int main() {
  using namespace kindlewood;
  std::wstring error;
  const std::optional<SimOptions> options = SimOptions::Parse(Arguments(), error);
  if (!options) return Fail(error, 2);
  if (const std::wstring failure = InstallEntries::Write(*options); !failure.empty()) return Fail(failure, 1);
  TransactionLog log(options->LogPath());
  if (!log.IsOpen()) return Fail(L"cannot write the log " + options->LogPath(), 1);
  VivariumServer server(*options, log);
  if (const std::wstring failure = server.Start(); !failure.empty()) return Fail(failure, 1);
  return server.Run();
}
