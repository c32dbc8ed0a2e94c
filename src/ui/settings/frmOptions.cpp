/*
 * Edits the options through a single modeless window. Load copies the current values from the
 * context into the fields, and nothing flows back until Accept, so closing by any other way drops
 * the edits. The drawer directory travels beside its label in drawer_, which ResetToRegistry can
 * replace before Accept stores it. Preferences and drawer go back to memory only, whereas a
 * changed Wine prefix is written to the settings store at once.
 */
#include "settings/frmOptions.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "PlatformText.h"
#include "app/Ansi.h"
#include "app/AppContext.h"
#include "app/FileIO.h"
#include "app/Formatting.h"
#include "app/Twips.h"
#include "app/UserPrompts.h"
#include "app/Widgets.h"
#include "names/NameListFile.h"
#include "settings/HelpController.h"
#ifndef _WIN32
#include "link/WinePrefix.h"
#include "settings/WinePrefixSetting.h"
#endif

namespace tessaly {

namespace {

// Empties itself when the closed dialog is deleted, which is how ShowOptions knows that it must
// build a new one with freshly loaded values.
QPointer<frmOptions>& TheDialog() {
  static QPointer<frmOptions> dialog;
  return dialog;
}

}  // namespace

// Infinite, NaN and very large values count as not set.
bool frmOptions::IsDefaultCaptionsSet(const std::string& value) {
  const double number = ReadNameAsNumber(value);
  // Every double this large is an even whole number (and would not fit the
  // rounding's integer).
  if (!std::isfinite(number) || std::fabs(number) >= 9007199254740992.0) return false;
  // Halves go to the even neighbour, so 0.5 becomes 0 and 1.5 becomes 2, both unset, while 2.6
  // becomes 3 and is set. The test is against 0 and not 1 because -1 % 2 is -1 in C++, and -1 has
  // to count as set.
  return RoundHalfToEven(number) % 2 != 0;
}

frmOptions* frmOptions::Instance() { return TheDialog().data(); }

// An open dialog is reused with whatever has been typed so far; Load does not run again, and the
// context passed in is then ignored.
frmOptions* frmOptions::ShowOptions(AppContext& context, QWidget* parent) {
  QPointer<frmOptions>& dialog = TheDialog();
  if (dialog.isNull()) {
    dialog = new frmOptions(context, parent);
    dialog->show();
    CentreWindow(*dialog);
  } else {
    // Clears only the minimized flag, since show() alone would leave a minimized window down;
    // other window states are kept.
    dialog->setWindowState(dialog->windowState() & ~Qt::WindowMinimized);
    dialog->show();
  }
  dialog->raise();
  dialog->activateWindow();
  return dialog;
}

frmOptions::frmOptions(AppContext& context, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      context_(context) {
  // Needed for the single instance: without deletion on close, the next ShowOptions would bring
  // back the old dialog with its cancelled edits.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Advanced Options"));
  setProperty(HelpController::TopicProperty, QStringLiteral("options.html"));

  auto* layout = new QVBoxLayout(this);

  auto* general = new QGroupBox(QStringLiteral("General Options"), this);
  auto* generalLayout = new QVBoxLayout(general);
  DefaultCaptionsCheckBox = new QCheckBox(QStringLiteral("Use default caption files only"), general);
  DefaultCaptionsCheckBox->setObjectName(QStringLiteral("DefaultCaptionsCheckBox"));
  generalLayout->addWidget(DefaultCaptionsCheckBox);
  generalLayout->addWidget(new QLabel(QStringLiteral("Current Genetics Drawer:"), general));
  GeneticsDrawerLabel = new QLabel(general);
  GeneticsDrawerLabel->setObjectName(QStringLiteral("GeneticsDrawerLabel"));
  GeneticsDrawerLabel->setFrameShape(QFrame::StyledPanel);
  // A directory name that looks like markup is shown as it is written, not rendered as rich text.
  GeneticsDrawerLabel->setTextFormat(Qt::PlainText);
  GeneticsDrawerLabel->setMinimumWidth(320);
  generalLayout->addWidget(GeneticsDrawerLabel);
  ResetToRegistryButton = MakeButton("ResetToRegistryButton", "&Reset to Kindlewood Setting", general);
  ResetToRegistryButton->setAutoDefault(false);
  auto* resetRow = new QHBoxLayout();
  resetRow->addWidget(ResetToRegistryButton);
  resetRow->addStretch(1);
  generalLayout->addLayout(resetRow);
  layout->addWidget(general);

  auto* keys = new QGroupBox(QStringLiteral("Registry keys for locating Kindlewood"), this);
  auto* keysLayout = new QVBoxLayout(keys);
  auto* form = new QFormLayout();
  RegistryCompany = new QLineEdit(keys);
  RegistryCompany->setObjectName(QStringLiteral("RegistryCompany"));
  RegistryVersion = new QLineEdit(keys);
  RegistryVersion->setObjectName(QStringLiteral("RegistryVersion"));
  RegistryProduct = new QLineEdit(keys);
  RegistryProduct->setObjectName(QStringLiteral("RegistryProduct"));
  form->addRow(QStringLiteral("Company:"), RegistryCompany);
  form->addRow(QStringLiteral("Version:"), RegistryVersion);
  form->addRow(QStringLiteral("Product ID:"), RegistryProduct);
#ifndef _WIN32
  // Kindlewood is a Windows program: elsewhere it runs in a Wine prefix.
  WinePrefixText = new QLineEdit(keys);
  WinePrefixText->setObjectName(QStringLiteral("WinePrefixText"));
  WinePrefixText->setToolTip(QStringLiteral("The Wine prefix Kindlewood runs in; empty for $WINEPREFIX, else ~/.wine"));
  form->addRow(QStringLiteral("Wine prefix:"), WinePrefixText);
#endif
  keysLayout->addLayout(form);
  auto* warning = new QLabel(QStringLiteral("Press F1 now for an explanation of the above. DO NOT CHANGE THESE UNTIL "
                                            "YOU ARE AWARE OF THEIR FUNCTION"),
                             keys);
  warning->setWordWrap(true);
  QPalette red = warning->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  warning->setPalette(red);
  keysLayout->addWidget(warning);
  layout->addWidget(keys);

  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  CancelCommand = MakeButton("CancelCommand", "Cancel", this);
  CancelCommand->setAutoDefault(false);
  CloseCommand = MakeButton("CloseCommand", "&Close", this);
  CloseCommand->setAutoDefault(false);
  buttons->addWidget(CancelCommand);
  buttons->addWidget(CloseCommand);
  layout->addLayout(buttons);

  connect(ResetToRegistryButton, &QPushButton::clicked, this, [this] { ResetToRegistry(); });
  connect(CancelCommand, &QPushButton::clicked, this, &QWidget::close);
  connect(CloseCommand, &QPushButton::clicked, this, [this] { Accept(); });

  // The fields are filled first so that the size hint already counts the drawer path, as the
  // window cannot be resized afterwards.
  Load();
  setFixedSize(sizeHint().expandedTo(minimumSizeHint()));
}

// The keypad's Enter key carries KeypadModifier, so that modifier counts as plain too.
// Combinations with Ctrl, Alt or Shift go on to the base class.
void frmOptions::keyPressEvent(QKeyEvent* event) {
  const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
  if (plain && event->key() == Qt::Key_Escape) {
    CancelCommand->click();
    return;
  }
  if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    // A focused text field or check box gives a null cast, so Enter there presses "&Close"; with
    // the focus on "Cancel" it cancels instead.
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    (focused != nullptr ? focused : CloseCommand)->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

// Changes nothing in the context, so it can be followed by Cancel without a trace.
void frmOptions::Load() {
  const Preferences& prefs = context_.registry.prefs;
  DefaultCaptionsCheckBox->setChecked(IsDefaultCaptionsSet(prefs.UseDefaultCaptions));
  RegistryCompany->setText(FromAnsi(prefs.Company));
  RegistryVersion->setText(FromAnsi(prefs.Version));
  RegistryProduct->setText(FromAnsi(prefs.Product));
#ifndef _WIN32
  WinePrefixText->setText(QStringFromPathText(PathText(WinePrefixSetting::Effective(*context_.settings))));
#endif
  SetDrawer(context_.LastGenomeDirectory);
}

// The label is for display only; Accept stores drawer_, so both must be set together here.
void frmOptions::SetDrawer(const std::string& directory) {
  drawer_ = directory;
  GeneticsDrawerLabel->setText(QStringFromPathText(directory));
}

// Replaces only the directory held by the dialog, so Cancel still undoes it. When the value can't
// be read, the user gets a message and the program's own directory is taken.
void frmOptions::ResetToRegistry() {
  // The key parts in memory, not the fields: typed changes count only after "&Close".
  const std::string value = context_.registry.ReadInstallValue("Genetics Directory");
  if (value == RegistryAccess::Error) {
    context_.prompts.ShowError(RegistryAccess::DefaultingText());
    SetDrawer(PathText(context_.AppDirectory));
    return;
  }
  SetDrawer(PathTextFromAnsi(value));
}

// Everything in memory is set before the prefix is written, so a failed write loses none of the
// other values. The error is shown and the dialog closes all the same.
void frmOptions::Accept() {
  Preferences& prefs = context_.registry.prefs;
  // Written so that IsDefaultCaptionsSet reads it back: 1 is odd and shows as checked, 0 is even
  // and does not. Any other number stored before is replaced by one of these two.
  prefs.UseDefaultCaptions = DefaultCaptionsCheckBox->isChecked() ? "1" : "0";
  prefs.Company = ToAnsi(RegistryCompany->text());
  prefs.Version = ToAnsi(RegistryVersion->text());
  prefs.Product = ToAnsi(RegistryProduct->text());
  context_.LastGenomeDirectory = drawer_;
#ifndef _WIN32
  // The default prefix is not stored, so that $WINEPREFIX keeps choosing it.
  std::string prefix = PathTextFromQString(WinePrefixText->text().trimmed());
  if (prefix == PathText(WinePrefix::Default())) prefix.clear();
  // Skips the write when the text equals what is stored, so closing the dialog with the prefix
  // unchanged can't raise a write error.
  if (prefix != WinePrefixSetting::Read(*context_.settings)) {
    if (const IoError error = context_.settings->Write("Tessaly", "Preferences", WinePrefixSetting::Key, prefix)) {
      context_.prompts.ShowRunError(error.number, error.description, "Error saving registry settings");
    }
  }
#endif
  close();
}

}  // namespace tessaly
