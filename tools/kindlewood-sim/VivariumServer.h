#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <ddeml.h>

#include <string>

#include "SimOptions.h"
#include "TransactionLog.h"

namespace kindlewood {

// The DDE server of the stand-in: service "Vivarium", any topic, item
// "Macro". A poked or executed macro becomes the last result (the stand-in
// answers a macro with its own text); a request of "Macro" returns the last
// result. An egg macro's genomes are looked for in the genetics directory.
// One server per process.
class VivariumServer {
 public:
  VivariumServer(const SimOptions& options, TransactionLog& log);
  ~VivariumServer();
  VivariumServer(const VivariumServer&) = delete;
  VivariumServer& operator=(const VivariumServer&) = delete;

  // Registers the service; returns an empty text on success, else what failed.
  std::wstring Start();
  // Serves until the lifetime ends (or forever); returns the exit status.
  int Run();

 private:
  static HDDEDATA CALLBACK Callback(UINT type, UINT format, HCONV conversation, HSZ first, HSZ second,
                                    HDDEDATA data, ULONG_PTR, ULONG_PTR);
  HDDEDATA Handle(UINT type, UINT format, HSZ first, HSZ second, HDDEDATA data);
  HDDEDATA Poke(HSZ item, UINT format, HDDEDATA data);
  HDDEDATA Request(HSZ item, UINT format);
  HDDEDATA Execute(HDDEDATA data);
  std::string Text(HSZ handle) const;
  static std::string Data(HDDEDATA data);
  void CheckEgg(const std::string& macro);
  [[noreturn]] void NeverAnswer(const std::string& kind);

  static VivariumServer* current_;
  const SimOptions& options_;
  TransactionLog& log_;
  DWORD instance_ = 0;
  HSZ service_ = nullptr;
  HSZ macroItem_ = nullptr;
  std::string lastResult_;
  DWORD startTicks_ = 0;
};

}  // namespace kindlewood
