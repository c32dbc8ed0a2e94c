/*
 * Puts the map in a window with its lists, zoom, legend and information text, and keeps it in step
 * with the genome. Rebuild makes a scene from the document for the picture; new cells from a drag
 * or key go through StoreCells into the document, whose signal leads to Rebuild again. The
 * selection is kept as a gene, since places in the list change between scenes. While code fills or
 * sets the lobe list, filling_ keeps its signal from being taken for the user's choice.
 */
#include "analysis/frmBrainMap.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QUndoStack>
#include <QVBoxLayout>

#include "analysis/BrainMapLegend.h"
#include "analysis/BrainMapPainter.h"
#include "analysis/BrainMapPicture.h"
#include "app/Ansi.h"
#include "app/AppContext.h"
#include "app/FileIO.h"
#include "app/Twips.h"
#include "app/UserPrompts.h"
#include "app/Widgets.h"
#include "genes/brain/BrainVocabulary.h"
#include "genes/brain/clsBrainLobe.h"
#include "genome/EditorProtocol.h"
#include "genome/GeneVocabulary.h"
#include "genome/GenomeDocument.h"
#include "PlatformText.h"
#include "settings/HelpController.h"

namespace tessaly {

namespace {

// The lobe's role by the lobe naming rule, or "interneurone" beyond the roles.
QString RoleText(int number) {
  if (number >= MapLobe::InterneuroneRole) return QStringLiteral("interneurone");
  return FromAnsi(BrainVocabulary::LobeName(number));
}

// Puts a comma between numbers but none at the end: 3 and 7 give "3, 7".
QString Joined(const std::vector<int>& numbers) {
  QStringList texts;
  for (int number : numbers) texts << QString::number(number);
  return texts.join(QStringLiteral(", "));
}

}  // namespace

frmBrainMap::frmBrainMap(AppContext& context, EditorProtocol& protocol, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window),
      context_(context),
      protocol_(protocol) {
  setObjectName(QStringLiteral("frmBrainMap"));
  setWindowTitle(QString::fromLatin1(Caption));
  // Closing deletes the window, so a plain pointer to it kept elsewhere is no longer valid
  // afterwards.
  setAttribute(Qt::WA_DeleteOnClose);
  setProperty(HelpController::TopicProperty, QString::fromLatin1(HelpPage));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->setSpacing(6);

  auto* tools = new QHBoxLayout();
  lstLobe = new QComboBox(this);
  lstLobe->setObjectName(QStringLiteral("lstLobe"));
  lstLobe->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  lstLobe->setMinimumContentsLength(28);
  lstLobe->setPlaceholderText(QStringLiteral("(none selected)"));
  auto* lobeLabel = new QLabel(QStringLiteral("&Lobe:"), this);
  lobeLabel->setBuddy(lstLobe);
  lstLifeStage = new QComboBox(this);
  lstLifeStage->setObjectName(QStringLiteral("lstLifeStage"));
  // The place in this list is used as the life stage number, so the items must stay in stage order
  // with nothing put before them.
  for (int stage = 0; stage < GeneVocabulary::LifeStageCount; ++stage) {
    lstLifeStage->addItem(QString::fromLatin1(GeneVocabulary::LifeStageNames[static_cast<std::size_t>(stage)]));
  }
  // Set before the signal is connected: Rebuild needs the picture, which is made further down.
  lstLifeStage->setCurrentIndex(GeneVocabulary::LifeStageCount - 1);
  lstLifeStage->setToolTip(QStringLiteral("The brain at this life stage: lobes switched on later are not shown"));
  auto* stageLabel = new QLabel(QStringLiteral("Switched on &by:"), this);
  stageLabel->setBuddy(lstLifeStage);
  btnZoomOut = MakeButton("btnZoomOut", "Zoom &Out", this);
  btnZoomOut->setToolTip(QStringLiteral("Ctrl+Minus, or Ctrl with the mouse wheel"));
  lblZoom = new QLabel(this);
  lblZoom->setObjectName(QStringLiteral("lblZoom"));
  // Measured with a two-digit size, so that the buttons beside it keep their places as the number
  // changes.
  lblZoom->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("32 pixels per cell")));
  lblZoom->setAlignment(Qt::AlignCenter);
  btnZoomIn = MakeButton("btnZoomIn", "Zoom &In", this);
  btnZoomIn->setToolTip(QStringLiteral("Ctrl+Plus, or Ctrl with the mouse wheel"));
  btnSavePicture = new QPushButton(QStringLiteral("Save &Picture As…"), this);
  btnSavePicture->setObjectName(QStringLiteral("btnSavePicture"));
  tools->addWidget(lobeLabel);
  tools->addWidget(lstLobe);
  tools->addSpacing(12);
  tools->addWidget(stageLabel);
  tools->addWidget(lstLifeStage);
  tools->addSpacing(12);
  tools->addWidget(btnZoomOut);
  tools->addWidget(lblZoom);
  tools->addWidget(btnZoomIn);
  tools->addStretch(1);
  tools->addWidget(btnSavePicture);
  layout->addLayout(tools);

  auto* middle = new QHBoxLayout();
  scroller = new QScrollArea(this);
  scroller->setObjectName(QStringLiteral("scroller"));
  scroller->setBackgroundRole(QPalette::Base);
  // Made without a parent, as the scroll area takes ownership in setWidget.
  picture = new BrainMapPicture();
  scroller->setWidget(picture);
  // The picture sets its own size from the scene and the cell size; a resizable one would be
  // stretched to the viewport.
  scroller->setWidgetResizable(false);
  // The rulers keep to the edges of what is shown: a scroll draws it all again.
  for (QScrollBar* bar : {scroller->horizontalScrollBar(), scroller->verticalScrollBar()}) {
    // The overload without arguments is chosen, so the bar's value is dropped and the whole
    // picture is drawn again.
    connect(bar, &QScrollBar::valueChanged, picture, qOverload<>(&QWidget::update));
  }
  middle->addWidget(scroller, 1);
  auto* side = new QVBoxLayout();
  legend = new BrainMapLegend(this);
  side->addWidget(legend);
  side->addStretch(1);
  middle->addLayout(side);
  layout->addLayout(middle, 1);

  auto* bottom = new QHBoxLayout();
  lblInfo = new QLabel(this);
  lblInfo->setObjectName(QStringLiteral("lblInfo"));
  lblInfo->setWordWrap(true);
  lblInfo->setTextFormat(Qt::PlainText);
  lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Room for every line it may show, so that the map does not jump.
  lblInfo->setMinimumHeight(fontMetrics().lineSpacing() * 5);
  CloseCommand = MakeButton("CloseCommand", "&Close", this);
  bottom->addWidget(lblInfo, 1);
  bottom->addWidget(CloseCommand, 0, Qt::AlignBottom);
  layout->addLayout(bottom);

  // Undo and redo from here too: a drag on the map is undone where it was made.
  QUndoStack& history = context_.document.undoStack();
  QAction* undo = history.createUndoAction(this, QStringLiteral("&Undo"));
  undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  QAction* redo = history.createRedoAction(this, QStringLiteral("&Redo"));
  redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  for (QAction* action : {undo, redo}) {
    // The keys work while the focus is within this window, and leave the same keys alone
    // elsewhere.
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(action);
  }

  // Zoom keys anywhere in the window.
  const auto zoomKeys = [this](const QList<QKeySequence>& keys, int steps) {
    for (const QKeySequence& key : keys) {
      auto* shortcut = new QShortcut(key, this);
      shortcut->setContext(Qt::WidgetWithChildrenShortcut);
      connect(shortcut, &QShortcut::activated, this, [this, steps] { Zoom(steps); });
    }
  };
  // On many keyboards plus is Shift with the equals key, so Ctrl with the unshifted key zooms in
  // too.
  zoomKeys({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}, 1);
  zoomKeys({QKeySequence(Qt::CTRL | Qt::Key_Minus)}, -1);

  connect(btnZoomIn, &QPushButton::clicked, this, [this] { Zoom(1); });
  connect(btnZoomOut, &QPushButton::clicked, this, [this] { Zoom(-1); });
  connect(btnSavePicture, &QPushButton::clicked, this, &frmBrainMap::SavePictureAs);
  connect(CloseCommand, &QPushButton::clicked, this, &QWidget::close);
  connect(lstLifeStage, &QComboBox::currentIndexChanged, this, [this] { Rebuild(); });
  connect(lstLobe, &QComboBox::currentIndexChanged, this, [this](int index) {
    // Changes made by FillLobeList and ShowSelection are not choices, and -1 is the list with
    // nothing chosen.
    if (filling_ || index < 0) return;
    const auto& lobes = picture->Scene().lobes;
    if (index >= static_cast<int>(lobes.size())) return;
    // A lobe the stage hides is shown by going on to its stage.
    const int stage = lobes[static_cast<std::size_t>(index)].switchOn;
    if (stage > lstLifeStage->currentIndex()) {
      // Set first, because changing the stage runs Rebuild at once, and that finds the lobe again
      // by its gene. A lobe switched on at stage 4 while the list stands at 2 takes the list to 4
      // and comes up selected.
      selectedGene_ = lobes[static_cast<std::size_t>(index)].gene;
      lstLifeStage->setCurrentIndex(stage);
      // Rebuild has already selected the lobe and replaced the scene that lobes refers to.
      return;
    }
    picture->Select(index);
  });

  connect(picture, &BrainMapPicture::lobeSelected, this, [this](int index) {
    const BrainMapScene& scene = picture->Scene();
    // The gene is remembered rather than the place, which may belong to another lobe after the
    // next Rebuild.
    selectedGene_ = index >= 0 ? scene.lobes[static_cast<std::size_t>(index)].gene : nullptr;
    ShowSelection();
  });
  // During a drag just the text follows; the lists and the genome wait for the drop.
  connect(picture, &BrainMapPicture::lobeDragged, this, [this] { lblInfo->setText(InfoText()); });
  connect(picture, &BrainMapPicture::lobeDropped, this, &frmBrainMap::StoreCells);
  connect(picture, &BrainMapPicture::lobeOpened, this, &frmBrainMap::OpenLobe);
  connect(picture, &BrainMapPicture::zoomRequested, this,
          [this](int steps, QPoint anchor) { Zoom(steps, anchor); });

  // The map follows the genome.
  GenomeDocument& document = context_.document;
  connect(&document, &GenomeDocument::documentReset, this, &frmBrainMap::Rebuild);
  connect(&document, &GenomeDocument::geneInserted, this, &frmBrainMap::Rebuild);
  connect(&document, &GenomeDocument::geneRemoved, this, &frmBrainMap::Rebuild);
  connect(&document, &GenomeDocument::geneChanged, this, [this](const Gene* gene) {
    // Other kinds of gene are not drawn, so their changes need no new scene.
    if (dynamic_cast<const clsBrainLobe*>(gene) != nullptr) Rebuild();
  });
  connect(&document, &GenomeDocument::captionChanged, this, [this](int type, int subtype, int) {
    // Lobe captions are part of the labels on the map and in the list.
    if (type == clsBrainLobe::Type && subtype == clsBrainLobe::SubType) Rebuild();
  });

  setTabOrder(lstLobe, lstLifeStage);
  setTabOrder(lstLifeStage, btnZoomOut);
  setTabOrder(btnZoomOut, btnZoomIn);
  setTabOrder(btnZoomIn, btnSavePicture);
  setTabOrder(btnSavePicture, picture);
  setTabOrder(picture, CloseCommand);

  // Comes after the connections and before the zoom, so that the picture has its scene and size
  // when the scroll bars are first used.
  Rebuild();
  // A zoom of no steps keeps the cell size but gives the zoom text and both buttons their first
  // state.
  Zoom(0);
  resize(SizeFromTwips(WidthTwips, HeightTwips).expandedTo(minimumSizeHint()));
}

