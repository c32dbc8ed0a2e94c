// Start-up of the main window against an empty Qt Widgets window, loading a
// 501-gene genome into the gene list, the chemical lists of an editor window
// with the shipped names and with 256 names of 65,535 bytes, and loading a
// caption file at the format's limit against only reading it; the chromosome
// map of a full image; selecting, copying, pasting, deleting and filtering
// 501 genes, and "Used by" after an edit. Run offscreen:
//   QT_QPA_PLATFORM=offscreen tessaly_ui_bench

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QStringList>
#include <QVBoxLayout>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QUndoStack>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <map>
#include <memory>
#include <string>

#include "analysis/ChromosomeMapImage.h"
#include "app/Ansi.h"
#include "app/AppContext.h"
#include "app/FileIO.h"
#include "app/TessalyForm.h"
#include "captions/CaptionFile.h"
#include "captions/CaptionTable.h"
#include "genes/biochemistry/clsReceptor.h"
#include "genes/brain/clsStimulus.h"
#include "genes/brain/frmStimulus.h"
#include "genome/EditorProtocol.h"
#include "genome/GeneListPage.h"
#include "genome/GeneMenuActions.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/GenomeMenuActions.h"
#include "genome/clsSpecies.h"
#include "genome/controls/ChemicalPicker.h"
#include "names/ChemicalPage.h"
#include "names/ChemicalUsePanel.h"
#include "names/NameListView.h"
#include "settings/InstallRegistry.h"
#include "settings/SettingsStore.h"
#include "support/ScriptedPrompts.h"

namespace fs = std::filesystem;
using namespace tessaly;

namespace {

class MemorySettings : public SettingsStore {
 public:
  std::string Read(const std::string&, const std::string&, const std::string& key, const std::string& fallback) override {
    const auto it = values_.find(key);
    return it == values_.end() ? fallback : it->second;
  }
  IoError Write(const std::string&, const std::string&, const std::string& key, const std::string& value) override {
    values_[key] = value;
    return {};
  }

 private:
  std::map<std::string, std::string> values_;
};

class FixedRegistry : public InstallRegistry {
 public:
  explicit FixedRegistry(std::string directory) : directory_(std::move(directory)) {}
  std::optional<std::string> QueryValue(const std::string&, const std::string&) override { return directory_; }

 private:
  std::string directory_;
};

// A program directory with the shipped data, and a genome directory.
struct Files {
  QTemporaryDir temp;
  fs::path program;
  fs::path genomes;
  Files() {
    program = fs::path(temp.path().toStdString()) / "program";
    genomes = fs::path(temp.path().toStdString()) / "genomes";
    fs::copy(TESSALY_SOURCE_DATA_DIR, program, fs::copy_options::recursive);
    fs::create_directories(genomes);
  }
};

Files& SharedFiles() {
  static Files files;
  return files;
}

std::unique_ptr<AppContext> MakeContext(testing::ScriptedPrompts& prompts) {
  auto settings = std::make_unique<MemorySettings>();
  settings->Write("Tessaly", "Preferences", "Installed", "yes");
  return std::make_unique<AppContext>(prompts, std::move(settings),
                                      std::make_unique<FixedRegistry>(PathText(SharedFiles().genomes) + "/"),
                                      SharedFiles().program);
}

// A genome of 501 genes of every kind but the brain lobe, in turn (lobes
// are too large for 501 of them to fit the image); no two share a key.
void FillFullGenome(Genome& genome) {
  int next = 0;
  while (!genome.IsFull()) {
    const GeneKind& kind = GeneTypeRegistry::Kinds()[static_cast<std::size_t>(1 + next++ % 13)];
    Gene* gene = genome.AddGene(GeneTypeRegistry::MakeGene(kind.type, kind.subtype));
    gene->ID = static_cast<std::uint8_t>(genome.GeneCount % 256);
  }
}

void WriteFullGenome(const fs::path& path) {
  Genome genome;
  FillFullGenome(genome);
  const tessaly::GenomeImageResult written = genome.SerialiseGenome();
  if (!written.fits) throw std::runtime_error("501 genes do not fit the image");
  WriteFileAtomically(path, Bytes(written.image.begin(), written.image.end()));
}

fs::path FullGenomeFile() {
  const fs::path path = SharedFiles().genomes / "full.gen";
  if (!fs::exists(path)) WriteFullGenome(path);
  return path;
}

// A text of exactly `length` bytes: `head`, then words up to the length.
std::string TextOfLength(std::string head, std::size_t length) {
  static const std::string words = " the quick brown fox jumps over the lazy dog \xe9t\xe9 caf\xe9";
  while (head.size() < length) head += words;
  head.resize(length);
  return head;
}

// The same genome with a caption file at the format's limit beside it: an
// entry for each of the 501 genes, each caption and each notes text
// 65,535 bytes (RTF notes, as the notes window writes them).
fs::path LargestCaptionedGenomeFile() {
  const fs::path path = SharedFiles().genomes / "largest-captions.gen";
  if (fs::exists(path)) return path;
  WriteFullGenome(path);
  Genome genome;
  FillFullGenome(genome);
  CaptionTable table;
  for (int i = 0; i < genome.GeneCount; ++i) {
    const Gene& gene = *genome.Slot(i);
    const std::string number = std::to_string(i);
    table.SetGeneCaption(gene.GeneType, gene.GeneSubType, gene.ID,
                         TextOfLength("Gene " + number, CaptionFile::MaxTextLength));
    std::string notes = TextOfLength("{\\rtf1\\ansi\\deff0 Notes of gene " + number, CaptionFile::MaxTextLength - 1);
    table.SetGeneNotes(gene.GeneType, gene.GeneSubType, gene.ID, notes + "}");
  }
  fs::path captions = path;
  captions.replace_extension(".gno");
  WriteFileAtomically(captions, CaptionFile::Serialise(table));
  return path;
}

fs::path LargestCaptionFile() {
  fs::path captions = LargestCaptionedGenomeFile();
  return captions.replace_extension(".gno");
}

// Resident memory of the process, in bytes, from /proc/self/status.
std::int64_t StatusBytes(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(field + ":", 0) == 0) return std::stoll(line.substr(field.size() + 1)) * 1024;
  }
  return -1;
}

