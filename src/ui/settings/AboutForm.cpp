/*
 * Keeps at most one About window, reached through a guarded static pointer. ShowAbout creates the
 * form or reuses the open one, then brings it to the front; closing deletes the form, which
 * empties the pointer, so the next call builds a new one.
 */
#include "settings/AboutForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/Twips.h"
#include "app/VersionText.h"
#include "app/Widgets.h"
#include "settings/HelpController.h"

namespace tessaly {

namespace {

// The QPointer turns null by itself when the form is deleted, so neither Instance nor ShowAbout
// can be left with a dangling pointer.
QPointer<AboutForm>& TheForm() {
  static QPointer<AboutForm> form;
  return form;
}

}  // namespace

QString AboutForm::AboutText() {
  // The same version text as the "Cover" page.
  return QStringLiteral("Tessaly ") + QString::fromStdString(VersionText()) + QStringLiteral(" (") +
         QStringLiteral("24.11.97") + QStringLiteral(")");
}

AboutForm* AboutForm::Instance() { return TheForm().data(); }

// Only a new form is centred; one that is already open stays where the user moved it.
AboutForm* AboutForm::ShowAbout(QWidget* parent) {
  QPointer<AboutForm>& form = TheForm();
  if (form.isNull()) {
    form = new AboutForm(parent);
    form->show();
    CentreWindow(*form);
  } else {
    form->show();
  }
  form->raise();
  form->activateWindow();
  return form;
}

AboutForm::AboutForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("About Tessaly"));
  setModal(false);
  // F1 here opens the contents, not the help of the page behind.
  setProperty(HelpController::TopicProperty, QString());

  auto* layout = new QVBoxLayout(this);
  auto* frame = new QGroupBox(this);
  auto* frameLayout = new QVBoxLayout(frame);
  AboutLabel = new QLabel(AboutText(), frame);
  AboutLabel->setObjectName(QStringLiteral("AboutLabel"));
  AboutLabel->setAlignment(Qt::AlignCenter);
  AboutLabel->setWordWrap(true);
  // Scales the label's own font instead of setting a fixed size, so it follows the application's
  // font: 10 points become 15.
  QFont font = AboutLabel->font();
  font.setPointSizeF(font.pointSizeF() * 1.5);
  font.setBold(true);
  AboutLabel->setFont(font);
  frameLayout->addWidget(AboutLabel);
  layout->addWidget(frame, 1);

  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  CloseCommand = MakeButton("CloseCommand", "&Close", this);
  CloseCommand->setDefault(true);
  buttons->addWidget(CloseCommand);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  connect(CloseCommand, &QPushButton::clicked, this, &QDialog::close);

  // expandedTo takes the larger value for width and height separately, so the window grows beyond
  // the given size where the contents need more room.
  setFixedSize(SizeFromTwips(5265, 4245).expandedTo(minimumSizeHint()));
}

}  // namespace tessaly