void frmBrainMap::Load() {
  // Placed before it is shown, so that it does not jump on the screen.
  CentreWindow(*this);
  show();
}

// Makes the whole scene anew from the genome and carries the selection over where it can. Setting
// the scene ends a drag under way, so a change to a lobe gene from elsewhere stops it.
void frmBrainMap::Rebuild() {
  const GenomeDocument& document = context_.document;
  BrainMapScene scene;
  scene.lobes = BrainMap::LobesOf(document.genome());
  // A list without a choice gives -1, which is taken as the first stage.
  scene.lifeStage = std::max(0, lstLifeStage->currentIndex());
  scene.labels.reserve(scene.lobes.size());
  for (std::size_t i = 0; i < scene.lobes.size(); ++i) {
    const MapLobe& lobe = scene.lobes[i];
    // Just the addresses are compared: the remembered gene may have been removed by now, so it
    // must not be followed here.
    if (lobe.gene == selectedGene_) scene.selected = static_cast<int>(i);
    scene.labels.push_back(QString::number(lobe.number) + QLatin1Char(' ') +
                           FromAnsi(document.captions().GetGeneCaption(lobe.gene->GeneType, lobe.gene->GeneSubType,
                                                                       lobe.gene->ID)));
  }
  if (scene.selected >= 0 && !BrainMap::ShownAt(scene.lobes[static_cast<std::size_t>(scene.selected)], scene.lifeStage)) {
    scene.selected = -1;
  }
  // A lobe that is gone or hidden is forgotten, so going back to a later stage does not select it
  // again.
  if (scene.selected < 0) selectedGene_ = nullptr;
  // SetScene sends no lobeSelected, so the list and the text are brought up to date by the two
  // calls that follow. The local scene has been moved from and is not to be read after this.
  picture->SetScene(std::move(scene));
  FillLobeList();
  ShowSelection();
}

