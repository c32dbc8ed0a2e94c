#pragma once

namespace tessaly {

class EditorProtocol;

// Registers the editor window of every gene kind that has one.
void RegisterBuiltEditorWindows(EditorProtocol& protocol);

}  // namespace tessaly
