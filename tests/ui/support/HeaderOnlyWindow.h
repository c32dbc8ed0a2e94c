#pragma once

#include "genome/EditorProtocol.h"
#include "genome/GeneEditWindow.h"
#include "genome/GeneTypeRegistry.h"

namespace tessaly::testing {

// An editor window with only the common header and buttons, for the kinds
// whose own window is not built yet, so that every kind can be opened.
class HeaderOnlyWindow : public GeneEditWindow {
 public:
  explicit HeaderOnlyWindow(EditorProtocol& protocol) : GeneEditWindow(protocol, 4755, 2565) {}
};

// Gives every kind without a window of its own a HeaderOnlyWindow.
inline void RegisterHeaderOnlyWindows(EditorProtocol& protocol) {
  for (const GeneKind& kind : GeneTypeRegistry::Kinds()) {
    if (protocol.HasWindow(kind.type, kind.subtype)) continue;
    protocol.RegisterWindow(kind.type, kind.subtype,
                            [](AppContext&, EditorProtocol& p) -> GeneEditWindow* { return new HeaderOnlyWindow(p); });
  }
}

}  // namespace tessaly::testing
