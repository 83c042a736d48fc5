// Scopes the editing operations wrap their work in: one buffer batch, one
// undo group, and caret positions past the line end.
#pragma once

#include <cstdint>
#include <exception>

#include "editor/CodeEditor.h"

namespace velmora {

// One buffer update for several line changes. When it is the outermost one,
// the highlighter ranges are rescanned over the touched lines and then only
// until a stored range matches again, so an edit never costs a walk to the
// end of a big document.
class TCustomCodeEditor::TEditBatch {
 public:
  explicit TEditBatch(TCustomCodeEditor& editor);
  ~TEditBatch();
  TEditBatch(const TEditBatch&) = delete;
  TEditBatch& operator=(const TEditBatch&) = delete;

  // 0-based lines whose text changed or which were created.
  void Touch(int first, int last);
  void Touch(int index) { Touch(index, index); }

 private:
  void RescanTouched();

  TCustomCodeEditor& Editor_;
  int Exceptions_;
  int First_ = -1;
  int Last_ = -1;
};

// One undo group. When an exception leaves the outermost group, the changes
// it recorded are undone again, so the text is as before the operation and
// no record describes a change that did not happen.
class TCustomCodeEditor::TUndoGroupScope {
 public:
  explicit TUndoGroupScope(TCustomCodeEditor& editor);
  ~TUndoGroupScope();
  TUndoGroupScope(const TUndoGroupScope&) = delete;
  TUndoGroupScope& operator=(const TUndoGroupScope&) = delete;

  // The outermost group's changes are undone again when it closes.
  void Discard() { Discard_ = true; }

 private:
  void RollBack() noexcept;

  TCustomCodeEditor& Editor_;
  int Exceptions_;
  std::uint32_t Group_;
  bool Outermost_;
  bool Discard_ = false;
};

// For the length of an edit: caret and selection may stand beyond line ends,
// and the editor may select ranges itself even under eoNoSelection. The old
// options come back without re-clamping the caret, so a typed trailing
// space stays virtual under eoTrimTrailingSpaces.
class TCustomCodeEditor::TEditOptionScope {
 public:
  explicit TEditOptionScope(TCustomCodeEditor& editor) : Editor_(editor), Saved_(editor.Options_) {
    Editor_.Options_ = (Saved_ | eoScrollPastEol) & ~TEditorOptions(eoNoSelection);
  }
  ~TEditOptionScope() {
    constexpr TEditorOptions kOwn = eoScrollPastEol | eoNoSelection;
    Editor_.Options_ = (Editor_.Options_ & ~kOwn) | (Saved_ & kOwn);
  }
  TEditOptionScope(const TEditOptionScope&) = delete;
  TEditOptionScope& operator=(const TEditOptionScope&) = delete;

 private:
  TCustomCodeEditor& Editor_;
  TEditorOptions Saved_;
};

}  // namespace velmora
