/*
 * Gives the command-line tests their input bytes, a way to start the tool as a real child process,
 * and its exit status, output and error text to check. The byte helpers build genome, caption and
 * name-list images in memory, and WriteBytes puts them on disk. Run fills a Launch and hands it
 * through RunWith to RunProgram, which has one version for Windows and one for POSIX. RunProgram
 * sends both streams to files, and RunWith reads them back into a CliResult. The fixture's methods
 * rest on dir and home, so SetUp must have run first.
 */
#pragma once

#include <gtest/gtest.h>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <sys/wait.h>
#endif

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/FileIO.h"

namespace tessaly::clitest {

namespace fs = std::filesystem;
using ByteVector = std::vector<std::uint8_t>;

struct CliResult {
  // RunProgram also returns -1 when the child did not start or was stopped for taking too long
  // (Windows), or did not exit normally (POSIX).
  int status = -1;
  std::string out;
  std::string err;
};

inline ByteVector ReadBytes(const fs::path& path) {
  // A file that cannot be opened gives an empty vector, not an error, so a test that could expect
  // empty bytes must check existence or size as well. Binary mode keeps Windows from translating
  // line ends.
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
  // Each value is cut to its low byte: 255 stays 255, and 256 would become 0.
  for (int b : {type, subtype, id, generation, switchOn, mutability}) r.push_back(static_cast<std::uint8_t>(b));
  r.insert(r.end(), payload.begin(), payload.end());
  return r;
}

inline ByteVector GenusRecord(int id = 1, int switchOn = 0, int mutability = 0, const std::string& monikers = "EVE_ADAM") {
  // The payload starts with one zero byte before the monikers, so the default record is 4 + 6 + 1
  // + 8 = 19 bytes long.
  ByteVector payload{0};
  payload.insert(payload.end(), monikers.begin(), monikers.end());
  return Record(2, 1, id, 0, switchOn, mutability, payload);
}

// The file a genome of these records is written as: records, "gend", zeros to 20001 bytes.
inline ByteVector GenomeFile(const ByteVector& records) {
  ByteVector file = Cat({records, B("gend")});
  // This cuts as well as pads: records longer than 19997 bytes would lose part or all of "gend".
  // One default genus record gives 19 + 4 = 23 bytes and then 19978 zeros.
  file.resize(20001, 0);
  return file;
}

// Low byte first: 501 (0x01F5) is appended as F5 01. Bits above the sixteenth are dropped, so a
// text length passed here must not exceed 65535.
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
    // The count in the header is independent of the entries given, and entries past the 501st are
    // ignored. CaptionEntry{} zeroes the three numbers, so a filler entry is ten zero bytes.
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
  // No count is stored, so a reader has to be told how many texts make up a column. {"a", "b"} and
  // {"c", "d"} give 12 bytes, each text being 01 00 and its letter.
  for (const auto* column : {&first, &second}) {
    for (const std::string& text : *column) {
      Put16(file, static_cast<int>(text.size()));
      file.insert(file.end(), text.begin(), text.end());
    }
  }
  return file;
}

// How to start the tool: the program (a path, or a bare name looked up in
// PATH), environment variables to set (a value) or remove (nullopt), and the
// working directory.
struct Launch {
  std::string program;
  std::vector<std::pair<std::string, std::optional<std::string>>> environment;
  // When empty, the child keeps the working directory of the test process.
  fs::path workingDirectory;
};

#ifdef _WIN32
inline std::wstring Wide(const std::string& utf8) {
  // MultiByteToWideChar fails on a length of zero, so empty text is answered here. With the length
  // passed explicitly, neither call below counts or writes a terminator.
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  const int needed = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(needed), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), needed);
  return wide;
}

// One argument quoted so that the C runtime's parser gives it back unchanged.
inline std::wstring QuoteArgument(const std::wstring& arg) {
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are special to the parser only in front of a quote, so they are counted until
    // the next character is known. One backslash and a quote become three backslashes and a quote;
    // in c:\dir they stay single.
    quoted.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  // The closing quote follows, so trailing backslashes are doubled, or the last one would escape
  // it.
  quoted.append(backslashes * 2, L'\\');
  return quoted + L"\"";
}

// Sets the variables in this process for the child to inherit (so that a
// bare program name is also looked up in the new PATH) and restores them.
class ScopedEnvironment {
 public:
  explicit ScopedEnvironment(const std::vector<std::pair<std::string, std::optional<std::string>>>& changes) {
    for (const auto& [name, value] : changes) {
      const std::wstring wideName = Wide(name);
      std::optional<std::wstring> previous;
      // The first call returns the size with the terminator and the second the length without it:
      // for "abc", 4 and then 3, hence the resize. An unset variable returns 0 and leaves previous
      // empty, which makes the destructor remove it again.
      if (const DWORD needed = GetEnvironmentVariableW(wideName.c_str(), nullptr, 0); needed > 0) {
        std::wstring old(needed, L'\0');
        old.resize(GetEnvironmentVariableW(wideName.c_str(), old.data(), needed));
        previous = old;
      }
      saved_.emplace_back(wideName, previous);
      SetEnvironmentVariableW(wideName.c_str(), value ? Wide(*value).c_str() : nullptr);
    }
  }
  ~ScopedEnvironment() {
    // Undone last change first: if a name is listed twice, its second saved value is the first
    // change, and only the first saved one is the original.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      SetEnvironmentVariableW(it->first.c_str(), it->second ? it->second->c_str() : nullptr);
    }
  }

 private:
  std::vector<std::pair<std::wstring, std::optional<std::wstring>>> saved_;
};

