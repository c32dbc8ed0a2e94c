#pragma once

#include "genome/GeneEditWindow.h"

namespace tessaly::testing {

// An editor window with only the common header and buttons, for the kinds
// whose own window is not built yet, so that every kind can be opened.
class HeaderOnlyWindow : public GeneEditWindow {
 public:
  explicit HeaderOnlyWindow(EditorProtocol& protocol) : GeneEditWindow(protocol, 4755, 2565) {}
};

}  // namespace tessaly::testing
