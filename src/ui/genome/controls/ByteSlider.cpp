#include "genome/controls/ByteSlider.h"

#include <QKeyEvent>
#include <algorithm>
#include <cmath>

#include "app/Formatting.h"
#include "app/StatusTexts.h"

namespace tessaly {

ByteSlider::ByteSlider(int leftEnd, int rightEnd, int largeChange, QWidget* parent)
    : QSlider(Qt::Horizontal, parent), leftEnd_(leftEnd), rightEnd_(rightEnd) {
  setRange(std::min(leftEnd, rightEnd), std::max(leftEnd, rightEnd));
  setSingleStep(1);
  setPageStep(largeChange);
  setFocusPolicy(Qt::StrongFocus);
  if (IsReversed()) {
    // The larger value at the left: draw it there, and let the keys, the
    // wheel and clicks in the groove move the way they point on screen.
    setInvertedAppearance(true);
    setInvertedControls(true);
  }
  // Either way this is the smaller end; it is set before the connection below, so it does not
  // count as a move.
  setValue(leftEnd_ < rightEnd_ ? leftEnd_ : rightEnd_);
  connect(this, &QSlider::valueChanged, this, [this] { PositionChanged(); });
}

ByteSlider* ByteSlider::Decay(QWidget* parent) {
  auto* slider = new ByteSlider(DecaySliderPositions - 1, 0, 1, parent);
  slider->SetMultiplier(8);
  slider->SetReadout(Readout::HalfLife);
  return slider;
}

long long ByteSlider::UnclampedPosition(int storedValue) const {
  if (multiplier_ == 1) return storedValue;
  const double quotient = static_cast<double>(storedValue) / multiplier_;
  // With multiplier 8, a stored 28 gives 3.5, shown at 3 when rounding down and at 4 when rounding
  // half to even.
  return rounding_ == Rounding::Down ? static_cast<long long>(std::floor(quotient)) : RoundHalfToEven(quotient);
}

int ByteSlider::PositionFor(int storedValue) const {
  const long long position = UnclampedPosition(storedValue);
  return static_cast<int>(std::clamp<long long>(position, minimum(), maximum()));
}

void ByteSlider::SetStoredValue(int value) {
  const long long position = UnclampedPosition(value);
  storedValue_ = value;
  // On a decay slider 255 / 8 = 31.875 rounds to 32, beyond 31, so 255 is kept instead of becoming
  // 248. These fields are set before setValue because its signal already reads StoredValue.
  keepStored_ = position < minimum() || position > maximum();
  moved_ = false;
  restoring_ = true;
  setValue(PositionFor(value));
  restoring_ = false;
}

int ByteSlider::StoredValue() const {
  if (keepStored_ && !moved_) return storedValue_;
  return multiplier_ * value();
}

std::string ByteSlider::ReadoutText() const {
  const int shown = StoredValue();
  return readout_ == Readout::HalfLife ? StatusTexts::SliderHalfLife(shown) : StatusTexts::SliderValue(shown);
}

void ByteSlider::keyPressEvent(QKeyEvent* event) {
  // QSlider sends Home to the minimum and End to the maximum whichever way
  // it is drawn; here they follow the screen.
  if (IsReversed() && (event->key() == Qt::Key_Home || event->key() == Qt::Key_End)) {
    triggerAction(event->key() == Qt::Key_Home ? SliderToMaximum : SliderToMinimum);
    event->accept();
    return;
  }
  QSlider::keyPressEvent(event);
}

void ByteSlider::PositionChanged() {
  if (!restoring_) moved_ = true;
  emit storedValueChanged(StoredValue());
  emit readout(ReadoutText());
}

}  // namespace tessaly
