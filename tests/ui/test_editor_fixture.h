#pragma once

// A small world for the editor window tests: an AppContext with scripted
// prompts and in-memory settings, a fake main window host, and a plain
// editor window kind that adds one control of its own.

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/AppContext.h"
#include "genome/EditorHost.h"
#include "genome/EditorProtocol.h"
#include "genome/EditorWindows.h"
#include "genome/GeneEditWindow.h"
#include "genome/GeneTypeRegistry.h"
#include "settings/InstallRegistry.h"
#include "settings/SettingsStore.h"
#include "support/ScriptedPrompts.h"

namespace tessaly::testing {

class MemorySettingsStore : public SettingsStore {
 public:
  std::map<std::string, std::string> values;
  std::string Read(const std::string& application, const std::string& section, const std::string& key,
                   const std::string& defaultValue) override {
    const auto it = values.find(application + "|" + section + "|" + key);
    return it == values.end() ? defaultValue : it->second;
  }
  IoError Write(const std::string& application, const std::string& section, const std::string& key,
                const std::string& value) override {
    values[application + "|" + section + "|" + key] = value;
    return {};
  }
};

class MemoryInstallRegistry : public InstallRegistry {
 public:
  std::map<std::string, std::string> values;  // "<key path>|<value name>"
  std::vector<std::string> queriedKeys;
  std::optional<std::string> QueryValue(const std::string& keyPath, const std::string& valueName) override {
    queriedKeys.push_back(keyPath);
    const auto it = values.find(keyPath + "|" + valueName);
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
};

// The main window's part: a plain window to cascade from, and a record of
// what the protocol told it (window count changes and rows to rewrite, from
// the protocol's signals).
class FakeHost : public EditorHost {
 public:
  FakeHost() {
    main.setGeometry(150, 90, 477, 300);
    main.show();
  }
  QWidget main;
  int countChanges = 0;
  std::vector<const Gene*> refreshedRows;
  std::string panel2;

  QWidget* MainWindow() override { return &main; }
  void SetStatusPanel2(const std::string& text) override { panel2 = text; }

  void Watch(EditorProtocol& protocol) {
    QObject::connect(&protocol, &EditorProtocol::openWindowCountChanged, &main, [this] { ++countChanges; });
    QObject::connect(&protocol, &EditorProtocol::windowClosed, &main,
                     [this](const Gene* gene) { refreshedRows.push_back(gene); });
  }
};

// A gene kind's window with one control of its own (a text box showing the
// gene's generation), as later kinds are built.
class PlainGeneWindow : public GeneEditWindow {
 public:
  explicit PlainGeneWindow(EditorProtocol& protocol) : GeneEditWindow(protocol, 4770, 2895) {
    idBox = new QLineEdit(this);
    KindLayout()->addWidget(idBox);
    AddBinding(
        [this](const Gene& gene) {
          ++setCalls;
          idBox->setText(QString::number(gene.Generation));
        },
        [this](Gene& gene) {
          ++getCalls;
          gene.Generation = static_cast<std::uint8_t>(idBox->text().toInt());
        });
  }
  QLineEdit* idBox = nullptr;
  int setCalls = 0;
  int getCalls = 0;
};

struct EditorWorld {
  ScriptedPrompts prompts;
  MemoryInstallRegistry* registry = nullptr;
  std::unique_ptr<AppContext> context;
  FakeHost host;
  std::unique_ptr<EditorProtocol> protocol;

  EditorWorld() {
    auto registryOwned = std::make_unique<MemoryInstallRegistry>();
    registry = registryOwned.get();
    context = std::make_unique<AppContext>(prompts, std::make_unique<MemorySettingsStore>(), std::move(registryOwned),
                                           std::filesystem::path("/tessaly-app"));
    protocol = std::make_unique<EditorProtocol>(*context, host);
    host.Watch(*protocol);
    RegisterBuiltEditorWindows(*protocol);
    // Brain lobes get the plain window; every other kind but the genus has none.
    protocol->RegisterWindow(0, 0, [](AppContext&, EditorProtocol& p) -> GeneEditWindow* {
      return new PlainGeneWindow(p);
    });
  }

  ~EditorWorld() {
    protocol.reset();
    FlushDeletes();
  }

  // Adds a gene outside the history, as if it had been loaded. Tests set its
  // members through the reference before its window opens.
  Gene& Add(int type, int subtype) {
    Gene* gene = nullptr;
    context->document.Rebuild(
        [&](Genome& genome, CaptionTable&) { gene = genome.AddGene(GeneTypeRegistry::MakeGene(type, subtype)); });
    return *gene;
  }

  // Sets a caption outside the history.
  void SetCaption(int type, int subtype, int id, const std::string& caption) {
    context->document.Rebuild(
        [&](Genome&, CaptionTable& captions) { captions.SetGeneCaption(type, subtype, id, caption); });
  }

  GenomeDocument& document() { return context->document; }
  const Genome& genome() { return context->document.genome(); }

  static void FlushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  GeneEditWindow* Window(const Gene& gene) { return protocol->WindowOf(gene); }
  bool IsOpen(const Gene& gene) const { return protocol->IsOpen(gene); }
  bool WriteChanges(const Gene& gene) const { return protocol->WriteChanges(gene); }
};

// An editor world whose genes of one kind open in the kind's real window
// `W` (which edits genes of class `G`).
template <class W, class G = typename W::GeneClass>
struct WindowWorld : EditorWorld {
  WindowWorld() {
    const G prototype;
    protocol->RegisterWindow(prototype.GeneType, prototype.GeneSubType,
                             [](AppContext&, EditorProtocol& p) -> GeneEditWindow* { return new W(p); });
  }
  // Adds a gene of the kind outside the history, as if it had been loaded.
  G& AddGene() {
    const G prototype;
    return static_cast<G&>(Add(prototype.GeneType, prototype.GeneSubType));
  }
  // Opens the gene's window; nullptr when none opened.
  W* Open(const Gene& gene) {
    protocol->OpenView(gene);
    return dynamic_cast<W*>(Window(gene));
  }
};

// A window world holding one gene of the kind, made first.
template <class W, class G = typename W::GeneClass>
struct OneGeneWorld {
  WindowWorld<W, G> world;
  G& gene = world.AddGene();
  W& Open() { return Open(gene); }
  W& Open(const G& which) {
    W* window = world.Open(which);
    if (window == nullptr) qFatal("the gene's window did not open");
    return *window;
  }
};

}  // namespace tessaly::testing
