#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "genome/EditorProtocol.h"
#include "genome/Gene.h"
#include "genome/GeneEditWindow.h"

namespace tessaly {

namespace detail {
template <class GeneClass>
GeneClass* EditedGeneOf(GeneEditorFor<GeneClass>*);
}  // namespace detail

// The gene class a window edits: the T of its base GeneEditorFor<T>.
template <class Window>
using EditedGene = std::remove_pointer_t<decltype(detail::EditedGeneOf(static_cast<Window*>(nullptr)))>;

// The editor windows built so far, each registered for the kind of the gene
// class it edits (Register<frmStimulus>()). Registering a second window for
// a kind, or a window whose gene class the gene type registry does not
// make, is a fault the table records (and the editor contract test fails on).
class EditorWindowTable {
 public:
  struct Entry {
    int type;
    int subtype;
    EditorProtocol::WindowMaker maker;
  };

  template <class Window>
  void Register() {
    using Edited = EditedGene<Window>;
    static_assert(std::is_base_of_v<Gene, Edited>, "an editor window edits a gene class");
    Add(Edited::Type, Edited::SubType, &MakeWindow<Window>, [](const Gene& gene) {
      return dynamic_cast<const Edited*>(&gene) != nullptr;
    });
  }

  const std::vector<Entry>& Entries() const { return entries_; }
  bool HasWindow(int type, int subtype) const;
  // What went wrong while registering; empty when every window is sound.
  const std::vector<std::string>& Faults() const { return faults_; }

  void RegisterInto(EditorProtocol& protocol) const;

 private:
  template <class Window>
  static GeneEditWindow* MakeWindow(AppContext&, EditorProtocol& protocol) {
    return new Window(protocol);
  }
  void Add(int type, int subtype, EditorProtocol::WindowMaker maker, bool (*editsClassOf)(const Gene&));

  std::vector<Entry> entries_;
  std::vector<std::string> faults_;
};

// The table of every editor window built so far.
const EditorWindowTable& BuiltEditorWindows();

// Registers every built editor window with the protocol.
void RegisterBuiltEditorWindows(EditorProtocol& protocol);

}  // namespace tessaly
