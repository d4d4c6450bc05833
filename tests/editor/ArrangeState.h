#pragma once

#include "editor/document/ProfileDocument.h"

// A test's starting state set directly: a profile as a file or a controller would leave it, a
// selection, a drag's neighbours. No undo step, no notice. The program itself reads the state and
// changes it only through the document's operations.
inline TEditorState& Arrange(TProfileDocument& document) { return const_cast<TEditorState&>(document.State()); }
