#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kindlewood {

// What the stand-in does, from its switches:
//   --root DIR        installation directory (default C:\Kindlewood); the
//                     genetics directory is DIR\Genetics
//   --log FILE        transaction log (default DIR\kindlewood-sim.log)
//   --company NAME, --product NAME, --version TEXT
//                     the installation key's parts (Quorrel, Kindlewood, 1.0)
//   --refuse          refuse every poke, request and execute
//   --no-answer       accept conversations but never answer a transaction
//   --lifetime SECONDS  end after this long (0: run until stopped)
struct SimOptions {
  std::wstring root = L"C:\\Kindlewood";
  std::wstring log;
  std::wstring company = L"Quorrel";
  std::wstring product = L"Kindlewood";
  std::wstring version = L"1.0";
  bool refuse = false;
  bool noAnswer = false;
  unsigned lifetimeSeconds = 0;

  std::wstring MainDirectory() const;      // ends in a backslash
  std::wstring GeneticsDirectory() const;  // ends in a backslash
  std::wstring LogPath() const;

  // The options, or nullopt with `error` set when a switch is unknown or
  // lacks its value.
  static std::optional<SimOptions> Parse(const std::vector<std::wstring>& args, std::wstring& error);
};

}  // namespace kindlewood
