// The two text forms of a state-variable rule: the lobe editor's label and
// the brain summary's text.

#include <gtest/gtest.h>

#include "genes/brain/SVRuleText.h"

namespace tessaly {
namespace {

TEST(RuleTextForms, LabelAndSummaryOfEachKindOfRule) {
  struct Case {
    const char* what;
    SVRule rule;
    std::string label;
    std::string summary;
  };
  // A zero byte ends the rule, so bytes after it never show: {255, 27, 100, 0, 9, ...} stops
  // before the 9s. Label and summary differ only when a rule is set but begins with zero, where
  // the label says "<undefined>" and the summary "<empty>". Values up to 30 have a token, and 31
  // is the first to print as E!(31). A full rule has no zero and ends after eight bytes.
  const Case cases[] = {
      {"unset", std::nullopt, "<undefined>", "<undefined>"},
      {"eight zero bytes", SVRuleBytes{}, "<undefined>", "<empty>"},
      {"first byte 0, others not", SVRuleBytes{0, 9, 23, 16, 5, 5, 5, 5}, "<undefined>", "<empty>"},
      {"stops at the first 0", SVRuleBytes{9, 23, 16, 0, 5, 5, 5, 5}, "state:PLUS:input:", "state:PLUS:input:"},
      {"byte with no token", SVRuleBytes{200, 2, 0, 0, 0, 0, 0, 0}, "E!(200): 1:", "E!(200): 1:"},
      {"first byte past the last token", SVRuleBytes{31, 0, 0, 0, 0, 0, 0, 0}, "E!(31): ", "E!(31): "},
      {"the last token is valid", SVRuleBytes{30, 0, 0, 0, 0, 0, 0, 0}, "<ERROR>:", "<ERROR>:"},
      {"all eight tokens, no end", SVRuleBytes{22, 1, 2, 3, 4, 24, 25, 26},
       "TRUE:0:1:64:255:MINUS:TIMES:INCR:", "TRUE:0:1:64:255:MINUS:TIMES:INCR:"},
      {"errors among tokens", SVRuleBytes{255, 27, 100, 0, 9, 9, 9, 9}, "E!(255): DECR:E!(100): ",
       "E!(255): DECR:E!(100): "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RuleLabelText(c.rule), c.label);
    EXPECT_EQ(RuleText(c.rule), c.summary);
  }
}

}  // namespace
}  // namespace tessaly
