// Texts of the status bar and the main window caption, the run-error
// message, and the number formats they are built from.

#include <gtest/gtest.h>

#include "app/Formatting.h"
#include "app/StatusTexts.h"
#include "app/UserPrompts.h"

namespace tessaly {
namespace {

// Twenty characters is the longest text shown whole; one more drops the front and puts three dots
// before the last 20, so a shortened text is 23 characters long.
TEST(FileStatus, LongTextsKeepTheirLast20Characters) {
  EXPECT_EQ(StatusTexts::FileStatus("No genome loaded"), "No genome loaded");
  EXPECT_EQ(StatusTexts::FileStatus("12345678901234567890"), "12345678901234567890");
  EXPECT_EQ(StatusTexts::FileStatus("123456789012345678901"), "...23456789012345678901");
  const std::string path30 = "/home/user/genomes/norn-01.gen";
  ASSERT_EQ(path30.size(), 30u);
  // "/genomes" is 8 characters and "/norn-01.gen" is 12, which makes exactly the 20 that are kept.
  EXPECT_EQ(StatusTexts::FileStatus(path30), ".../genomes/norn-01.gen");
  EXPECT_EQ(StatusTexts::FileStatus(""), "");

  // Paths are the system's file names in UTF-8: characters, not bytes, are
  // counted, and none is cut in two.
  const std::string e = "\xC3\xA9";  // "é"
  const std::string accented = "/home/G" + e + "nome/b" + e + "b" + e + "-long-name.gen";
  // The kept tail is 20 characters but 23 bytes, because each accented letter takes two. A cut by
  // bytes would lose the leading "e/".
  EXPECT_EQ(StatusTexts::FileStatus(accented), "...e/b" + e + "b" + e + "-long-name.gen");
  const std::string twenty = e + e + e + e + e + "123456789012345";  // 20 characters, 25 bytes
  // At 25 bytes this would be shortened if bytes were counted.
  EXPECT_EQ(StatusTexts::FileStatus(twenty), twenty);
  EXPECT_EQ(StatusTexts::FileStatus("x" + twenty), "..." + twenty);
}

TEST(WindowCountCaption, NamesTheNumberOfOpenEditors) {
  EXPECT_EQ(StatusTexts::WindowCountCaption(0), "Tessaly (no windows open)");
  EXPECT_EQ(StatusTexts::WindowCountCaption(1), "Tessaly (1 window open)");
  // From two upwards the number carries a leading blank, as WithLeadingBlank gives it; the texts
  // for zero and one have none.
  EXPECT_EQ(StatusTexts::WindowCountCaption(2), "Tessaly ( 2 windows open)");
  EXPECT_EQ(StatusTexts::WindowCountCaption(14), "Tessaly ( 14 windows open)");
}

TEST(SpaceRemaining, ShortestSinglePrecisionPercentage) {
  struct Case {
    int imageLength;
    std::string text;
  };
  // The percentage is the free part of 20000: a length of 1234 leaves 18766, and 18766 / 20000 is
  // 93.83%.
  const Case cases[] = {
      {0, "100"},
      {23, "99.885"},   // a new genome's 23-byte image
      {1234, "93.83"},
      {10000, "50"},
      {19900, ".5"},    // below 1: no zero before the point
      {20000, "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StatusTexts::SpaceRemaining(c.imageLength), c.text + "% genome space remaining") << c.imageLength;
  }
  const std::string small = StatusTexts::SpaceRemaining(19999);
  // One byte free is .005%. Only the start is compared, so the test does not depend on the last
  // digits of single-precision arithmetic.
  EXPECT_EQ(small.substr(0, 3), ".00") << small;
}

TEST(SliderReadouts, PlainAndDecayForms) {
  EXPECT_EQ(StatusTexts::SliderValue(0), "Slider: 0");
  EXPECT_EQ(StatusTexts::SliderValue(255), "Slider: 255");
  EXPECT_EQ(StatusTexts::SliderHalfLife(0), "Slider: 0 (Max to 0 in apprx. Instantly)");
  // The labels are rows of HalfLifeLabels at an eighth of the value: 32 gives row 4, 72 row 9 and
  // 248 row 31.
  EXPECT_EQ(StatusTexts::SliderHalfLife(32), "Slider: 32 (Max to 0 in apprx. 5 secs)");
  EXPECT_EQ(StatusTexts::SliderHalfLife(72), "Slider: 72 (Max to 0 in apprx. 2.5 mins)");
  EXPECT_EQ(StatusTexts::SliderHalfLife(248), "Slider: 248 (Max to 0 in apprx. 52 years)");
  // Never outside the 32 labels, whatever it is given.
  EXPECT_EQ(StatusTexts::SliderHalfLife(255), "Slider: 255 (Max to 0 in apprx. 52 years)");
}

TEST(RunErrorText, LeadingTextLineFeedCarriageReturnThenTheError) {
  EXPECT_EQ(UserPrompts::RunErrorText(53, "File not found", "Error saving caption file"),
            "Error saving caption file\n\rDescription: Error ID 53 (File not found)");
}

TEST(NumberFormats, LeadingBlankPlainAndPadded) {
  EXPECT_EQ(WithLeadingBlank(0), " 0");
  // The blank stands where a minus sign would, so -3 gets none.
  EXPECT_EQ(WithLeadingBlank(42), " 42");
  EXPECT_EQ(WithLeadingBlank(-3), "-3");
  EXPECT_EQ(PlainDecimal(0), "0");
  EXPECT_EQ(ZeroPadded(5, 3), "005");
  EXPECT_EQ(ZeroPadded(255, 3), "255");
  // The width is a minimum: a longer number is not cut.
  EXPECT_EQ(ZeroPadded(1234, 3), "1234");
}

TEST(RoundHalfToEven, ExactHalvesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    long long expected;
  };
  // 2.5 goes down to 2 while 3.5 goes up to 4, and negative halves mirror this. 4.125 is no tie
  // and simply goes to the nearest.
  const Case cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {31.5, 32}, {1.49, 1},
                        {1.51, 2}, {4.125, 4}, {0.0, 0}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2}};
  for (const Case& c : cases) EXPECT_EQ(RoundHalfToEven(c.value), c.expected) << c.value;
}

TEST(DecaySliderPosition, StoredValueOverEightRoundedHalfToEven) {
  struct Case {
    int stored;
    int position;
  };
  // 12 / 8 is 1.5 and 20 / 8 is 2.5, and both land on 2; 100 / 8 is 12.5 and gives 12. From 252
  // on, 31.5 or more would round to 32, so the result is held at 31.
  const Case cases[] = {
      {0, 0},  {4, 0},  {12, 2}, {20, 2},  {13, 2},  {33, 4}, {32, 4},
      {100, 12}, {248, 31}, {251, 31},
      {252, 31}, {255, 31},  // would round to 32, one past the slider's end
  };
  for (const Case& c : cases) EXPECT_EQ(DecaySliderPosition(c.stored), c.position) << c.stored;
}

}  // namespace
}  // namespace tessaly
