// Lines held outside a buffer, owning their text: what a swap of a range of
// lines puts into a buffer, and what the swap took out. The undo record of a
// text command keeps the lines taken out, so undo gives back every byte and
// every line break without a second copy of the text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "editor/LineRecord.h"

namespace velmora {

class TLineBlock {
 public:
  TLineBlock() = default;
  TLineBlock(const TLineBlock&) = delete;
  TLineBlock& operator=(const TLineBlock&) = delete;
  TLineBlock(TLineBlock&& other) noexcept;
  TLineBlock& operator=(TLineBlock&& other) noexcept;
  ~TLineBlock();

  // Room for this many lines and bytes of text, so that building a block of
  // known size allocates once; more is still accepted.
  void Reserve(std::size_t lines, std::size_t bytes);
  // Appends a line of `length` bytes and gives where to write them.
  char* AppendLine(std::size_t length, TLineBreak brk = lbNone);
  void Append(std::string_view line, TLineBreak brk = lbNone);
  // Drops the lines from index `count` on.
  void Truncate(int count);
  // The lines of a text split at CR LF, LF or CR, as a paste is split: a
  // text ending in a break ends with an empty line. The lines stay where
  // the text is: the block takes the string over instead of copying it.
  static TLineBlock FromText(std::string text);

  int Count() const { return static_cast<int>(Records_.size()); }
  std::string_view Line(int index) const;
  TLineBreak LineBreakOf(int index) const { return Records_[std::size_t(index)].LineBreak; }
  // The lines joined by CR LF, as the editor's selected text reads.
  std::string Text() const;

 private:
  friend class TCodeStringList;
  void Release() noexcept;

  std::vector<TCodeStringRec> Records_;
  std::vector<TTextChunk> Chunks_;
  char* Cursor_ = nullptr;  // free space of the newest chunk
  char* End_ = nullptr;
  std::size_t ReservedBytes_ = 0;
};

}  // namespace velmora
