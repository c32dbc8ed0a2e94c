// The text a byte number box is given back after every change.

#include <gtest/gtest.h>

#include "app/ClampByteText.h"

namespace tessaly {
namespace {

struct ClampCase {
  const char* typed;
  const char* shown;
};

class ClampByteTextCases : public ::testing::TestWithParam<ClampCase> {};

TEST_P(ClampByteTextCases, KeepsTheLeadingNumberAsAByte) {
  EXPECT_EQ(ClampByteText(GetParam().typed), GetParam().shown) << "typed: \"" << GetParam().typed << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ClampByteTextCases,
    ::testing::Values(
        // Plain numbers and the byte's ends.
        ClampCase{"0", "0"}, ClampCase{"7", "7"}, ClampCase{"255", "255"}, ClampCase{"256", "255"},
        ClampCase{"999", "255"}, ClampCase{"300", "255"}, ClampCase{"0042", "42"},
        // Nothing that reads as a number gives 0.
        ClampCase{"", "0"}, ClampCase{"abc", "0"}, ClampCase{"   ", "0"}, ClampCase{"-", "0"},
        ClampCase{".", "0"}, ClampCase{"+.", "0"}, ClampCase{"x12", "0"},
        // Only the leading number counts; blanks before it are skipped, not
        // blanks inside it.
        ClampCase{"  12.5abc", "12"}, ClampCase{"12abc", "12"}, ClampCase{"\t9", "9"},
        ClampCase{"1 2", "1"}, ClampCase{"12-3", "12"}, ClampCase{"1.2.3", "1"},
        // Made positive.
        ClampCase{"-3", "3"}, ClampCase{"-7", "7"}, ClampCase{"+5", "5"}, ClampCase{"-300", "255"},
        ClampCase{"- 3", "0"},
        // Rounded to the nearest whole number, halves to the even one.
        ClampCase{"13.5", "14"}, ClampCase{"12.5", "12"}, ClampCase{"2.5", "2"}, ClampCase{"0.5", "0"},
        ClampCase{".5", "0"}, ClampCase{"1.5", "2"}, ClampCase{"2.51", "3"}, ClampCase{"2.49", "2"},
        ClampCase{"-2.5", "2"}, ClampCase{"254.5", "254"}, ClampCase{"255.4", "255"},
        ClampCase{"255.5", "255"}, ClampCase{"7.", "7"},
        // Exponents count only with digits after the letter.
        ClampCase{"1e2", "100"}, ClampCase{"1E2", "100"}, ClampCase{"2e+1", "20"}, ClampCase{"25e-1", "2"},
        ClampCase{"1e", "1"}, ClampCase{"1e+", "1"}, ClampCase{"3ex", "3"},
        // Far beyond a double's range in either direction.
        ClampCase{"1e999999999999", "255"}, ClampCase{"1e-999999999999", "0"},
        ClampCase{"0e999999999999", "0"},
        ClampCase{"99999999999999999999999999999999999999999999999999999999999999", "255"}));

}  // namespace
}  // namespace tessaly
