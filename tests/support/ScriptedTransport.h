#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "link/LinkTransport.h"

namespace tessaly::testing {

// A LinkTransport for tests: records every operation as one line
// ("initiate Vivarium TESSALY.EXE", "poke Macro TEXT", "request Macro",
// "execute TEXT", "terminate") and answers each kind of operation from its
// own queue of scripted results; an empty queue answers Ok. A request that
// succeeds answers the last poked or executed text unless its scripted
// result carries data of its own. Without an open conversation every
// operation fails, as a real transport's does.
class ScriptedTransport : public LinkTransport {
 public:
  std::vector<std::string> calls;
  std::map<std::string, std::deque<LinkResult>> results;  // by "initiate", "poke", "request", "execute"
  bool open = false;

  static LinkResult NoServer(std::string hint = {}) {
    LinkResult r{LinkResult::Status::NoServer, 1009, "No server", {}, std::move(hint)};
    return r;
  }
  static LinkResult Failed(int number, std::string description) {
    return {LinkResult::Status::Failed, number, std::move(description), {}, {}};
  }
  static LinkResult Answer(std::string data) { return {LinkResult::Status::Ok, 0, {}, std::move(data), {}}; }

  void Script(const std::string& kind, LinkResult result) { results[kind].push_back(std::move(result)); }

  LinkResult Initiate(const std::string& service, const std::string& topic) override {
    calls.push_back("initiate " + service + " " + topic);
    LinkResult r = Next("initiate");
    open = r.ok();
    return r;
  }
  LinkResult Poke(const std::string& item, const std::string& text) override {
    calls.push_back("poke " + item + " " + text);
    if (!open) return NoConversation();
    LinkResult r = Next("poke");
    if (r.ok()) last_ = text;
    return r;
  }
  LinkResult Request(const std::string& item) override {
    calls.push_back("request " + item);
    if (!open) return NoConversation();
    const bool scripted = !results["request"].empty();
    LinkResult r = Next("request");
    if (r.ok() && !scripted) r.data = last_;
    return r;
  }
  LinkResult Execute(const std::string& command) override {
    calls.push_back("execute " + command);
    if (!open) return NoConversation();
    LinkResult r = Next("execute");
    if (r.ok()) last_ = command;
    return r;
  }
  void Terminate() override {
    calls.push_back("terminate");
    open = false;
  }

 private:
  static LinkResult NoConversation() { return Failed(0x400A, "No conversation is open"); }
  LinkResult Next(const std::string& kind) {
    std::deque<LinkResult>& queue = results[kind];
    if (queue.empty()) return {};
    LinkResult r = queue.front();
    queue.pop_front();
    return r;
  }
  std::string last_;
};

}  // namespace tessaly::testing
