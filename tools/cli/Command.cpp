#include "Command.h"

#include <cerrno>
#include <cstdio>

#include "StderrPrompts.h"
#include "app/FileIO.h"

namespace tessaly::cli {

namespace {

// Set by the first failed write: later output is not attempted, and the
// failure is reported once.
bool outputFailed = false;

bool ReportOutputFailure(int error) {
  if (!outputFailed) {
    outputFailed = true;
    const IoError failure = IoError::FromErrno(error);
    StderrPrompts prompts;
    prompts.ShowRunError(failure.number, failure.description, "Error writing the output");
  }
  return false;
}

}  // namespace

bool WriteStdout(const std::string& bytes) {
  if (outputFailed) return false;
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) return ReportOutputFailure(errno);
  if (std::fflush(stdout) != 0) return ReportOutputFailure(errno);
  return true;
}

bool StdoutComplete() {
  if (outputFailed) return false;
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) return ReportOutputFailure(errno);
  return true;
}

}  // namespace tessaly::cli
