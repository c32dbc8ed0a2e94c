#pragma once

#include <cstdio>
#include <string>

namespace kindlewood {

// Every transaction, byte for byte, in a file that other processes may read
// while the simulator runs. A record is one header line
//   KIND NAME LENGTH [refused]
// followed by exactly LENGTH bytes of data and a line feed. Kinds: SERVING
// (the service is registered), CONNECT (NAME the topic), POKE and REQUEST
// (NAME the item; a request logs the answer it gave), EXECUTE (NAME "-"),
// EGG (NAME the genome file; data its size in decimal, or "missing"),
// DISCONNECT.
class TransactionLog {
 public:
  explicit TransactionLog(const std::wstring& path);
  ~TransactionLog();
  TransactionLog(const TransactionLog&) = delete;
  TransactionLog& operator=(const TransactionLog&) = delete;

  bool IsOpen() const { return file_ != nullptr; }
  void Record(const std::string& kind, const std::string& name, const std::string& data, bool refused = false);

 private:
  std::FILE* file_ = nullptr;
};

}  // namespace kindlewood