void frmBrainMap::FillLobeList() {
  const std::vector<QString>& labels = picture->Scene().labels;
  bool same = lstLobe->count() == static_cast<int>(labels.size());
  for (int i = 0; same && i < lstLobe->count(); ++i) same = lstLobe->itemText(i) == labels[static_cast<std::size_t>(i)];
  // Moving or resizing a lobe leaves its label as it was, and the list is then not cleared and
  // filled again.
  if (same) return;
  filling_ = true;
  // Clearing loses the current item; ShowSelection, which Rebuild calls next, sets it again.
  lstLobe->clear();
  for (const QString& label : labels) lstLobe->addItem(label);
  filling_ = false;
}

void frmBrainMap::ShowSelection() {
  filling_ = true;
  // Places in the list match places in the scene's lobes, and -1 brings up the placeholder text.
  lstLobe->setCurrentIndex(picture->Scene().selected);
  filling_ = false;
  lblInfo->setText(InfoText());
}

// Takes a lobe number, not a place. It goes through the list rather than straight to the picture,
// so that a lobe hidden at the present stage is brought into sight by the list's handler. An
// unknown number clears the selection.
void frmBrainMap::SelectLobe(int number) {
  const int index = BrainMap::IndexOfNumber(picture->Scene().lobes, number);
  if (index >= 0) {
    lstLobe->setCurrentIndex(index);
  } else {
    picture->Select(-1);
  }
}

