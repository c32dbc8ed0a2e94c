#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "link/BridgeProcess.h"
#include "link/BridgeProtocol.h"
#include "link/LinkTransport.h"

namespace tessaly {

// Where the bridge runs and how long each step may take.
struct BridgeSettings {
  std::filesystem::path prefix;  // Kindlewood's Wine prefix
  std::filesystem::path wine;    // the wine program; empty: not found
  std::filesystem::path bridge;  // tessaly-link-bridge.exe; empty: not found
  // Where the bridge was looked for, when it was not given (for the hint).
  std::vector<std::filesystem::path> bridgeSearched;
  // Whether a Wine server runs for the prefix (tests replace it).
  std::function<bool(const std::filesystem::path&)> serverRunning;
  // The bridge's own wait for each DDE transaction.
  std::chrono::milliseconds ddeTimeout{10000};
  // Beyond the DDE wait, for Wine to start the bridge and for each answer.
  std::chrono::milliseconds startBound{15000};
  std::chrono::milliseconds answerMargin{5000};
  // For the bridge to end after its input closed; then it is killed (a
  // conversation whose server never answers blocks the end for long).
  std::chrono::milliseconds endBound{2000};

  // The settings of the editor and tessaly-cli: the prefix given (else
  // $WINEPREFIX, else ~/.wine), wine from PATH, the bridge from
  // $TESSALY_LINK_BRIDGE, else beside the running program, else in the
  // installed program directory (../lib/tessaly from the program's).
  static BridgeSettings ForPrefix(const std::string& prefix);
};

// The link of Linux: Kindlewood runs under Wine and speaks DDE only, so each
// conversation starts tessaly-link-bridge.exe with wine in Kindlewood's
// prefix and carries the operations to it over the bridge protocol. The
// bridge does the DDE. Wine is never started where it would make a prefix
// or a Wine server: no wine, no prefix, no server or no bridge is "no server
// answered", with a hint of what is missing. After any failure the bridge is
// killed; the next Initiate starts a fresh one.
class BridgeLinkTransport : public LinkTransport {
 public:
  explicit BridgeLinkTransport(std::function<BridgeSettings()> settings);
  ~BridgeLinkTransport() override;
  BridgeLinkTransport(const BridgeLinkTransport&) = delete;
  BridgeLinkTransport& operator=(const BridgeLinkTransport&) = delete;

  LinkResult Initiate(const std::string& service, const std::string& topic) override;
  LinkResult Poke(const std::string& item, const std::string& text) override;
  LinkResult Request(const std::string& item) override;
  LinkResult Execute(const std::string& command) override;
  void Terminate() override;
  // Kills the bridge of the operation under way (within a poll's turn).
  void Cancel() override;
  void Resume() override;

 private:
  bool IsCancelled() const { return cancelled_.load(); }
  LinkResult Exchange(const BridgeProtocol::Request& request);
  LinkResult Broken(const IoError& error);
  IoError ReadFrame(std::string& body, BridgeProcess::Clock::time_point deadline);

  std::function<BridgeSettings()> settingsOf_;
  BridgeSettings settings_;
  std::unique_ptr<BridgeProcess> process_;
  BridgeProtocol::FrameReader reader_;
  // Cancel's wake-up: readable while cancelled.
  int cancelRead_ = -1;
  int cancelWrite_ = -1;
  std::atomic<bool> cancelled_{false};
};

}  // namespace tessaly