// The most memory one run of `work` holds at once beyond what the process
// held before: freed memory is handed back first, the peak mark reset, and
// the peak read afterwards.
template <class Work>
std::int64_t PeakBytesOf(Work&& work) {
  malloc_trim(0);
  const std::int64_t before = StatusBytes("VmRSS");
  std::ofstream("/proc/self/clear_refs") << "5";
  work();
  return StatusBytes("VmHWM") - before;
}

void SetMemoryCounters(benchmark::State& state, std::int64_t peak, std::uintmax_t fileSize) {
  state.counters["file_MB"] = static_cast<double>(fileSize) / 1e6;
  state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
  state.counters["peak_x_file"] = static_cast<double>(peak) / static_cast<double>(fileSize);
}

void EmptyWindowShown(benchmark::State& state) {
  for (auto _ : state) {
    QWidget window;
    window.resize(477, 460);
    window.show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(window.isVisible());
    state.PauseTiming();
    window.close();
    state.ResumeTiming();
  }
}

void MainWindowShown(benchmark::State& state) {
  for (auto _ : state) {
    testing::ScriptedPrompts prompts;
    auto context = MakeContext(prompts);
    TessalyForm form(*context);
    form.show();
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(form.isVisible());
    state.PauseTiming();
    context->StartupComplete = false;
    form.close();
    state.ResumeTiming();
  }
}

// The whole "Load Genome" command for a 501-gene file: read, parse,
// captions, gene list and genetic summary.
void LoadFullGenome(benchmark::State& state) {
  testing::ScriptedPrompts prompts;
  auto context = MakeContext(prompts);
  TessalyForm form(*context);
  form.show();
  // The pages a load fills are built first, as once the user has seen them.
  form.GeneList();
  form.Genotype();
  const fs::path path = FullGenomeFile();
  for (auto _ : state) {
    prompts.openChoices.push_back({PathText(path), PathText(path.filename())});
    prompts.answers.push_back(6);  // abandon the genome loaded last time
    if (!form.Document().LoadGenomeFile()) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(form.GeneList()->RowCount());
  }
  state.counters["genes"] = context->document.genome().GeneCount;
  context->StartupComplete = false;
}

