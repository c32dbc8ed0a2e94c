#pragma once

// What every LinkTransport promises GameLink, checked the same way for the
// DDE transport against kindlewood-sim, the bridge transport against its
// stand-in and the scripted transport of the tests. The server of each
// answers a request with the last text poked or executed, as the simulator
// does.
#include <gtest/gtest.h>

#include <string>

#include "link/LinkTransport.h"

namespace tessaly::testing {

// Single-byte text of every kind a macro can hold (CF_TEXT ends at a zero
// byte, so none is in it): line breaks, the substitute byte, Windows-1252
// letters and the bytes above 0x7F that have no character.
inline const std::string ContractText = "inst,\r\nsetv \x1A caf\xE9 \x81\x8D\x8F\x90\x9D\xFF,endm";

inline void ExpectFailure(const LinkResult& result, const char* what) {
  EXPECT_EQ(result.status, LinkResult::Status::Failed) << what;
  EXPECT_NE(result.errorNumber, 0) << what;
  EXPECT_FALSE(result.description.empty()) << what;
}

// A server is serving "Vivarium" for the topic.
inline void ExpectTheConversationContract(LinkTransport& transport, const std::string& topic) {
  // No conversation: every operation fails with a number and a description.
  ExpectFailure(transport.Poke("Macro", "x"), "poke before initiate");
  ExpectFailure(transport.Request("Macro"), "request before initiate");
  ExpectFailure(transport.Execute("x"), "execute before initiate");

  const LinkResult opened = transport.Initiate("Vivarium", topic);
  ASSERT_TRUE(opened.ok()) << opened.description;
  // Texts pass unchanged both ways.
  EXPECT_TRUE(transport.Poke("Macro", ContractText).ok());
  LinkResult answer = transport.Request("Macro");
  ASSERT_TRUE(answer.ok()) << answer.description;
  EXPECT_EQ(answer.data, ContractText);
  // An empty macro is a macro too.
  EXPECT_TRUE(transport.Poke("Macro", "").ok());
  EXPECT_EQ(transport.Request("Macro").data, "");

  // Terminate ends it; once more does nothing; operations fail again.
  transport.Terminate();
  transport.Terminate();
  ExpectFailure(transport.Execute("x"), "execute after terminate");

  // A fresh conversation on the same transport, with executes (as the egg
  // has them: no command requests before it executes).
  ASSERT_TRUE(transport.Initiate("Vivarium", topic).ok());
  EXPECT_TRUE(transport.Execute("inst,endm").ok());
  EXPECT_TRUE(transport.Execute(ContractText).ok());
  answer = transport.Request("Macro");
  EXPECT_TRUE(answer.ok()) << answer.errorNumber << " " << answer.description;
  EXPECT_EQ(answer.data, ContractText);
  transport.Terminate();
}

// Nothing serves "Vivarium": the initiate says so apart from other failures.
inline void ExpectTheNoServerContract(LinkTransport& transport, const std::string& topic) {
  const LinkResult result = transport.Initiate("Vivarium", topic);
  EXPECT_EQ(result.status, LinkResult::Status::NoServer);
  EXPECT_NE(result.errorNumber, 0);
  EXPECT_FALSE(result.description.empty());
  ExpectFailure(transport.Execute("x"), "execute after no server");
  transport.Terminate();
}

}  // namespace tessaly::testing
