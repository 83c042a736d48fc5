// The editor's text-changing commands.
#include "editor/CodeEditor.h"

namespace velmora {

void TCustomCodeEditor::RunEditCommand(TEditorCommand, char, void*) {}

}  // namespace velmora