int frmBrainMap::LobeCount() const { return static_cast<int>(picture->Scene().lobes.size()); }

// Without a selection it gives the counts and a hint on use. With one it gives up to five lines:
// the lobe, its two dendrite lines, the lobes it shares cells with and the note on file ranges.
// The label's least height is set for five lines, so a further line needs more room there.
QString frmBrainMap::InfoText() const {
  const BrainMapScene& scene = picture->Scene();
  if (scene.lobes.empty()) return QStringLiteral("The genome has no brain lobes.");
  const MapLobe* lobe = scene.Selected();
  if (lobe == nullptr) {
    int shown = 0;
    // Shown leaves out the lobes switched on after the chosen stage, which still count in the
    // total.
    for (int i = 0; i < static_cast<int>(scene.lobes.size()); ++i) shown += scene.Shown(i) ? 1 : 0;
    return QString::number(shown) + QStringLiteral(" of ") + QString::number(scene.lobes.size()) +
           QStringLiteral(" lobe(s) switched on by ") + lstLifeStage->currentText() + QStringLiteral(", ") +
           QString::number(scene.overlaps.size()) +
           QStringLiteral(" overlap(s). Click a lobe to see where its dendrites come from; drag it to move it, "
                          "drag its edges to resize it; double-click it to open its window.");
  }
  const CellRect& cells = lobe->cells;
  // The cells are the scene's, so during a drag the text follows the mouse. A lobe 10 wide and 3
  // high reads "10 x 3 = 30 neurone(s)". The stage is held within 0 to 7 before it picks a name.
  QString text = QStringLiteral("Lobe ") + scene.labels[static_cast<std::size_t>(scene.selected)] + QStringLiteral(" (") +
                 RoleText(lobe->number) + QStringLiteral("): column ") + QString::number(cells.x) +
                 QStringLiteral(", row ") + QString::number(cells.y) + QStringLiteral(", ") +
                 QString::number(cells.width) + QStringLiteral(" x ") + QString::number(cells.height) +
                 QStringLiteral(" = ") + QString::number(cells.width * cells.height) +
                 QStringLiteral(" neurone(s); switched on: ") +
                 QString::fromLatin1(GeneVocabulary::LifeStageNames[static_cast<std::size_t>(std::clamp(lobe->switchOn, 0, 7))]) +
                 QStringLiteral(".");
  for (std::size_t d = 0; d < 2; ++d) {
    text += QStringLiteral("\nD") + QString::number(d);
    if (!lobe->hasDendrites[d]) {
      text += QStringLiteral(": no dendrites.");
      continue;
    }
    const int source = lobe->source[d];
    text += QStringLiteral(" from lobe ") + QString::number(source);
    // The source is a lobe number, which need not belong to a lobe in this genome, so it is looked
    // up before its role is named.
    if (BrainMap::IndexOfNumber(scene.lobes, source) < 0) {
      text += QStringLiteral(", which the genome does not have.");
    } else {
      text += QStringLiteral(" (") + RoleText(source) + QStringLiteral(").");
    }
  }
  std::vector<int> shares;
  for (const LobeOverlap& overlap : scene.overlaps) {
    // A pair may hold the selected lobe on either side, so both are tried. The pairs hold places
    // in the list, while the text gives the lobes' own numbers.
    if (overlap.first == scene.selected) shares.push_back(scene.lobes[static_cast<std::size_t>(overlap.second)].number);
    if (overlap.second == scene.selected) shares.push_back(scene.lobes[static_cast<std::size_t>(overlap.first)].number);
  }
  if (!shares.empty()) text += QStringLiteral("\nShares cells with lobe(s) ") + Joined(shares) + QStringLiteral(".");
  if (lobe->OutsideFileRanges()) {
    text += QStringLiteral(
        "\nReading the genome back moves or resizes it: the file keeps columns and rows 0 to 63 and sizes 1 to 64.");
  }
  return text;
}

