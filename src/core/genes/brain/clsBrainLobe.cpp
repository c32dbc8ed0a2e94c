/*
 * Describes the brain lobe gene's payload and derives its size figures. Table() ties each member
 * to a byte offset, some with a range or a lower bound set by another member, and the Gene base
 * class reads, writes, visits and measures the payload through it. The counting methods work from
 * the current member values, so they follow edits at once.
 */
#include "genes/brain/clsBrainLobe.h"

#include "genome/MemberTable.h"

namespace tessaly {

// Both sides are widened before multiplying. Width 8 and Height 4 give 32 neurones.
long clsBrainLobe::NumNeus() const { return static_cast<long>(Width) * static_cast<long>(Height); }
// Adds the minimums of both dendrite types and applies the sum to each neurone: min {1, 2} in a
// lobe of 32 neurones gives 96.
long clsBrainLobe::MinDens() const { return (static_cast<long>(min[0]) + min[1]) * NumNeus(); }
long clsBrainLobe::MaxDens() const { return (static_cast<long>(max[0]) + max[1]) * NumNeus(); }

const MemberTable& clsBrainLobe::Table() {
  using L = clsBrainLobe;
  // The two dendrite types' blocks of 47 bytes each, from offset 18.
  constexpr int D = 18;
  // The blocks fill the rest of the payload: 18 + 2 * 47 = 112, which is PayloadSize. A
  // two-element member has its second value 47 bytes after the first, so min lies at 19 and 66.
  constexpr int Block = 47;
  // Built on the first call and shared by every lobe gene afterwards. The rules are separate
  // members rather than arrays, so the second of each pair adds Block to its offset by hand.
  static const MemberTable table(PayloadSize, {
      Member("x", &L::x).At(0).Range(0, 63),
      Member("y", &L::y).At(1).Range(0, 63),
      Member("Width", &L::Width).At(2).Range(1, 64),
      Member("Height", &L::Height).At(3).Range(1, 64),
      Member("Perceptible", &L::Perceptible).At(4).Range(0, 2),
      Member("Threshold", &L::Threshold).At(5),
      Member("Leakage", &L::Leakage).At(6),
      Member("RestState", &L::RestState).At(7),
      Member("Attenuation", &L::Attenuation).At(8),
      Member("StateRule", &L::StateRule).At(9),
      Member("Flags", &L::Flags).At(17),
      Member("Source", &L::Source).At(D + 0, Block),
      Member("min", &L::min).At(D + 1, Block),
      Member("max", &L::max).At(D + 2, Block).AtLeast("min"),
      Member("Spread", &L::Spread).At(D + 3, Block).Range(0, 3),
      Member("FanWidth", &L::FanWidth).At(D + 4, Block).Range(0, 8),
      Member("InitialLTWMin", &L::InitialLTWMin).At(D + 5, Block),
      Member("InitialLTWMax", &L::InitialLTWMax).At(D + 6, Block).AtLeast("InitialLTWMin"),
      Member("InitialStrengthMin", &L::InitialStrengthMin).At(D + 7, Block),
      Member("InitialStrengthMax", &L::InitialStrengthMax).At(D + 8, Block).AtLeast("InitialStrengthMin"),
      Member("Migration", &L::Migration).At(D + 9, Block).Range(0, 2),
      Member("RelaxSus", &L::RelaxSus).At(D + 10, Block),
      Member("RelaxSTW", &L::RelaxSTW).At(D + 11, Block),
      Member("LTWRate", &L::LTWRate).At(D + 12, Block),
      Member("GainStrength", &L::GainStrength).At(D + 13, Block),
      Member("LoseStrength", &L::LoseStrength).At(D + 22, Block),
      Member("GainStrengthRule1", &L::GainStrengthRule1).At(D + 14),
      Member("GainStrengthRule2", &L::GainStrengthRule2).At(D + Block + 14),
      Member("LoseStrengthRule1", &L::LoseStrengthRule1).At(D + 23),
      Member("LoseStrengthRule2", &L::LoseStrengthRule2).At(D + Block + 23),
      Member("SusRule1", &L::SusRule1).At(D + 31),
      Member("SusRule2", &L::SusRule2).At(D + Block + 31),
      Member("ReinforceRule1", &L::ReinforceRule1).At(D + 39),
      Member("ReinforceRule2", &L::ReinforceRule2).At(D + Block + 39),
  });
  return table;
}

}  // namespace tessaly