inline int RunProgram(const Launch& launch, const std::vector<std::string>& args, const fs::path& out,
                      const fs::path& err) {
  // Must live until CreateProcessW has run, because the null environment argument there makes the
  // child inherit this process's variables.
  ScopedEnvironment environment(launch.environment);
  // TRUE makes the two file handles inheritable; together with the TRUE passed to CreateProcessW
  // it lets the child write to them.
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE outHandle = CreateFileW(out.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
  HANDLE errHandle = CreateFileW(err.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
  std::wstring commandLine = QuoteArgument(Wide(launch.program));
  for (const std::string& a : args) commandLine += L" " + QuoteArgument(Wide(a));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = outHandle;
  startup.hStdError = errHandle;
  PROCESS_INFORMATION process{};
  const std::wstring directory = launch.workingDirectory.wstring();
  // With no application name, Windows takes the program from the first quoted part of the command
  // line and searches PATH for a bare name. CreateProcessW may write into the command line, so it
  // gets a mutable buffer.
  const BOOL started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                      directory.empty() ? nullptr : directory.c_str(), &startup, &process);
  CloseHandle(outHandle);
  CloseHandle(errHandle);
  if (!started) return -1;
  DWORD code = static_cast<DWORD>(-1);
  // After two minutes the child is ended and code is still -1, so the caller sees -1 and not the
  // 99 given to TerminateProcess.
  if (WaitForSingleObject(process.hProcess, 120000) == WAIT_OBJECT_0) {
    GetExitCodeProcess(process.hProcess, &code);
  } else {
    TerminateProcess(process.hProcess, 99);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(code);
}
#else
inline std::string QuoteArgument(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    // Nothing can be escaped inside single quotes, so the quoting is closed, an escaped quote
    // added and the quoting reopened: it's becomes 'it'\''s'.
    if (c == '\'') quoted += "'\\''";
    else quoted += c;
  }
  return quoted + "'";
}

inline int RunProgram(const Launch& launch, const std::vector<std::string>& args, const fs::path& out,
                      const fs::path& err) {
  std::string command;
  // The cd comes before the redirections are opened, so relative out and err paths would be taken
  // from the new directory. RunWith passes paths under dir.
  if (!launch.workingDirectory.empty()) command += "cd " + QuoteArgument(launch.workingDirectory.string()) + " && ";
  // env changes the variables for the child alone and looks up a bare program name in the PATH it
  // has just set.
  command += "env";
  for (const auto& [name, value] : launch.environment) {
    command += value ? " " + QuoteArgument(name + "=" + *value) : " -u " + QuoteArgument(name);
  }
  command += " " + QuoteArgument(launch.program);
  for (const std::string& a : args) command += " " + QuoteArgument(a);
  command += " >" + QuoteArgument(out.string()) + " 2>" + QuoteArgument(err.string());
  // system returns a wait status, not an exit code, so it has to be decoded.
  const int raw = std::system(command.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}
#endif

// Runs the built tool in a fresh directory, with TESSALY_HOME set to an
// empty program directory unless a test puts files there.
class CliFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    // Two random numbers keep tests that run at the same time out of each other's directories.
    dir = fs::temp_directory_path() / ("tessaly-cli-test-" + std::to_string(random()) + std::to_string(random()));
    home = dir / "home";
    fs::create_directories(home);
  }
  void TearDown() override {
    // With an error_code, remove_all reports a failed deletion there instead of throwing out of
    // TearDown.
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }

#ifndef _WIN32
  // Shell quoting for tests that build their own command lines.
  static std::string Quote(const std::string& text) { return QuoteArgument(text); }
#endif

  CliResult Run(const std::vector<std::string>& args) {
    // home is read at each call, so a test can point it elsewhere before running the tool.
    return RunWith({TESSALY_CLI_PATH, {{"TESSALY_HOME", PathText(home)}}, {}}, args);
  }

  CliResult RunWith(const Launch& launch, const std::vector<std::string>& args) {
    // The names are fixed: each run replaces the previous run's files, and a test that lists dir
    // finds both of them there.
    const fs::path out = dir / "stdout.txt";
    const fs::path err = dir / "stderr.txt";
    CliResult result;
    result.status = RunProgram(launch, args, out, err);
    const ByteVector o = ReadBytes(out);
    const ByteVector e = ReadBytes(err);
    result.out.assign(o.begin(), o.end());
    result.err.assign(e.begin(), e.end());
    return result;
  }

  // Gives the full path as text, for use both as an argument and inside an expected message. The
  // name may contain folders.
  std::string Path(const std::string& name) const { return PathText(dir / PathFromText(name)); }

  fs::path dir;
  fs::path home;
};

}  // namespace tessaly::clitest