// Rebuilding the gene list alone (with its genetic summary) for 501 genes.
void RefreshFullGeneList(benchmark::State& state) {
  testing::ScriptedPrompts prompts;
  auto context = MakeContext(prompts);
  TessalyForm form(*context);
  form.show();
  form.Genotype();
  const fs::path path = FullGenomeFile();
  prompts.openChoices.push_back({PathText(path), PathText(path.filename())});
  form.Document().LoadGenomeFile();
  for (auto _ : state) {
    form.GeneList()->RefreshGeneList();
    QCoreApplication::processEvents();
  }
  state.counters["rows"] = form.GeneList()->RowCount();
  context->StartupComplete = false;
}


// A main window on the Gene Editor page with the 501-gene genome loaded.
struct FullListWorld {
  testing::ScriptedPrompts prompts;
  std::unique_ptr<AppContext> context = MakeContext(prompts);
  TessalyForm form{*context};

  FullListWorld() {
    form.show();
    form.SSTab1()->setCurrentIndex(TessalyForm::GeneEditorIndex);
    const fs::path path = FullGenomeFile();
    prompts.openChoices.push_back({PathText(path), PathText(path.filename())});
    form.Document().LoadGenomeFile();
    // One genus gene, as in a genome made here: the others become receptors.
    context->document.Rebuild([](Genome& genome, CaptionTable&) {
      bool genus = false;
      for (int i = 0; i < genome.GeneCount; ++i) {
        auto& slot = genome.GeneSlots[static_cast<std::size_t>(i)];
        if (!IsKind<clsSpecies>(*slot)) continue;
        if (!genus) {
          genus = true;
          continue;
        }
        const int id = slot->ID;
        slot = GeneTypeRegistry::MakeGene(1, 0);
        slot->Numeric_ID = static_cast<std::int16_t>(i);
        slot->ID = static_cast<std::uint8_t>(id);
      }
    });
    QCoreApplication::processEvents();
  }
  ~FullListWorld() { context->StartupComplete = false; }
  GeneListPage& list() { return *form.GeneList(); }
};

