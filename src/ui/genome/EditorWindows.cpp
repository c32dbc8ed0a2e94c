#include "genome/EditorWindows.h"

#include <cstring>

#include "genes/brain/frmBrainLobe.h"
#include "genes/brain/frmInstinct.h"
#include "genes/brain/frmStimulus.h"
#include "genome/GeneTypeRegistry.h"
#include "genome/frmSpecies.h"

namespace tessaly {

namespace {

template <class Window>
GeneEditWindow* Make(AppContext&, EditorProtocol& protocol) {
  return new Window(protocol);
}

struct BuiltWindow {
  const char* windowName;
  EditorProtocol::WindowMaker maker;
};

// One row per editor window built so far, named as the registry names it.
const BuiltWindow BuiltWindows[] = {
    {"frmBrainLobe", &Make<frmBrainLobe>},
    {"frmSpecies", &Make<frmSpecies>},
    {"frmStimulus", &Make<frmStimulus>},
    {"frmInstinct", &Make<frmInstinct>},
};

}  // namespace

EditorProtocol::WindowMaker EditorWindowMaker(const GeneKind& kind) {
  for (const BuiltWindow& built : BuiltWindows) {
    if (std::strcmp(built.windowName, kind.windowName) == 0) return built.maker;
  }
  return {};
}

void RegisterBuiltEditorWindows(EditorProtocol& protocol) {
  for (const GeneKind& kind : GeneTypeRegistry::Kinds()) {
    if (EditorProtocol::WindowMaker maker = EditorWindowMaker(kind)) protocol.RegisterWindow(kind.type, kind.subtype, maker);
  }
}

}  // namespace tessaly
