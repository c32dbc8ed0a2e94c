/*
 * Builds the appearance gene's editor: two lists side by side in one group, one for the body area
 * and one for the parts. Both lists are filled from the name tables below before they are bound to
 * their fields of clsAppearance.
 */
#include "genes/body/frmAppearance.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include "genome/controls/ByteRowList.h"

namespace tessaly {

namespace {

// A row's position is the stored region, so the order must not change: "Legs" is 2, and 5 is the
// first value without a name.
constexpr const char* RegionNames[] = {"Head", "Body", "Legs", "Arms", "Tail + create"};
constexpr const char* VarietyNames[] = {"0/only", "1-", "2-", "3-", "4-", "5-", "6-", "7-", "8-", "9-"};

}  // namespace

frmAppearance::frmAppearance(EditorProtocol& protocol) : GeneEditorFor(protocol, WidthTwips, HeightTwips, HelpPage) {
  appearanceFrame = new QGroupBox(QStringLiteral("Appearance Setting"), this);
  auto* grid = new QGridLayout(appearanceFrame);

  lstRegion = NewRowList("lstRegion", RegionNames, QStringLiteral("(area %1)"), appearanceFrame);
  grid->addWidget(Labelled(QStringLiteral("Body Area:"), lstRegion, appearanceFrame), 0, 0);
  grid->addWidget(lstRegion, 1, 0);

  lstVariety = NewRowList("lstVariety", VarietyNames, QStringLiteral("(parts %1)"), appearanceFrame);
  grid->addWidget(Labelled(QStringLiteral("Parts ID:"), lstVariety, appearanceFrame), 0, 1);
  grid->addWidget(lstVariety, 1, 1);
  grid->setColumnStretch(0, 1);
  grid->setColumnStretch(1, 1);

  KindLayout()->addWidget(appearanceFrame);

  Bind(*lstRegion, &clsAppearance::Region);
  Bind(*lstVariety, &clsAppearance::Variety);
}

}  // namespace tessaly
