/*
 * Builds the form for a species gene and binds its controls to the gene through pairs of
 * functions, the first showing a member and the second taking it back. Showing a moniker turns its
 * bytes into displayable text and remembers that text. Taking it back compares the box with the
 * remembered text and converts only when the two differ.
 */
#include "genome/frmSpecies.h"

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
    // The pictures stand in byte order, so subtracting the base gives the byte: U+240A becomes 10.
    if (c.unicode() >= ControlPictures && c.unicode() < ControlPictures + 32) {
      plain.append(QChar(c.unicode() - ControlPictures));
    } else if (c.unicode() == DeletePicture) {
      plain.append(QChar(0x7F));
    } else {
      plain.append(c);
    }
  }
  // The pictures have to be turned back before this call, because ANSI code pages have no
  // characters for them.
  std::string bytes = ToAnsi(plain);
  // Cuts a longer text as well as padding a shorter one: "ABCDE" becomes "ABCD", and "AB" gets two
  // blanks.
  bytes.resize(4, ' ');
  return bytes;
}

}  // namespace

frmSpecies::frmSpecies(EditorProtocol& protocol) : GeneEditorFor(protocol, WidthTwips, HeightTwips, HelpPage) {
  speciesFrame = new QGroupBox(QStringLiteral("Species Gene"), this);
  auto* frameLayout = new QVBoxLayout(speciesFrame);
  auto* form = new QFormLayout();
  form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);

  lstGenus = new QComboBox(speciesFrame);
  lstGenus->setObjectName(QStringLiteral("lstGenus"));
  // The row index is stored as the Genus value, so the order of SpeciesNames decides which number
  // each species gets.
  FillList(*lstGenus, SpeciesNames);
  AddLabelledRow(*form, QStringLiteral("Species of Creature:"), lstGenus);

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

  // A genus without a list row shows the first species.
  Bind([this](const clsSpecies& species) { lstGenus->setCurrentIndex(species.Genus < lstGenus->count() ? species.Genus : 0); },
       [this](clsSpecies& species) {
         // The index is -1 when no row is selected, and the gene then keeps its genus.
         if (lstGenus->currentIndex() >= 0) species.Genus = static_cast<std::uint8_t>(lstGenus->currentIndex());
       });
  // A moniker still showing the text it was shown with is kept byte for byte.
  for (std::size_t i = 0; i < txtFamily.size(); ++i) {
    // Box 0 belongs to Mum and box 1 to Dad, in the order of the labels above.
    const auto moniker = i == 0 ? &clsSpecies::Mum : &clsSpecies::Dad;
    Bind(
        [this, i, moniker](const clsSpecies& species) {
          // Remembered because the conversion is not always reversible: a moniker shorter than
          // four bytes would come back padded.
          shownMonikers_[i] = MonikerText(species.*moniker);
          txtFamily[i]->setText(shownMonikers_[i]);
        },
        [this, i, moniker](clsSpecies& species) {
          if (txtFamily[i]->text() != shownMonikers_[i]) species.*moniker = MonikerBytes(txtFamily[i]->text());
        });
  }
}

// The counterpart of MonikerBytes(): byte 0 becomes U+2400, byte 31 U+241F and byte 127 U+2421,
// while other characters pass through.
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

}  // namespace tessaly
