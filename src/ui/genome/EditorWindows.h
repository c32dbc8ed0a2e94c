#pragma once

#include <string>

#include "genome/EditorProtocol.h"

namespace tessaly {

struct GeneKind;

// The editor window of a gene kind, looked up by the window name the gene
// type registry gives the kind ("frmSpecies"); an empty maker when the kind
// has no window yet.
EditorProtocol::WindowMaker EditorWindowMaker(const GeneKind& kind);

// Registers, for every kind of the gene type registry, the editor window
// that has been built for it.
void RegisterBuiltEditorWindows(EditorProtocol& protocol);

}  // namespace tessaly
