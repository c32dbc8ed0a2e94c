/*
 * Builds the page once, in the constructor, as a picture with two labels and a button laid over
 * it. The picture is the parent of all three, so they are drawn on top of it and deleted with it.
 * The version label starts empty and is reached through its accessor, and a click on the button
 * goes out as loadRequested.
 */
#include "app/CoverPage.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/CoverPicture.h"

namespace tessaly {

namespace {
// Text in one colour in every state, on the picture: a label paints no
// background of its own.
void SetTextColour(QLabel& label, const QColor& colour) {
  QPalette palette = label.palette();
  // Given no colour group, this sets active, inactive and disabled alike.
  palette.setColor(QPalette::WindowText, colour);
  label.setPalette(palette);
}
}  // namespace

CoverPage::CoverPage(QWidget* parent)
    : QWidget(parent),
      image_(new CoverPicture(this)),
      titleLabel_(new QLabel(QStringLiteral("Tessaly"), image_)),
      versionLabel_(new QLabel(image_)),
      loadButton_(new QPushButton(QStringLiteral("&Load Genome"), image_)) {
  setObjectName(QStringLiteral("CoverPage"));
  titleLabel_->setObjectName(QStringLiteral("Label1"));
  QFont titleFont(QStringLiteral("Arial"));
  titleFont.setPointSizeF(27.75);
  titleLabel_->setFont(titleFont);
  titleLabel_->setAlignment(Qt::AlignCenter);
  SetTextColour(*titleLabel_, QColor(0x80, 0xff, 0xff));

  versionLabel_->setObjectName(QStringLiteral("VersionLabel"));
  versionLabel_->setTextFormat(Qt::PlainText);
  QFont versionFont(QStringLiteral("Arial"));
  versionFont.setPointSizeF(6.75);
  versionLabel_->setFont(versionFont);
  versionLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  SetTextColour(*versionLabel_, QColor(0xd0, 0xf0, 0xf0));

  loadButton_->setObjectName(QStringLiteral("LoadGeneCommand"));
  connect(loadButton_, &QPushButton::clicked, this, &CoverPage::loadRequested);

  auto* onPicture = new QGridLayout(image_);
  // The empty rows 0, 2 and 4 share the spare height 2:5:1, so 80 spare pixels put about 20 above
  // the title, 50 above the button and 10 below it.
  onPicture->setRowStretch(0, 2);
  onPicture->addWidget(titleLabel_, 1, 0, 1, 3);
  onPicture->setRowStretch(2, 5);
  onPicture->addWidget(loadButton_, 3, 1);
  onPicture->setRowStretch(4, 1);
  onPicture->addWidget(versionLabel_, 5, 0, 1, 3);
  // Equal stretch on both sides keeps the button centred.
  onPicture->setColumnStretch(0, 1);
  onPicture->setColumnStretch(2, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(image_);
}

}  // namespace tessaly
