/*
 * Moves a brain lobe gene between its member fields and a genome's bytes, and works out neurone
 * and dendrite totals from those fields. SetMembers and WritePayload must keep the same byte
 * order, since the payload holds no field names. Both handle the lobe-wide bytes first, then a
 * full block for dendrite type 0 and another for type 1. VisitMembers hands out the same fields by
 * name, grouped by member instead.
 */
#include "genes/brain/clsBrainLobe.h"

#include "genome/Genome.h"
#include "genome/GenomeWriter.h"
#include "genome/MemberVisitor.h"

namespace tessaly {

// The bytes are widened before multiplying; the largest lobe SetMembers asks for is 64 by 64, or
// 4096 neurones.
long clsBrainLobe::NumNeus() const { return static_cast<long>(Width) * static_cast<long>(Height); }
// Adds the minimum of both dendrite types per neurone: a 4 by 3 lobe with min {1, 2} gives (1 + 2)
// * 12 = 36.
long clsBrainLobe::MinDens() const { return (static_cast<long>(min[0]) + min[1]) * NumNeus(); }
long clsBrainLobe::MaxDens() const { return (static_cast<long>(max[0]) + max[1]) * NumNeus(); }

void clsBrainLobe::SetMembers(Genome& g) {
  x = g.ReadCheckedByte(0, 63);
  y = g.ReadCheckedByte(0, 63);
  // Width and Height start at 1, so a lobe within these bounds has at least one neurone.
  Width = g.ReadCheckedByte(1, 64);
  Height = g.ReadCheckedByte(1, 64);
  Perceptible = g.ReadCheckedByte(0, 2);
  Threshold = g.ReadCheckedByte(0, 255);
  Leakage = g.ReadCheckedByte(0, 255);
  RestState = g.ReadCheckedByte(0, 255);
  Attenuation = g.ReadCheckedByte(0, 255);
  g.ReadByteRun(StateRule);
  Flags = g.ReadCheckedByte(0, 255);
  for (std::size_t d = 0; d < 2; ++d) {
    Source[d] = g.ReadCheckedByte(0, 255);
    min[d] = g.ReadCheckedByte(0, 255);
    // The min just read is the lower bound, so it has to come first: after a min of 10 the range
    // asked for is 10 to 255. The InitialLTW and InitialStrength pairs below work alike.
    max[d] = g.ReadCheckedByte(min[d], 255);
    Spread[d] = g.ReadCheckedByte(0, 3);
    FanWidth[d] = g.ReadCheckedByte(0, 8);
    InitialLTWMin[d] = g.ReadCheckedByte(0, 255);
    InitialLTWMax[d] = g.ReadCheckedByte(InitialLTWMin[d], 255);
    InitialStrengthMin[d] = g.ReadCheckedByte(0, 255);
    InitialStrengthMax[d] = g.ReadCheckedByte(InitialStrengthMin[d], 255);
    Migration[d] = g.ReadCheckedByte(0, 2);
    RelaxSus[d] = g.ReadCheckedByte(0, 255);
    RelaxSTW[d] = g.ReadCheckedByte(0, 255);
    LTWRate[d] = g.ReadCheckedByte(0, 255);
    GainStrength[d] = g.ReadCheckedByte(0, 255);
    // This rule sits between the GainStrength and LoseStrength bytes, so these reads can't be
    // regrouped by kind.
    g.ReadByteRun(GainStrengthRule(static_cast<int>(d)));
    LoseStrength[d] = g.ReadCheckedByte(0, 255);
    g.ReadByteRun(LoseStrengthRule(static_cast<int>(d)));
    g.ReadByteRun(SusRule(static_cast<int>(d)));
    g.ReadByteRun(ReinforceRule(static_cast<int>(d)));
  }
}

void clsBrainLobe::WritePayload(GenomeWriter& g) const {
  for (std::uint8_t b : {x, y, Width, Height, Perceptible, Threshold, Leakage, RestState, Attenuation}) {
    g.AppendByte(b);
  }
  g.AppendByteRun(StateRule);
  g.AppendByte(Flags);
  for (std::size_t d = 0; d < 2; ++d) {
    for (std::uint8_t b : {Source[d], min[d], max[d], Spread[d], FanWidth[d], InitialLTWMin[d],
                           InitialLTWMax[d], InitialStrengthMin[d], InitialStrengthMax[d],
                           Migration[d], RelaxSus[d], RelaxSTW[d], LTWRate[d], GainStrength[d]}) {
      g.AppendByte(b);
    }
    g.AppendByteRun(GainStrengthRule(static_cast<int>(d)));
    // Kept out of the byte list above because the gain rule has to go out before it, as in
    // SetMembers.
    g.AppendByte(LoseStrength[d]);
    g.AppendByteRun(LoseStrengthRule(static_cast<int>(d)));
    g.AppendByteRun(SusRule(static_cast<int>(d)));
    g.AppendByteRun(ReinforceRule(static_cast<int>(d)));
  }
}

void clsBrainLobe::VisitMembers(MemberVisitor& v) {
  v.Byte("x", x);
  v.Byte("y", y);
  v.Byte("Width", Width);
  v.Byte("Height", Height);
  v.Byte("Perceptible", Perceptible);
  v.Byte("Threshold", Threshold);
  v.Byte("Leakage", Leakage);
  v.Byte("RestState", RestState);
  v.Byte("Attenuation", Attenuation);
  v.Rule("StateRule", StateRule);
  v.Byte("Flags", Flags);
  // Both dendrite types go out as one array of two, whereas the payload keeps them in separate
  // blocks.
  v.ByteArray("Source", Source.data(), 2);
  v.ByteArray("min", min.data(), 2);
  v.ByteArray("max", max.data(), 2);
  v.ByteArray("Spread", Spread.data(), 2);
  v.ByteArray("FanWidth", FanWidth.data(), 2);
  v.ByteArray("InitialLTWMin", InitialLTWMin.data(), 2);
  v.ByteArray("InitialLTWMax", InitialLTWMax.data(), 2);
  v.ByteArray("InitialStrengthMin", InitialStrengthMin.data(), 2);
  v.ByteArray("InitialStrengthMax", InitialStrengthMax.data(), 2);
  v.ByteArray("Migration", Migration.data(), 2);
  v.ByteArray("RelaxSus", RelaxSus.data(), 2);
  v.ByteArray("RelaxSTW", RelaxSTW.data(), 2);
  v.ByteArray("LTWRate", LTWRate.data(), 2);
  v.ByteArray("GainStrength", GainStrength.data(), 2);
  v.ByteArray("LoseStrength", LoseStrength.data(), 2);
  // Suffix 1 is the rule the accessors return for d == 0, suffix 2 the one for d == 1.
  v.Rule("GainStrengthRule1", GainStrengthRule1);
  v.Rule("GainStrengthRule2", GainStrengthRule2);
  v.Rule("LoseStrengthRule1", LoseStrengthRule1);
  v.Rule("LoseStrengthRule2", LoseStrengthRule2);
  v.Rule("SusRule1", SusRule1);
  v.Rule("SusRule2", SusRule2);
  v.Rule("ReinforceRule1", ReinforceRule1);
  v.Rule("ReinforceRule2", ReinforceRule2);
}

}  // namespace tessaly
