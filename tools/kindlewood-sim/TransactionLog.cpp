/*
 * Appends records to one open file and flushes after each, so readers need not wait for the
 * simulator to end. If the file could not be opened, Record does nothing.
 */
#include "TransactionLog.h"

#include <share.h>

namespace kindlewood {

// Binary mode keeps line feeds unchanged, so LENGTH matches the bytes written.
TransactionLog::TransactionLog(const std::wstring& path) : file_(_wfsopen(path.c_str(), L"wb", _SH_DENYWR)) {}

TransactionLog::~TransactionLog() {
  if (file_ != nullptr) std::fclose(file_);
}

void TransactionLog::Record(const std::string& kind, const std::string& name, const std::string& data,
                            bool refused) {
  if (file_ == nullptr) return;
  const std::string header =
      kind + ' ' + (name.empty() ? "-" : name) + ' ' + std::to_string(data.size()) + (refused ? " refused" : "") + '\n';
  std::fwrite(header.data(), 1, header.size(), file_);
  std::fwrite(data.data(), 1, data.size(), file_);
  std::fputc('\n', file_);
  std::fflush(file_);
}

}  // namespace kindlewood
