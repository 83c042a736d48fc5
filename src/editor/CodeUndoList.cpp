/*
 * Records editor changes as numbered items on a bounded stack. Each record joins the open group's
 * number or takes the next one, and the oldest items are dropped once the count passes MaxUndo.
 * Groups nest by depth, and only the outermost close advances the number, so every record made
 * inside shares it.
 */
#include "editor/CodeUndoList.h"

#include <utility>

namespace velmora {

void TCodeUndoList::IncNextNumber() {
  // Wrapping past the largest value skips 0, which means no group.
  if (++NextNumber_ == 0) NextNumber_ = 1;
}

void TCodeUndoList::RecordChange(TCodeUndoReason reason, TCodePoint startPos,
                                 TCodePoint endPos, std::string changeText,
                                 TCodeSelectionMode selMode) {
  if (LockCount_ > 0) return;
  auto item = std::make_unique<TCodeUndoItem>();
  item->Reason = reason;
  item->SelMode = selMode;
  item->StartPos = startPos;
  item->EndPos = endPos;
  item->ChangeText = std::move(changeText);
  PushNumbered(std::move(item));
}

// The item joins the open group, else takes a number of its own.
void TCodeUndoList::PushNumbered(std::unique_ptr<TCodeUndoItem> item) {
  if (BlockNumber_ != 0) {
    item->GroupNumber = BlockNumber_;
  } else {
    item->GroupNumber = NextNumber_;
    if (BlockDepth_ == 0) IncNextNumber();
  }
  Push(std::move(item));
}

void TCodeUndoList::RecordLines(TCodePoint startPos, TCodePoint endPos, std::unique_ptr<TLineBlock> lines) {
  if (LockCount_ > 0) return;
  auto item = std::make_unique<TCodeUndoItem>();
  item->Reason = ucReplaceAll;
  item->StartPos = startPos;
  item->EndPos = endPos;
  item->Lines = std::move(lines);
  PushNumbered(std::move(item));
}

void TCodeUndoList::OpenGroup() {
  ++BlockDepth_;
  // A nested OpenGroup takes the same NextNumber_, which is not advanced until the outermost
  // CloseGroup, so inner and outer records share one number.
  BlockNumber_ = NextNumber_;
}

void TCodeUndoList::CloseGroup() {
  // A close without an open is ignored, keeping the depth from going negative.
  if (BlockDepth_ <= 0) return;
  if (--BlockDepth_ == 0) {
    BlockNumber_ = 0;
    IncNextNumber();
  }
}

void TCodeUndoList::Push(std::unique_ptr<TCodeUndoItem> item) {
  if (!item) return;
  Items_.push_back(std::move(item));
  TrimToMax();
  if (OnItemAdded) OnItemAdded(*this);
}

void TCodeUndoList::TrimToMax() {
  while (Count() > MaxUndo_) {
    // Truncated_ stays set until Clear, telling that the oldest changes are gone.
    Truncated_ = true;
    Items_.pop_front();
  }
}

std::unique_ptr<TCodeUndoItem> TCodeUndoList::Pop() {
  if (Items_.empty()) return nullptr;
  std::unique_ptr<TCodeUndoItem> item = std::move(Items_.back());
  Items_.pop_back();
  return item;
}

void TCodeUndoList::Clear() {
  Items_.clear();
  Truncated_ = false;
}

void TCodeUndoList::SetMaxUndo(int n) {
  if (n < 0) n = 0;
  if (n == MaxUndo_) return;
  MaxUndo_ = n;
  TrimToMax();
}

}  // namespace velmora
