// What only the pose list does: pose 0 is edited and counted like any
// other, and the name "0" counts as deleted. What it does as the chemical
// list does is tested in ChemicalAndPoseListTest.

#include <gtest/gtest.h>

#include <string>

#include "app/UserPrompts.h"
#include "names/PoseNameList.h"
#include "support/ScriptedPrompts.h"

namespace tessaly {
namespace {

using testing::ScriptedPrompts;

TEST(PoseDelete, RefusesTheNameZeroAsAlreadyDeleted) {
  // "0" reads as zero, so it is no free slot, yet it is a deleted name.
  struct Case {
    int pose;
    const char* message;
  };
  const Case cases[] = {
      {0, "Pose 0 is already deleted"},
      {5, "Pose 5 is already deleted"},
  };
  for (const Case& c : cases) {
    PoseNameList list;
    list.Names[static_cast<std::size_t>(c.pose)] = "0";
    const auto before = list.Names;
    ScriptedPrompts prompts;
    prompts.answers = {Answer::Yes};
    EXPECT_FALSE(list.Delete(c.pose, prompts)) << c.pose;
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, c.message);
    EXPECT_EQ(prompts.messages[0].code, MessageCode::Stop);
    EXPECT_EQ(list.Names, before);
    EXPECT_FALSE(list.PoseListChanged);
  }
}

TEST(PoseRename, AnyPoseCanBeRenamed) {
  // Pose 0, and pose 42 under its free substitute "42".
  for (int pose : {0, 42}) {
    PoseNameList list;
    const std::string old = list.Names[static_cast<std::size_t>(pose)];
    ScriptedPrompts prompts;
    // With no input queued, the prompt acts as if the user had cancelled.
    EXPECT_FALSE(list.Rename(pose, prompts));  // cancelled
    EXPECT_EQ(list.Names[static_cast<std::size_t>(pose)], old);
    EXPECT_FALSE(list.PoseListChanged);

    prompts.inputs = {"Crouch"};
    EXPECT_TRUE(list.Rename(pose, prompts));
    // Index 1, because the cancelled attempt recorded its prompt at index 0.
    EXPECT_EQ(prompts.inputPrompts[1], "Rename Pose '" + old + "'");
    EXPECT_EQ(prompts.inputTitles[1], "Rename Pose");
    EXPECT_EQ(prompts.inputDefaults[1], old);
    EXPECT_EQ(list.Names[static_cast<std::size_t>(pose)], "Crouch");
    EXPECT_TRUE(list.PoseListChanged);
    EXPECT_TRUE(prompts.messages.empty());
  }
}

TEST(PoseCount, PoseZeroCountsLikeAnyOther) {
  PoseNameList list;
  list.Names[0] = "7 up";  // free, even at pose 0
  EXPECT_EQ(list.CountText(), " 0 pose(s) in use, 100 slots free");
  list.Names[1] = "Sit";
  list.Names[2] = "-1 down";
  EXPECT_EQ(list.CountText(), " 2 pose(s) in use, 98 slots free");
}

}  // namespace
}  // namespace tessaly