void frmBrainMap::StoreCells(int index, const CellRect& cells) {
  const BrainMapScene& scene = picture->Scene();
  if (index < 0 || index >= static_cast<int>(scene.lobes.size())) return;
  const MapLobe& lobe = scene.lobes[static_cast<std::size_t>(index)];
  // The new cells go into a copy, and the gene itself is left to SetGeneValues, so that the change
  // passes through the document and its signals reach the other views.
  std::unique_ptr<Gene> values = lobe.gene->Clone();
  auto* typed = dynamic_cast<clsBrainLobe*>(values.get());
  if (typed == nullptr) return;
  // The members the lobe window's position and size boxes write.
  typed->x = static_cast<std::uint8_t>(cells.x);
  // The casts keep the low eight bits, so the values must be within 0 to 255 when they come here:
  // 256 would be stored as 0.
  typed->y = static_cast<std::uint8_t>(cells.y);
  typed->Width = static_cast<std::uint8_t>(cells.width);
  typed->Height = static_cast<std::uint8_t>(cells.height);
  // The same size means a move. Dragging the left or top edge changes both place and size, and is
  // named a resize.
  const bool moved = cells.width == lobe.cells.width && cells.height == lobe.cells.height;
  const std::string text = (moved ? "Move Lobe " : "Resize Lobe ") + std::to_string(lobe.number);
  // Set before the change, so that the Rebuild it sets off keeps this lobe selected.
  selectedGene_ = lobe.gene;
  // The number, sizes and gene are read from the scene before this call, because Rebuild may
  // replace the scene during it and lobe refers into the old one.
  context_.document.SetGeneValues(*lobe.gene, *values, text);
}

