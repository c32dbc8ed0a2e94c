#pragma once

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "app/ProcessEnvironment.h"

namespace tessaly::windowstest {

namespace fs = std::filesystem;

inline std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A kindlewood-sim.exe (from the tests' own directory) serving for one test:
// started with --root and --log in a directory of its own, ended with the
// test. It ends itself after two minutes should the test die first.
class SimProcess {
 public:
  SimProcess(const fs::path& root, const std::vector<std::wstring>& switches) : root_(root) {
    const fs::path program = RunningExecutablePath().parent_path() / L"kindlewood-sim.exe";
    std::wstring commandLine = L"\"" + program.wstring() + L"\" --root \"" + root.wstring() + L"\" --log \"" +
                               LogPath().wstring() + L"\" --lifetime 120";
    for (const std::wstring& s : switches) commandLine += L" " + s;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    started_ = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                              &startup, &process_) != 0;
  }
  ~SimProcess() {
    if (!started_) return;
    TerminateProcess(process_.hProcess, 0);
    WaitForSingleObject(process_.hProcess, 10000);
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  SimProcess(const SimProcess&) = delete;
  SimProcess& operator=(const SimProcess&) = delete;

  // Waits (up to 30 s) until the service is registered; false when the
  // simulator did not start or ended.
  bool WaitUntilServing() const {
    if (!started_) return false;
    for (int i = 0; i < 600; ++i) {
      if (Log().rfind("SERVING Vivarium 0\n\n", 0) == 0) return true;
      if (WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  // Waits (up to 10 s) until the log holds `text`.
  bool WaitForLog(const std::string& text) const {
    for (int i = 0; i < 200; ++i) {
      if (Log().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
  }

  fs::path LogPath() const { return root_ / "sim.log"; }
  std::string Log() const { return ReadAll(LogPath()); }

 private:
  fs::path root_;
  bool started_ = false;
  PROCESS_INFORMATION process_{};
};

}  // namespace tessaly::windowstest
