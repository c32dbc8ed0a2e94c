#include "genome/frmSpecies.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/Ansi.h"
#include "genome/clsSpecies.h"

namespace tessaly {

namespace {

constexpr char16_t ControlPictures = 0x2400;  // U+2400 shows byte 0, U+241F byte 31
constexpr char16_t DeletePicture = 0x2421;

// Back from the shown text to bytes: exactly four, padded with blanks.
std::string MonikerBytes(const QString& text) {
  QString plain;
  for (const QChar c : text) {
    if (c.unicode() >= ControlPictures && c.unicode() < ControlPictures + 32) {
      plain.append(QChar(c.unicode() - ControlPictures));
    } else if (c.unicode() == DeletePicture) {
      plain.append(QChar(0x7F));
    } else {
      plain.append(c);
    }
  }
  std::string bytes = ToAnsi(plain);
  bytes.resize(4, ' ');
  return bytes;
}

}  // namespace

frmSpecies::frmSpecies(EditorProtocol& protocol) : GeneEditorFor(protocol, WidthTwips, HeightTwips) {
  speciesFrame = new QGroupBox(QStringLiteral("Species Gene"), this);
  auto* frameLayout = new QVBoxLayout(speciesFrame);
  auto* form = new QFormLayout();
  form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);

  lstGenus = new QComboBox(speciesFrame);
  lstGenus->setObjectName(QStringLiteral("lstGenus"));
  for (const char* name : SpeciesNames) lstGenus->addItem(QString::fromLatin1(name));
  lstGenus->setCurrentIndex(0);
  auto* genusLabel = new QLabel(QStringLiteral("Species of Creature:"), speciesFrame);
  genusLabel->setBuddy(lstGenus);
  form->addRow(genusLabel, lstGenus);

  const char* monikerLabels[2] = {"Mothers genome moniker:", "Fathers genome moniker:"};
  for (std::size_t i = 0; i < txtFamily.size(); ++i) {
    txtFamily[i] = new QLineEdit(speciesFrame);
    txtFamily[i]->setObjectName(QStringLiteral("txtFamily%1").arg(i));
    txtFamily[i]->setEnabled(false);
    form->addRow(new QLabel(QString::fromLatin1(monikerLabels[i]), speciesFrame), txtFamily[i]);
  }
  frameLayout->addLayout(form);

  noteLabel = new QLabel(QStringLiteral("(Moniker information is automatic after the first generation)"), speciesFrame);
  noteLabel->setAlignment(Qt::AlignCenter);
  noteLabel->setWordWrap(true);
  frameLayout->addWidget(noteLabel);

  KindLayout()->addWidget(speciesFrame);
  SetHeaderEnabled(false);
}

QString frmSpecies::MonikerText(const std::string& moniker) {
  QString text;
  for (const QChar c : FromAnsi(moniker)) {
    if (c.unicode() < 32) {
      text.append(QChar(static_cast<char16_t>(ControlPictures + c.unicode())));
    } else if (c.unicode() == 0x7F) {
      text.append(QChar(DeletePicture));
    } else {
      text.append(c);
    }
  }
  return text;
}

void frmSpecies::SetGene(const clsSpecies& species) {
  lstGenus->setCurrentIndex(species.Genus < lstGenus->count() ? species.Genus : 0);
  shownMonikers_ = {MonikerText(species.Mum), MonikerText(species.Dad)};
  txtFamily[0]->setText(shownMonikers_[0]);
  txtFamily[1]->setText(shownMonikers_[1]);
}

void frmSpecies::GetGene(clsSpecies& species) {
  if (lstGenus->currentIndex() >= 0) species.Genus = static_cast<std::uint8_t>(lstGenus->currentIndex());
  if (txtFamily[0]->text() != shownMonikers_[0]) species.Mum = MonikerBytes(txtFamily[0]->text());
  if (txtFamily[1]->text() != shownMonikers_[1]) species.Dad = MonikerBytes(txtFamily[1]->text());
}

}  // namespace tessaly
