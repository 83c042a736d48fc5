// The line buffer of one editor: line records with highlighter range and
// cached display width, change events, and file loading and saving.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "editor/CodeTypes.h"
#include "editor/GapArray.h"
#include "editor/LineBlock.h"
#include "editor/LineBreaks.h"
#include "editor/LineRecord.h"
#include "platform/Memory.h"
#include "platform/StringList.h"
#include "platform/TextEncoding.h"

namespace velmora {

class ECodeStringList : public EStringListError {
 public:
  using EStringListError::EStringListError;
};

class TCodeStringList : public TStrings {
 public:
  using TLineEvent = std::function<void(TCodeStringList& sender, int index)>;
  using TListEvent = std::function<void(TCodeStringList& sender)>;
  using TProgressEvent = std::function<void(std::int64_t done, std::int64_t total)>;

  TCodeStringList();
  ~TCodeStringList() override;
  TCodeStringList(const TCodeStringList&) = delete;
  TCodeStringList& operator=(const TCodeStringList&) = delete;

  // Reading never fails: an index out of range gives "", none, or 0.
  std::string Get(int index) const override;
  std::string_view LineView(int index) const;
  void* GetObject(int index) const override;
  TCodeRangeState LineRange(int index) const;
  int GetCount() const override { return static_cast<int>(Lines_.size()); }
  int Capacity() const { return static_cast<int>(Lines_.capacity()); }

  void Put(int index, std::string_view s) override;
  void PutObject(int index, void* object) override;
  void SetLineRange(int index, TCodeRangeState range);
  // Stores a range without events: the editor's own bookkeeping while it
  // rescans after a change it has already been told about.
  void StoreRange(int index, TCodeRangeState range) { Lines_[std::size_t(index)].RangeState = range; }
  int Add(std::string_view s) override;
  void AddStrings(const TStrings& source) override;
  void Insert(int index, std::string_view s) override;
  void InsertEmptyLines(int index, int count);
  void Delete(int index) override;
  void RemoveLines(int index, int count);
  // Lines [index, index + count) and the block's lines trade places: the
  // buffer takes the block's lines (text, breaks), the block then holds the
  // lines taken out. No text is copied; one OnLinesSwapped tells of it.
  void SwapLines(int index, int count, TLineBlock& block);
  void Exchange(int index1, int index2) override;
  void Clear() override;
  void SetCapacity(int capacity);

  int TabWidth() const { return TabWidth_; }
  void SetTabWidth(int width);
  // The line with tabs expanded to spaces (never stored).
  std::string ExpandedLine(int index);
  int ExpandedWidth(int index);
  // True when byte i of the line is its cell i: no tab that widens and, in a
  // UTF-8 document, nothing beyond ASCII. Such lines take the fast paths.
  bool CellsAreBytes(int index);
  int LongestLineWidth();
  int LongestLineIndex() const { return LongestLineIndex_; }

  // Replaces the content with the file; the buffer is untouched when the
  // file cannot be opened (EFileError names the file and the reason).
  void LoadFromFile(const std::string& fileName);
  // Writes every line followed by the break it was read with (lines added
  // since take LineBreakStyle), the last one only when the file had a final
  // break, so an unedited file is written back byte for byte. The old file
  // stays intact when the save fails.
  void SaveToFile(const std::string& fileName) const;
  // The bytes SaveToFile would write: byte-order mark, lines in the file's
  // encoding, each with its break.
  std::int64_t FileSize() const;
  // The document's style: the break most lines of the loaded file ended in.
  TLineBreakStyle LineBreakStyle() const { return LineBreakStyle_; }
  // Converts the whole document: every line then ends in the new style.
  void SetLineBreakStyle(TLineBreakStyle style);
  // Only the style of the lines without a break of their own (new lines, a
  // new document's); lines read with a break keep it.
  void SetNewLineBreakStyle(TLineBreakStyle style) { LineBreakStyle_ = style; }
  TLineBreak LineBreakOf(int index) const;
  // How many lines hold each break (lbNone: the document's style), kept up
  // to date by every change, so asking never walks the lines.
  const TLineBreakCounts& LineBreakCounts() const { return BreakCounts_; }
  // Whether the last line is followed by a line break on save.
  bool HasFinalLineBreak() const { return FinalLineBreak_; }
  void SetFinalLineBreak(bool value) { FinalLineBreak_ = value; }
  // The document's encoding: set by LoadFromFile, the default for new
  // documents otherwise. Changing it keeps the bytes and forgets the widths.
  const TTextEncoding& Encoding() const { return Encoding_; }
  void SetEncoding(const TTextEncoding& encoding);

  std::string Text() const override;
  void SetText(std::string_view text) override;
  std::int64_t TextLength() const;  // length of Text() without building it
  std::int64_t LineBytes() const;   // the bytes of all lines, without breaks

  TLineEvent OnLineAdded;
  TLineEvent OnLineInserted;
  TLineEvent OnLineDeleted;
  TLineEvent OnLinePut;
  TListEvent OnListCleared;
  std::function<void(TCodeStringList& sender, int index, int oldCount, int newCount)> OnLinesSwapped;
  // Every change of the lines as one replacement: `oldCount` lines at
  // `index` gave way to `newCount` lines. Told after the change, besides the
  // events above, for an observer that keeps a record of the edits.
  std::function<void(int index, int oldCount, int newCount)> OnLinesReplaced;
  // Told while a file loads, every few megabytes.
  TProgressEvent OnLoadProgress;

 private:
  using TExpander = std::size_t (*)(std::string_view line, int width, std::string* out);

  void CheckIndex(int index, int limit) const;
  void Grow(std::size_t needed);
  void AssignText(TCodeStringRec& rec, std::string_view s);
  // Reserves a shared chunk for `size` bytes of line text; lines are appended to it.
  char* NewChunk(std::size_t size);
  void AppendRecord(const char* data, std::size_t length);
  // Appends a line whose text already lies in one of the chunks.
  void AppendChunkRecord(const char* data, std::size_t length, TLineBreak brk = lbNone);
  void ExpandLine(TCodeStringRec& rec, std::string* out);
  void NoteLineWidth(int index);
  // Drops the chunks no line points into any more.
  void DropUnusedChunks();

  TGapArray<TCodeStringRec> Lines_;
  std::vector<void*> Objects_;  // parallel to the lines once any object was set
  std::vector<TTextChunk> Chunks_;
  char* ChunkCursor_ = nullptr;  // free space of the newest chunk
  char* ChunkEnd_ = nullptr;
  std::size_t ChunkSweepAt_ = 64;  // the chunk count at which a small swap sweeps unused ones
  TLineBreakStyle LineBreakStyle_ = lbsCRLF;
  TLineBreakCounts BreakCounts_;
  bool FinalLineBreak_ = true;
  TTextEncoding Encoding_ = DefaultEncoding();
  int TabWidth_ = 0;
  TExpander TabExpander_ = nullptr;
  int LongestLineIndex_ = -1;
};

}  // namespace velmora
