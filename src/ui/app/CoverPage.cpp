#include "app/CoverPage.h"

#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/CoverPicture.h"

namespace tessaly {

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
  titleFont.setBold(true);
  titleLabel_->setFont(titleFont);
  titleLabel_->setAlignment(Qt::AlignCenter);
  titleLabel_->setStyleSheet(QStringLiteral("color: #80ffff; background: transparent;"));

  versionLabel_->setObjectName(QStringLiteral("VersionLabel"));
  versionLabel_->setTextFormat(Qt::PlainText);
  QFont versionFont(QStringLiteral("Arial"));
  versionFont.setPointSizeF(6.75);
  versionLabel_->setFont(versionFont);
  versionLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  versionLabel_->setStyleSheet(QStringLiteral("color: #d0f0f0; background: transparent;"));

  loadButton_->setObjectName(QStringLiteral("LoadGeneCommand"));
  connect(loadButton_, &QPushButton::clicked, this, &CoverPage::loadRequested);

  auto* onPicture = new QGridLayout(image_);
  onPicture->setRowStretch(0, 2);
  onPicture->addWidget(titleLabel_, 1, 0, 1, 3);
  onPicture->setRowStretch(2, 5);
  onPicture->addWidget(loadButton_, 3, 1);
  onPicture->setRowStretch(4, 1);
  onPicture->addWidget(versionLabel_, 5, 0, 1, 3);
  onPicture->setColumnStretch(0, 1);
  onPicture->setColumnStretch(2, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(image_);
}

}  // namespace tessaly
