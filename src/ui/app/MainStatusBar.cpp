/*
 * Builds three sunken labels and keeps their text current. The file state and the modified flag
 * are stored apart, and either setter redraws the first panel from both, so they may be called in
 * any order. The readout panel takes its text as given, and the third keeps the hint set at
 * construction.
 */
#include "app/MainStatusBar.h"

#include <QLabel>
#include <algorithm>

#include "PlatformText.h"
#include "app/Ansi.h"
#include "app/StatusTexts.h"
#include "app/Widgets.h"

namespace tessaly {

namespace {
QLabel* MakePanel(const char* name, const char* text, QWidget* parent) {
  auto* label = new QLabel(QString::fromLatin1(text), parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Sunken);
  // Without an explicit minimum a label asks for the width of its text, and a long path would keep
  // the window from being narrowed.
  label->setMinimumWidth(1);
  label->setTextFormat(Qt::PlainText);
  return label;
}
// The widest text panel 2 shows for a slider: every readout fits whole.
int LongestReadoutWidth(const QLabel& panel) {
  const QFontMetrics metrics = panel.fontMetrics();
  int widest = metrics.horizontalAdvance(FromAnsi(StatusTexts::SliderValue(255)));
  // Measures 32 half-life readouts, for the values 0, 8, 16 and so on up to 248.
  for (int position = 0; position < 32; ++position) {
    widest = std::max(widest, metrics.horizontalAdvance(FromAnsi(StatusTexts::SliderHalfLife(8 * position))));
  }
  const QMargins margins = panel.contentsMargins();
  // Frame and margin count twice, once for each side; the last 4 pixels are slack.
  return widest + margins.left() + margins.right() + 2 * panel.frameWidth() + panel.margin() * 2 + 4;
}

}  // namespace

MainStatusBar::MainStatusBar(QWidget* parent)
    : QStatusBar(parent),
      panel1_(MakePanel("StatusPanel1", StatusTexts::NoGenomeLoaded, this)),
      panel2_(MakePanel("StatusPanel2", StatusTexts::NoSliderData, this)),
      panel3_(MakePanel("StatusPanel3", StatusTexts::PressF1, this)) {
  setObjectName(QStringLiteral("StatusBar"));
  setSizeGripEnabled(true);
  addWidget(panel1_, 3);
  addWidget(panel2_, 4);
  addWidget(panel3_, 2);
  // Must follow the creation of the panel, whose own font and frame are measured; it replaces the
  // minimum of 1 from MakePanel.
  panel2_->setMinimumWidth(LongestReadoutWidth(*panel2_));
  panel3_->setMinimumWidth(panel3_->sizeHint().width());
}

void MainStatusBar::SetFileStatus(const std::string& text) {
  fileStatus_ = text;
  ShowPanel1();
}

void MainStatusBar::SetModified(bool modified) {
  modified_ = modified;
  ShowPanel1();
}

void MainStatusBar::ShowPanel1() {
  // Panel 1 shows a path (or a state in plain ASCII): the file name's own
  // characters.
  const QString status = QStringFromPathText(StatusTexts::FileStatus(fileStatus_));
  // The mark is added after FileStatus has shortened the text, so it is never cut off.
  panel1_->setText(modified_ ? QStringLiteral("* ") + status : status);
  // The panel may show only the end of a long path; the tooltip has it whole.
  panel1_->setToolTip(PlainToolTip(QStringFromPathText(fileStatus_)));
}

void MainStatusBar::SetPanel2(const std::string& text) { panel2_->setText(FromAnsi(text)); }

QString MainStatusBar::Panel1Text() const { return panel1_->text(); }
QString MainStatusBar::Panel1ToolTip() const { return panel1_->toolTip(); }
QString MainStatusBar::Panel2Text() const { return panel2_->text(); }
QString MainStatusBar::Panel3Text() const { return panel3_->text(); }

}  // namespace tessaly