// "Select All" on the 501 rows, drawn.
void SelectAllFullList(benchmark::State& state) {
  FullListWorld w;
  for (auto _ : state) {
    w.list().SelectAll();
    QCoreApplication::processEvents();
    state.PauseTiming();
    w.list().SelectSlots({});
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["selected"] = 501;
}

// Copying the 501 genes to the clipboard, and pasting them into a genome
// without genes (one step), drawn.
void CopyFullGenome(benchmark::State& state) {
  FullListWorld w;
  w.list().SelectAll();
  for (auto _ : state) {
    w.form.Genes().Copy();
  }
}

void PasteFullGenomeIntoEmpty(benchmark::State& state) {
  FullListWorld w;
  w.list().SelectAll();
  w.form.Genes().Copy();
  w.context->document.Rebuild([](Genome& genome, CaptionTable&) { genome.Clear(); });
  QCoreApplication::processEvents();
  int pasted = 0;
  for (auto _ : state) {
    w.form.Genes().Paste();
    QCoreApplication::processEvents();
    state.PauseTiming();
    pasted = w.context->document.genome().GeneCount;
    w.context->document.undoStack().undo();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["genes"] = pasted;
}

// Deleting every gene but the genus as one step, drawn.
void DeleteFullGenome(benchmark::State& state) {
  FullListWorld w;
  int left = 0;
  for (auto _ : state) {
    state.PauseTiming();
    w.list().SelectAll();
    w.prompts.answers = {6};
    w.prompts.messages.clear();
    state.ResumeTiming();
    w.form.Genes().Delete();
    QCoreApplication::processEvents();
    state.PauseTiming();
    left = w.context->document.genome().GeneCount;
    w.context->document.undoStack().undo();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  // The genus gene stays.
  state.counters["left"] = left;
}

// One keystroke in the filter field over the 501-row list, drawn: the
// filter grows by a letter, then shrinks back.
void FilterKeystroke(benchmark::State& state) {
  FullListWorld w;
  const QStringList steps{QStringLiteral("c"), QStringLiteral("ch"), QStringLiteral("che"), QStringLiteral("chem"),
                          QStringLiteral("che"), QStringLiteral("ch"), QStringLiteral("c"), QString()};
  int step = 0;
  for (auto _ : state) {
    w.list().SetFilterText(steps[step++ % steps.size()]);
    QCoreApplication::processEvents();
  }
}

// "Used by" following an edit: a receptor's chemical changed (one step),
// with the Biochemistry page showing the chemical, drawn.
void UsedByAfterEdit(benchmark::State& state) {
  FullListWorld w;
  w.form.SSTab1()->setCurrentIndex(TessalyForm::BiochemistryIndex);
  ChemicalPage& page = *w.form.Chemicals();
  page.ChemicalListView()->setCurrentItem(page.ChemicalListView()->topLevelItem(1));
  QCoreApplication::processEvents();
  const Genome& genome = w.context->document.genome();
  const Gene* receptor = nullptr;
  for (int i = 0; i < genome.GeneCount && receptor == nullptr; ++i) {
    if (IsKind<clsReceptor>(*genome.Slot(i))) receptor = genome.Slot(i);
  }
  int chemical = 1;
  for (auto _ : state) {
    std::unique_ptr<Gene> values = receptor->Clone();
    chemical = chemical == 1 ? 2 : 1;
    static_cast<clsReceptor&>(*values).Chem = static_cast<std::uint8_t>(chemical);
    w.context->document.SetGeneValues(*receptor, *values);
    QCoreApplication::processEvents();
  }
  state.counters["uses"] = page.UsedBy()->UsedByListView()->topLevelItemCount();
}

// The list of uses alone, made again for the 501-gene genome.
void UsedByRefresh(benchmark::State& state) {
  FullListWorld w;
  w.form.SSTab1()->setCurrentIndex(TessalyForm::BiochemistryIndex);
  ChemicalPage& page = *w.form.Chemicals();
  page.ChemicalListView()->setCurrentItem(page.ChemicalListView()->topLevelItem(0));
  page.UsedBy()->SetChemical(0);
  QCoreApplication::processEvents();
  for (auto _ : state) {
    page.UsedBy()->Refresh();
    QCoreApplication::processEvents();
  }
}

// A main window whose genome holds one stimulus gene; with `longNames`
// every chemical is named with the longest name a list file can hold.
struct StimulusWorld {
  testing::ScriptedPrompts prompts;
  std::unique_ptr<AppContext> context = MakeContext(prompts);
  TessalyForm form{*context};
  const Gene* gene = nullptr;

  explicit StimulusWorld(bool longNames) {
    form.show();
    if (longNames) {
      for (int i = 0; i < ChemicalNameList::ChemicalCount; ++i) {
        context->chemicals.Names[static_cast<std::size_t>(i)] =
            std::string(0xFFFF, static_cast<char>('a' + i % 26));
      }
      form.Chemicals()->FillChemicalListView();
    }
    context->document.Rebuild([this](Genome& genome, CaptionTable&) {
      gene = genome.AddGene(GeneTypeRegistry::MakeGene(clsStimulus::Type, clsStimulus::SubType));
    });
  }
  ~StimulusWorld() { context->StartupComplete = false; }

  frmStimulus* Open() {
    form.Protocol().OpenView(*gene);
    QCoreApplication::processEvents();
    return static_cast<frmStimulus*>(form.Protocol().View(*gene));
  }
  void Close() {
    form.Protocol().SetWriteChanges(*gene, false);
    form.Protocol().CloseView(*gene);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

// Opening a stimulus window (four chemical lists) and showing it.
// One row of the 501-row gene list rewritten, as after an editor window
// closes or an undo: the row's texts and the "Type" column's width.
void RefreshOneGeneRow(benchmark::State& state) {
  testing::ScriptedPrompts prompts;
  auto context = MakeContext(prompts);
  TessalyForm form(*context);
  form.show();
  form.SSTab1()->setCurrentIndex(TessalyForm::GeneEditorIndex);
  const fs::path path = FullGenomeFile();
  prompts.openChoices.push_back({PathText(path), PathText(path.filename())});
  form.Document().LoadGenomeFile();
  const Gene& gene = *context->document.genome().Slot(250);
  for (auto _ : state) form.GeneList()->RefreshGeneRow(gene);
  context->StartupComplete = false;
}

void StimulusWindowOpened(benchmark::State& state) {
  StimulusWorld world(state.range(0) != 0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(world.Open());
    state.PauseTiming();
    world.Close();
    state.ResumeTiming();
  }
}

// Dropping down one chemical list of an open stimulus window.
void ChemicalListDroppedDown(benchmark::State& state) {
  StimulusWorld world(state.range(0) != 0);
  ChemicalPicker* list = world.Open()->lstChem[0];
  for (auto _ : state) {
    list->showPopup();
    QCoreApplication::processEvents();
    state.PauseTiming();
    list->hidePopup();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
  world.Close();
}

// For comparison, the lists as they were built before the names were a
// shared model: four drop-down lists, each filled with its own copy of the
// 256 whole names, shown, and one of them dropped down.
void ChemicalListsFilledWhole(benchmark::State& state) {
  StimulusWorld world(state.range(0) != 0);
  const ChemicalNameList& chemicals = world.context->chemicals;
  for (auto _ : state) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    std::vector<QComboBox*> lists;
    for (int k = 0; k < 4; ++k) {
      auto* list = new QComboBox(&window);
      list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
      list->setMinimumContentsLength(12);
      QStringList rows;
      for (const std::string& name : chemicals.PickerNames()) rows << FromAnsi(name);
      list->addItems(rows);
      layout->addWidget(list);
      lists.push_back(list);
    }
    window.show();
    lists.front()->showPopup();
    QCoreApplication::processEvents();
    state.PauseTiming();
    lists.front()->hidePopup();
    window.close();
    state.ResumeTiming();
  }
}

// The plain read of the caption file at the limit into memory: what loading
// it cannot be quicker than.
void ReadLargestCaptionFile(benchmark::State& state) {
  const fs::path path = LargestCaptionFile();
  const auto read = [&] {
    const ReadResult file = ReadWholeFile(path, std::uintmax_t{1} << 31);
    if (file.error) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(file.bytes.data());
  };
  SetMemoryCounters(state, PeakBytesOf(read), fs::file_size(path));
  for (auto _ : state) read();
}

// "Load Genome" of the 501-gene genome whose caption file is at the limit,
// as the editor does it: genome, caption table, gene list.
void LoadLargestCaptionFile(benchmark::State& state) {
  testing::ScriptedPrompts prompts;
  auto context = MakeContext(prompts);
  TessalyForm form(*context);
  form.show();
  // The gene list is on show, so its rows are drawn.
  form.SSTab1()->setCurrentIndex(TessalyForm::GeneEditorIndex);
  form.Genotype();
  const fs::path path = LargestCaptionedGenomeFile();
  const auto load = [&] {
    prompts.openChoices.push_back({PathText(path), PathText(path.filename())});
    prompts.answers.push_back(6);  // abandon the genome loaded last time
    if (!form.Document().LoadGenomeFile()) state.SkipWithError("load failed");
    QCoreApplication::processEvents();  // the list draws its rows
    benchmark::DoNotOptimize(form.GeneList()->RowCount());
  };
  SetMemoryCounters(state, PeakBytesOf(load), fs::file_size(LargestCaptionFile()));
  for (auto _ : state) load();
  // Every caption arrived, whole.
  const GeneListPage* list = form.GeneList();
  if (context->document.captions().Count() != CaptionTable::Capacity ||
      list->RowText(list->RowCount() - 1, 4).size() != CaptionFile::MaxTextLength) {
    state.SkipWithError("the captions did not load");
  }
  state.counters["captions"] = context->document.captions().Count();
  context->StartupComplete = false;
}

// The chromosome map of a full 20001-byte image (the 501-gene genome's image,
// every byte of it) drawn into the map window's 501 x 349 picture, without
// the busy dialog.
void ChromosomeMapFullImage(benchmark::State& state) {
  Genome genome;
  FillFullGenome(genome);
  const tessaly::GenomeImageResult image = genome.SerialiseGenome();
  const int length = static_cast<int>(image.image.size());
  for (auto _ : state) {
    const QImage drawn = ChromosomeMapImage::Draw(QSize(501, 349), Qt::white, image.image.data(), length);
    benchmark::DoNotOptimize(drawn.constBits());
  }
  state.counters["bytes"] = length;
}

}  // namespace

BENCHMARK(ChromosomeMapFullImage)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(ChemicalListsFilledWhole)->ArgName("longNames")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(StimulusWindowOpened)->ArgName("longNames")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(ChemicalListDroppedDown)->ArgName("longNames")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(EmptyWindowShown)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(MainWindowShown)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(LoadFullGenome)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(RefreshFullGeneList)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(RefreshOneGeneRow)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(SelectAllFullList)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(CopyFullGenome)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(PasteFullGenomeIntoEmpty)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(DeleteFullGenome)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(FilterKeystroke)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(UsedByAfterEdit)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(UsedByRefresh)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(ReadLargestCaptionFile)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(LoadLargestCaptionFile)->Unit(benchmark::kMillisecond)->MinTime(2.0);
