// The gallery's table of extra windows. To add a window, add one row:
//
//   Modeless("name", [](Gallery& g) -> QWidget* { /* make, show, return it */ }),
//   Modal("name", [](Gallery& g) { /* run what opens the modal window */ }),
//   Temporary("name", [](Gallery& g) -> QWidget* { /* make and show one just for the picture */ }),
//
// A modeless window is closed after its picture, a temporary one deleted; a
// modal one is cancelled once its picture is taken, so `open` returns. Tab
// pages give one picture each.

#include "ExtraWindows.h"

#include <QAction>
#include <QDialog>
#include <QString>

#include "Gallery.h"
#include "analysis/frmBrainMap.h"
#include "analysis/frmChromosomeMap.h"
#include "app/AppContext.h"
#include "app/ProcessingForm.h"
#include "app/TessalyForm.h"
#include "genes/biochemistry/clsReceptor.h"
#include "genes/brain/clsBrainLobe.h"
#include "genes/brain/frmSVRule.h"
#include "genome/CompareWindow.h"
#include "genome/EditorProtocol.h"
#include "genome/GeneListPage.h"
#include "genome/GeneMenuActions.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/Genome.h"
#include "genome/NewGeneForm.h"
#include "link/LinkCommandRunner.h"
#include "names/ChemicalPage.h"
#include "names/NameListView.h"
#include "settings/AboutForm.h"
#include "settings/HelpController.h"
#include "settings/HelpWindow.h"
#include "settings/frmOptions.h"

namespace tessaly::gallery {

namespace {

ExtraWindow Modeless(const char* name, std::function<QWidget*(Gallery&)> open) {
  return {name, [open = std::move(open)](Gallery& gallery, const char* picture) {
            gallery.ShootModeless(QString::fromLatin1(picture), [&] { return open(gallery); });
          }};
}

// A window made only for its picture and deleted after it.
ExtraWindow Temporary(const char* name, std::function<QWidget*(Gallery&)> make) {
  return {name, [make = std::move(make)](Gallery& gallery, const char* picture) {
            gallery.ShootModeless(QString::fromLatin1(picture), [&] { return make(gallery); }, true);
          }};
}

ExtraWindow Modal(const char* name, std::function<void(Gallery&)> open) {
  return {name, [open = std::move(open)](Gallery& gallery, const char* picture) {
            gallery.ShootModal(QString::fromLatin1(picture), [&] { open(gallery); });
          }};
}

// The main window on a page in a state of its own.
ExtraWindow MainPage(const char* name, std::function<int(Gallery&)> prepare, std::function<void(Gallery&)> restore) {
  return {name, [prepare = std::move(prepare), restore = std::move(restore)](Gallery& gallery, const char* picture) {
            gallery.ShootMainPage(
                QString::fromLatin1(picture), [&] { return prepare(gallery); }, [&] { restore(gallery); });
          }};
}

}  // namespace

const std::vector<ExtraWindow>& ExtraWindows() {
  static const std::vector<ExtraWindow> table = {
      Modeless("options", [](Gallery& g) -> QWidget* { return frmOptions::ShowOptions(g.context(), &g.form()); }),
      Modal("notes",
            [](Gallery& g) {
              if (const Gene* gene = g.GeneWithNotes()) g.form().Protocol().EditGeneNotes(*gene);
            }),
      // The rule editor on the state rule of the genome's first lobe.
      Modal("rule-editor",
            [](Gallery& g) {
              if (auto* lobe = dynamic_cast<const clsBrainLobe*>(g.FirstGeneOfKind(0, 0))) {
                EditSVRule(lobe->StateRule, &g.form());
              } else {
                g.Fail(QStringLiteral("rule-editor: the genome has no brain lobe to take a rule from"));
              }
            }),
      Modeless("new-gene",
               [](Gallery& g) -> QWidget* {
                 g.form().Genes().New();
                 return g.form().findChild<NewGeneForm*>();
               }),
      // The gene list filtered, with several genes selected.
      MainPage(
          "gene-filter",
          [](Gallery& g) {
            GeneListPage& list = *g.form().GeneList();
            list.SetFilterText(QStringLiteral("lobe"));
            list.SelectSlots({1, 2, 4});
            return int(TessalyForm::GeneEditorIndex);
          },
          [](Gallery& g) { g.form().GeneList()->SetFilterText(QString()); }),
      // "Used by" for a chemical the sample's genes name.
      MainPage(
          "chemical-used-by",
          [](Gallery& g) {
            ChemicalPage& page = *g.form().Chemicals();
            NameListView* view = page.ChemicalListView();
            view->setCurrentItem(view->topLevelItem(g.BusiestChemical()));
            return int(TessalyForm::BiochemistryIndex);
          },
          [](Gallery&) {}),
      // The open genome beside a changed copy of itself.
      Modeless("compare",
               [](Gallery& g) -> QWidget* {
                 const Genome& genome = g.context().document.genome();
                 auto other = std::make_unique<Genome>();
                 for (int i = 0; i < genome.GeneCount; ++i) other->AddGene(genome.Slot(i)->Clone());
                 if (other->GeneCount > 5) other->TakeGene(5);
                 for (int i = 0; i < other->GeneCount; ++i) {
                   if (auto* receptor = dynamic_cast<clsReceptor*>(other->Slot(i))) {
                     receptor->Chem = static_cast<std::uint8_t>(receptor->Chem + 1);
                     receptor->Gain = 10;
                     break;
                   }
                 }
                 other->AddGene(GeneTypeRegistry::MakeGene(2, 0))->ID = 200;
                 auto* window = new CompareWindow(g.context(), g.form().Genes(), std::move(other),
                                                  g.context().document.captions(), QStringLiteral("other.gen"),
                                                  &g.form());
                 window->show();
                 return window;
               }),
      Modeless("about", [](Gallery& g) -> QWidget* { return AboutForm::ShowAbout(&g.form()); }),
      Modeless("help",
               [](Gallery&) -> QWidget* {
                 HelpController::ShowHelpContents();
                 return HelpWindow::Instance();
               }),
      // The map of the gallery's genome, drawn as the menu draws it.
      Modeless("chromosome-map",
               [](Gallery& g) -> QWidget* {
                 if (QAction* plot = g.form().findChild<QAction*>(QStringLiteral("gappaPlotChromosomeMap"))) {
                   plot->trigger();
                 }
                 return g.form().ChromosomeMap();
               }),
      // The brain map of the gallery's genome, opened from the menu, with the
      // last lobe selected to show where its dendrites come from.
      Modeless("brain-map",
               [](Gallery& g) -> QWidget* {
                 if (QAction* plot = g.form().findChild<QAction*>(QStringLiteral("gappaPlotBrainMap"))) {
                   plot->trigger();
                 }
                 frmBrainMap* map = g.form().BrainMap();
                 if (map != nullptr) map->SelectLobe(map->LobeCount() - 1);
                 return map;
               }),
      Temporary("link-progress",
                [](Gallery& g) -> QWidget* {
                  QDialog* progress = LinkCommandRunner::MakeProgressDialog(&g.form());
                  progress->show();
                  return progress;
                }),
      Temporary("busy",
                [](Gallery& g) -> QWidget* {
                 auto* busy = new ProcessingForm(&g.form());
                 busy->ShowBusy();
                 busy->SetProgress(40);
                 return busy;
               }),
  };
  return table;
}

}  // namespace tessaly::gallery