void frmBrainMap::OpenLobe(int index) {
  const BrainMapScene& scene = picture->Scene();
  // The place comes with a signal, so it is checked against the scene as it is now.
  if (index < 0 || index >= static_cast<int>(scene.lobes.size())) return;
  protocol_.OpenView(*scene.lobes[static_cast<std::size_t>(index)].gene);
}

// For the buttons and keys, which have no mouse position: the middle of what is shown serves as
// the anchor, turned into the picture's own pixels as the other Zoom expects.
void frmBrainMap::Zoom(int steps) {
  const QPoint middle = scroller->viewport()->rect().center();
  Zoom(steps, picture->mapFrom(scroller->viewport(), middle));
}

void frmBrainMap::Zoom(int steps, QPoint anchor) {
  const int before = picture->CellSize();
  // Just the sign counts: 3 steps zoom in by one size, as 1 does, and 0 keeps the size.
  const int after = steps > 0 ? BrainMap::ZoomedIn(before) : steps < 0 ? BrainMap::ZoomedOut(before) : before;
  if (after != before) {
    // The grid point under the anchor stays under the mouse (or in the middle).
    const QPoint onScreen = picture->mapTo(scroller->viewport(), anchor);
    // Worked out with the old cell size, at which the anchor was measured.
    const GridPoint point = BrainMapPainter::ToGrid(anchor, before);
    // The picture grows or shrinks before the bars are set, since they hold a value within the
    // range its size gives them.
    picture->SetCellSize(after);
    const QPoint moved = BrainMapPainter::ToPixels(point, after).toPoint();
    // If the point is now at pixel 428 and was seen 50 pixels from the viewport's left, the bar
    // goes to 378. Near the map's edges the bar stops at its limit and the point shifts.
    scroller->horizontalScrollBar()->setValue(moved.x() - onScreen.x());
    scroller->verticalScrollBar()->setValue(moved.y() - onScreen.y());
  }
  lblZoom->setText(QString::number(after) + QStringLiteral(" pixels per cell"));
  // The sizes must run from smallest to largest, so that each button is off at its own end.
  btnZoomIn->setEnabled(after < BrainMap::CellSizes.back());
  btnZoomOut->setEnabled(after > BrainMap::CellSizes.front());
}

void frmBrainMap::SavePictureAs() {
  FileDialogRequest request;
  request.initialDirectory = context_.LastGenomeDirectory;
  request.defaultExtension = BrainMapText::PictureExtension;
  request.filter = BrainMapText::PictureFilter;
  request.title = BrainMapText::PictureTitle;
  request.flags = BrainMapText::PictureFlags;
  const FileChoice choice = context_.prompts.ChooseSaveFile(request);
  // Without a name there is nothing to write, and the method ends with no message.
  if (choice.fileName.empty() || choice.fileTitle.empty()) return;

  // The ending of the name decides the format, in capitals or not: "map.SVG" is saved as SVG, and
  // a name with another ending as PNG.
  const bool svg = QStringFromPathText(choice.fileTitle).endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
  // The local picture hides the member of the same name, hence this-> for the widget.
  const QByteArray picture = svg ? BrainMapPainter::SvgPicture(this->picture->Scene(), this->picture->CellSize(),
                                                                this->picture->font(), windowTitle())
                                 : BrainMapPainter::PngPicture(this->picture->Scene(), this->picture->CellSize(),
                                                                this->picture->font());
  std::string leading = BrainMapText::PictureNotSaved;
  leading.append("\r\n").append(choice.fileName);
  // An empty result means there is no picture to save; it is reported before the write, so a file
  // already there is left as it was.
  if (picture.isEmpty()) {
    context_.prompts.ShowError(leading);
    return;
  }
  const IoError error = WriteFileAtomically(PathFromText(choice.fileName), Bytes(picture.begin(), picture.end()));
  // The write's own error number and description are shown along with the text that names the
  // file.
  if (error) context_.prompts.ShowRunError(error.number, error.description, leading);
}

}  // namespace tessaly
