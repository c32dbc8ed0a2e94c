#pragma once

#include <QSlider>
#include <string>

#include "genome/controls/StoredValueControl.h"

namespace tessaly {

// A horizontal slider over a range of byte values, from its left end to its
// right end. A reversed range (left end the larger value) keeps its values
// and is only drawn and steered the other way round: the arrow keys and
// clicks move towards the end they point at, Home and End go to the left and
// right ends.
//
// The slider shows a stored member value as a position: the value divided by
// the multiplier (8 for decay sliders), rounded half to even or down.
// StoredValue() is multiplier x position, except that a stored value whose
// position lies beyond the ends is shown at the nearer end and given back
// unchanged until the slider moves. Any change of position other than
// SetStoredValue (the user, or the window's own setValue) counts as a move.
//
// Every change of position emits the status-bar readout of the value it
// would store; the slider shows nothing itself.
class ByteSlider : public QSlider, public StoredValueControl {
  Q_OBJECT

 public:
  enum class Readout { Plain, HalfLife };
  enum class Rounding { HalfToEven, Down };

  // The large change (page step) of the sliders over a whole byte.
  static constexpr int ByteLargeChange = 16;

  ByteSlider(int leftEnd, int rightEnd, int largeChange, QWidget* parent = nullptr);
  // A decay slider: positions 31 (left) to 0 (right), stored value
  // 8 x position, half-life readout.
  static ByteSlider* Decay(QWidget* parent = nullptr);

  int LeftEnd() const { return leftEnd_; }
  int RightEnd() const { return rightEnd_; }
  bool IsReversed() const { return leftEnd_ > rightEnd_; }

  void SetMultiplier(int multiplier) { multiplier_ = multiplier < 1 ? 1 : multiplier; }
  int Multiplier() const { return multiplier_; }
  void SetReadout(Readout readout) { readout_ = readout; }
  void SetRounding(Rounding rounding) { rounding_ = rounding; }

  // Shows a member's value; the slider counts as unmoved afterwards.
  void SetStoredValue(int value) override;
  // The value to store into the member.
  int StoredValue() const override;
  // Whether the position changed since the last SetStoredValue.
  bool Moved() const { return moved_; }
  // The position a stored value is shown at.
  int PositionFor(int storedValue) const;
  // The readout text for the current position.
  std::string ReadoutText() const;

 signals:
  // The status-bar readout of the value after each change of position.
  void readout(const std::string& text);
  // The value StoredValue() now gives, after each change of position.
  void storedValueChanged(int value);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void PositionChanged();
  // value / multiplier in whole positions, by the slider's rounding.
  long long UnclampedPosition(int storedValue) const;

  int leftEnd_;
  int rightEnd_;
  int multiplier_ = 1;
  Readout readout_ = Readout::Plain;
  Rounding rounding_ = Rounding::HalfToEven;
  int storedValue_ = 0;
  bool keepStored_ = false;  // the stored value lies beyond the ends
  bool moved_ = false;
  bool restoring_ = false;
};

}  // namespace tessaly
