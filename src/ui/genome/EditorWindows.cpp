#include "genome/EditorWindows.h"

#include "genome/EditorProtocol.h"
#include "genome/frmSpecies.h"

namespace tessaly {

void RegisterBuiltEditorWindows(EditorProtocol& protocol) {
  protocol.RegisterWindow(2, 1, [](AppContext&, EditorProtocol& p) -> GeneEditWindow* { return new frmSpecies(p); });
}

}  // namespace tessaly
