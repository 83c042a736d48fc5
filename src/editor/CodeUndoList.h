// The undo and redo stacks of an editor: change records with group numbers.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "editor/CodeTypes.h"
#include "editor/LineBlock.h"

namespace velmora {

// The kind of a recorded change; stored in one byte.
enum TCodeUndoReason : std::uint8_t {
  ucInsert,
  ucPaste,
  ucDrop,
  ucDeleteSelStart,
  ucDeleteSelEnd,
  ucLineBreak,
  ucIndent,
  ucUnindent,
  ucDeleteBack,
  ucDeleteForward,
  ucEncoding,  // the document's encoding changed; ChangeText names the one before
  // A range of lines (the whole text, or the lines a command rewrote)
  // swapped for another: Lines holds the lines the range replaced, StartPos.Y
  // is the range's first line and EndPos.Y the line after it. Group undo
  // never merges it with a neighbour.
  ucReplaceAll,
  ucSelection,  // no text change: the selection (anchor StartPos, active EndPos) a group restores
  ucLineBreakStyle,  // the style of lines without a break of their own; ChangeText names the one before
  ucNone,  // TopReason of an empty list; never stored in an item
};

struct TCodeUndoItem {
  TCodeUndoReason Reason = ucInsert;
  TCodeSelectionMode SelMode = smNormal;
  TCodePoint StartPos;
  TCodePoint EndPos;
  std::string ChangeText;  // lines separated by CR LF
  std::unique_ptr<TLineBlock> Lines;  // ucReplaceAll only
  std::uint32_t GroupNumber = 0;  // equal numbers are undone together
};

class TCodeUndoList {
 public:
  using TNotifyEvent = std::function<void(TCodeUndoList& sender)>;

  static constexpr int kDefaultMaxUndo = 1024;

  TCodeUndoList() = default;
  TCodeUndoList(const TCodeUndoList&) = delete;
  TCodeUndoList& operator=(const TCodeUndoList&) = delete;

  // Nothing while suspended. The item joins the open group, else takes a
  // number of its own.
  void RecordChange(TCodeUndoReason reason, TCodePoint startPos, TCodePoint endPos,
                    std::string changeText, TCodeSelectionMode selMode);
  // A ucReplaceAll item with the lines its range replaced.
  void RecordLines(TCodePoint startPos, TCodePoint endPos, std::unique_ptr<TLineBlock> lines);
  void OpenGroup();
  void CloseGroup();
  // Appends, drops the oldest items beyond MaxUndo, then tells OnItemAdded.
  // A null item is ignored.
  void Push(std::unique_ptr<TCodeUndoItem> item);
  void TrimToMax();

  // The newest item, or null; Pop hands it to the caller.
  TCodeUndoItem* Top() const { return Items_.empty() ? nullptr : Items_.back().get(); }
  std::unique_ptr<TCodeUndoItem> Pop();
  TCodeUndoReason TopReason() const { return Items_.empty() ? ucNone : Items_.back()->Reason; }
  bool HasItems() const { return !Items_.empty(); }
  int Count() const { return static_cast<int>(Items_.size()); }
  // The item at an index, oldest first.
  const TCodeUndoItem& Item(int index) const { return *Items_.at(index); }
  void Clear();

  void Suspend() { ++LockCount_; }
  void Resume() {
    if (LockCount_ > 0) --LockCount_;
  }

  int MaxUndo() const { return MaxUndo_; }
  // A negative value counts as 0.
  void SetMaxUndo(int n);
  bool Truncated() const { return Truncated_; }
  std::uint32_t NextNumber() const { return NextNumber_; }
  // 0 is no group number, so it becomes 1.
  void SetNextNumber(std::uint32_t n) { NextNumber_ = n != 0 ? n : 1; }
  std::uint32_t BlockNumber() const { return BlockNumber_; }
  // The editor sets this on the other list while undoing, so that every
  // inverse item carries the group number of the items undone.
  void SetBlockNumber(std::uint32_t n) { BlockNumber_ = n; }
  int BlockDepth() const { return BlockDepth_; }
  int LockCount() const { return LockCount_; }

  TNotifyEvent OnItemAdded;

 private:
  void IncNextNumber();
  void PushNumbered(std::unique_ptr<TCodeUndoItem> item);

  std::deque<std::unique_ptr<TCodeUndoItem>> Items_;  // oldest first
  int MaxUndo_ = kDefaultMaxUndo;
  bool Truncated_ = false;
  std::uint32_t NextNumber_ = 1;
  std::uint32_t BlockNumber_ = 0;
  int BlockDepth_ = 0;
  int LockCount_ = 0;
};

}  // namespace velmora
