/*
 * Builds a fixed-size window around one picture and redraws that picture on demand. Opening the
 * window and pressing the update button both run the same drawing routine, which serialises the
 * genome afresh each time, so no image is kept between runs. The routine works synchronously, with
 * a busy dialog that lives on its stack and gets progress through a callback.
 */
#include "analysis/frmChromosomeMap.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "analysis/ChromosomeMapImage.h"
#include "analysis/ChromosomeMapPicture.h"
#include "app/AppContext.h"
#include "app/ProcessingForm.h"
#include "app/Twips.h"
#include "app/Widgets.h"
#include "genome/EditorProtocol.h"
#include "settings/HelpController.h"

namespace tessaly {

frmChromosomeMap::frmChromosomeMap(AppContext& context, EditorProtocol& protocol, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      context_(context),
      protocol_(protocol) {
  setObjectName(QStringLiteral("frmChromosomeMap"));
  setWindowTitle(QString::fromLatin1(Caption));
  // Closing destroys the window, so it must be created with new, and a plain pointer to it dangles
  // afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setProperty(HelpController::TopicProperty, QString::fromLatin1(HelpPage));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 4, 6, 6);
  layout->setSpacing(4);

  mapFrame = new QGroupBox(QStringLiteral("Gene Map"), this);
  auto* frameLayout = new QVBoxLayout(mapFrame);
  frameLayout->setContentsMargins(4, 2, 4, 4);
  ChromosomePicture = new ChromosomeMapPicture(PictureWidthTwips, PictureHeightTwips, mapFrame);
  frameLayout->addWidget(ChromosomePicture, 0, Qt::AlignCenter);
  layout->addWidget(mapFrame);

  auto* buttons = new QHBoxLayout();
  buttons->addStretch(1);
  UpdateNowCommand = MakeButton("UpdateNowCommand", "&Update Now", this);
  CloseCommand = MakeButton("CloseCommand", "&Close", this);
  buttons->addWidget(UpdateNowCommand);
  buttons->addWidget(CloseCommand);
  layout->addLayout(buttons);

  connect(UpdateNowCommand, &QPushButton::clicked, this, &frmChromosomeMap::DrawChromosomeMap);
  connect(CloseCommand, &QPushButton::clicked, this, &QWidget::close);

  // The given size, or larger if the fonts need more room.
  setFixedSize(SizeFromTwips(WidthTwips, HeightTwips).expandedTo(minimumSizeHint()));
}

void frmChromosomeMap::Load() {
  CentreWindow(*this);
  show();
  // Drawn after show(), so the window is already up when the busy dialog opens over it.
  DrawChromosomeMap();
}

void frmChromosomeMap::DrawChromosomeMap() {
  ProcessingForm busy(this);
  busy.setWindowTitle(QString::fromLatin1(BusyCaption));
  busy.ShowBusy();

  // Events are processed right after clearing so that the emptied picture can repaint before the
  // long work starts.
  ChromosomePicture->Clear();
  ProcessingForm::ProcessPendingEvents();

  // Writing the genome takes what the open gene windows hold.
  protocol_.CommitOpenWindows();
  // Draw receives a bare pointer and a length, so this result must stay in scope until Draw
  // returns.
  const GenomeImageResult image = context_.document.genome().SerialiseGenome();
  ChromosomePicture->SetDrawing(ChromosomeMapImage::Draw(
      ChromosomePicture->PixelSize(), ChromosomePicture->Background(), image.image.data(), image.length,
      [&busy](int drawn, int length) {
        // Widened before multiplying, as drawn * 100 would overflow a 32-bit int above 21,474,836;
        // 30,000 of 120,000 gives 25.
        if (busy.isVisible()) busy.SetProgress(static_cast<int>(static_cast<long long>(drawn) * 100 / length));
      }));
}

}  // namespace tessaly
