/*
 * Turns a journal file back into a document. ReadJournal walks the framed records after the magic
 * line: the Identity record first, then Facts and Replace edits. It stops quietly at the first
 * frame that is short, fails its check or does not parse, so a torn tail only leaves Complete
 * false. RecoverDocument picks the base: the file when BaseFileUnchanged confirms size, time and
 * hash, otherwise an empty text or, for a changed file, placeholder lines tagged with the address
 * of gUntouched. ApplyJournalEdits replays the edits, and each leftover placeholder stretch
 * collapses into one marker line.
 */
#include "recovery/JournalReader.h"

#include <algorithm>

#include "editor/CodeTextBuffer.h"
#include "editor/LineBlock.h"
#include "platform/Files.h"
#include "platform/SmallFiles.h"
#include "recovery/JournalWriter.h"

namespace velmora {

namespace {

// Appends to `out`. Binary mode keeps the bytes exact; false when the file cannot be opened or a
// read fails.
bool ReadWhole(const std::string& fileName, std::string& out) {
  FILE* f = std::fopen(fileName.c_str(), "rb");
  if (!f) return false;
  char buffer[1 << 16];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

// A Facts payload must hold exactly its five fields with a style of at most 2. A Replace payload
// holds the range, then `count` lines, each followed by its break byte. Each line takes at least 5
// bytes, so a count above the payload size cannot be real and is rejected before reserving. A
// First or OldCount read above INT_MAX turns negative and is refused.
bool ParseEdit(TJournalRecord type, std::string_view payload, TJournalEdit& edit) {
  TRecordParser p(payload);
  if (type == TJournalRecord::Facts) {
    edit.IsFacts = true;
    edit.Facts.Utf8 = p.U8() != 0;
    edit.Facts.Bom = p.U8() != 0;
    edit.Facts.PageName = std::string(p.Bytes());
    edit.Facts.LineBreakStyle = p.U8();
    edit.Facts.FinalLineBreak = p.U8() != 0;
    return !p.Failed() && p.AtEnd() && edit.Facts.LineBreakStyle <= 2;
  }
  if (type != TJournalRecord::Replace) return false;
  edit.First = int(p.U32());
  edit.OldCount = int(p.U32());
  const std::uint32_t count = p.U32();
  if (p.Failed() || edit.First < 0 || edit.OldCount < 0 || count > payload.size()) return false;
  edit.Lines.reserve(count);
  edit.Breaks.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    edit.Lines.emplace_back(p.Bytes());
    edit.Breaks.push_back(p.U8());
    if (p.Failed() || edit.Breaks.back() > lbCR) return false;
  }
  return p.AtEnd();
}

// Any page name other than Windows-1252's gets the default TTextEncoding::CodePage().
TTextEncoding EncodingOf(const TJournalFacts& facts) {
  if (facts.Utf8) return TTextEncoding::Utf8(facts.Bom);
  if (facts.PageName == Windows1252().Name()) return TTextEncoding::CodePage(Windows1252());
  // The bytes stay as they are; only their display depends on the page.
  return TTextEncoding::CodePage();
}

}  // namespace

// Readable stays false when the file cannot be read or lacks the magic. Complete is set only when
// the walk reaches exactly the end after a readable identity.
TJournalContent ReadJournal(const std::string& fileName) {
  TJournalContent content;
  std::string data;
  if (!ReadWhole(fileName, data) || data.compare(0, kJournalMagic.size(), kJournalMagic) != 0)
    return content;
  std::size_t pos = kJournalMagic.size();
  bool first = true;
  for (;;) {
    if (pos == data.size()) {
      content.Complete = content.Readable;
      break;
    }
    // Fewer than 9 bytes cannot hold even an empty record, so the rest is a torn frame.
    if (data.size() - pos < 9) break;
    TRecordParser frame(std::string_view(data).substr(pos, 5));
    const std::uint32_t length = frame.U32();
    const auto type = TJournalRecord(frame.U8());
    // The remaining bytes minus the 9 frame bytes bound the payload: with 30 bytes left, a payload
    // may be at most 21 bytes long.
    if (length > data.size() - pos - 9) break;
    const std::string_view payload = std::string_view(data).substr(pos + 5, length);
    TRecordParser check(std::string_view(data).substr(pos + 5 + length, 4));
    if (check.U32() != RecordCheck(type, payload)) break;
    pos += 9 + std::size_t(length);
    // The fields are read in the order the writer's Start writes them. Unlike edits, bytes after
    // the identity's fields are not refused.
    if (first) {
      if (type != TJournalRecord::Identity) break;
      TRecordParser p(payload);
      TJournalIdentity& id = content.Identity;
      id.FromFile = p.U8() != 0;
      id.Path = std::string(p.Bytes());
      id.Title = std::string(p.Bytes());
      id.Size = p.I64();
      id.MTimeNs = p.I64();
      id.Hash = std::uint64_t(p.I64());
      id.LineCount = std::int32_t(p.U32());
      if (p.Failed()) break;
      content.Readable = true;
      first = false;
      continue;
    }
    // The first edit that does not parse ends the walk; the edits before it are kept.
    TJournalEdit edit;
    if (!ParseEdit(type, payload, edit)) break;
    content.Edits.push_back(std::move(edit));
  }
  return content;
}

// A path wins over a title, and only its last component is kept; an empty result becomes
// "Unbenannt".
std::string RecoveredTitle(const TJournalIdentity& identity) {
  std::string name = identity.Path.empty() ? identity.Title : identity.Path;
  if (const auto slash = name.find_last_of('/'); slash != std::string::npos) name.erase(0, slash + 1);
  if (name.empty()) name = "Unbenannt";
  return name + " (wiederhergestellt)";
}

// A journal that did not begin on a file never counts as unchanged. Short-circuiting means the
// file is hashed only after its size and time match.
bool BaseFileUnchanged(const TJournalIdentity& identity) {
  if (!identity.FromFile) return false;
  const TJournalIdentity now = IdentifyLoadedFile(identity.Path, 0);
  std::uint64_t hash = 0;
  return now.Size == identity.Size && now.MTimeNs == identity.MTimeNs && HashFile(identity.Path, hash) &&
         hash == identity.Hash;
}

namespace {
// Placeholder lines stand for the file's lines when the file is no longer
// the one the edits were made on; they are told apart by their object.
char gUntouched;
}  // namespace

bool ApplyJournalEdits(const TJournalContent& journal, TCodeStringList& lines, int& caretLine) {
  // gUntouched lives in this file, and only RecoverDocument tags lines with it, so any other list
  // replays without touching objects.
  const bool placeholders = lines.GetCount() > 0 && lines.GetObject(0) == &gUntouched;
  for (const TJournalEdit& edit : journal.Edits) {
    if (edit.IsFacts) {
      lines.SetEncoding(EncodingOf(edit.Facts));
      const auto style = TLineBreakStyle(edit.Facts.LineBreakStyle);
      if (style != lines.LineBreakStyle()) lines.SetLineBreakStyle(style);
      lines.SetFinalLineBreak(edit.Facts.FinalLineBreak);
      continue;
    }
    // An edit that does not fit: the journal does not belong to this text.
    if (edit.First > lines.GetCount() || edit.OldCount > lines.GetCount() - edit.First) return false;
    TLineBlock block;
    std::size_t bytes = 0;
    // The total byte count lets the block reserve its storage once.
    for (const std::string& s : edit.Lines) bytes += s.size();
    block.Reserve(edit.Lines.size(), bytes);
    for (std::size_t i = 0; i < edit.Lines.size(); ++i) block.Append(edit.Lines[i], TLineBreak(edit.Breaks[i]));
    lines.SwapLines(edit.First, edit.OldCount, block);
    const int n = int(edit.Lines.size());
    // New lines lose the tag, so they count as changed text and survive the collapse below.
    if (placeholders)
      for (int i = edit.First; i < edit.First + n; ++i) lines.PutObject(i, nullptr);
    // The caret goes on the last inserted line, or on First when the edit only removed lines: 3
    // lines at 5 give 7, and none at 5 give 5.
    caretLine = edit.First + std::max(0, n - 1);
  }
  return true;
}

// Ok is false only for an unreadable journal. A file that fails to load, even though it looked
// unchanged, falls back to placeholders.
TRecoveryResult RecoverDocument(const TJournalContent& journal, TCodeStringList& lines) {
  TRecoveryResult result;
  if (!journal.Readable) {
    result.Message = "Das Journal ist nicht lesbar.";
    return result;
  }
  const TJournalIdentity& id = journal.Identity;
  result.Complete = journal.Complete;
  bool placeholders = false;
  if (id.FromFile && BaseFileUnchanged(id)) {
    try {
      lines.LoadFromFile(id.Path);
      result.Base = TRecoveryBase::File;
    } catch (const std::exception&) {
      placeholders = true;
    }
  } else {
    // True here only when the journal began on a file that has changed since.
    placeholders = id.FromFile;
  }
  if (placeholders || !id.FromFile) {
    // A journal that did not begin on the file but names one also ends as FileChanged and opens
    // untitled.
    result.Base = id.Path.empty() ? TRecoveryBase::NewDocument : TRecoveryBase::FileChanged;
    lines.Clear();
  }
  if (placeholders) {
    // A negative LineCount gives no placeholders.
    lines.InsertEmptyLines(0, std::max(0, id.LineCount));
    for (int i = 0; i < id.LineCount; ++i) lines.PutObject(i, &gUntouched);
  }
  if (!ApplyJournalEdits(journal, lines, result.CaretLine)) result.Complete = false;

  if (placeholders) {
    // Each stretch of the file's lines becomes one marker line.
    int i = 0;
    while (i < lines.GetCount()) {
      if (lines.GetObject(i) != &gUntouched) {
        ++i;
        continue;
      }
      int n = 1;
      while (i + n < lines.GetCount() && lines.GetObject(i + n) == &gUntouched) ++n;
      lines.RemoveLines(i, n);
      lines.Insert(i, "[... " + std::to_string(n) + (n == 1 ? " unveränderte Zeile" : " unveränderte Zeilen") +
                          " der Datei ...]");
      // A caret past the stretch moves up by the lines the marker replaced, less the marker's own
      // line.
      if (result.CaretLine >= i + n) result.CaretLine -= n - 1;
      ++i;
    }
    // No line keeps a pointer to gUntouched once recovery is done.
    for (int k = 0; k < lines.GetCount(); ++k) lines.PutObject(k, nullptr);
    result.Message = "Die Datei wurde seit Beginn der Änderungen verändert; die geänderten Zeilen "
                     "werden als neues Dokument geöffnet.";
  }
  if (!result.Complete)
    result.Message += std::string(result.Message.empty() ? "" : " ") +
                      "Das Journal war unvollständig; wiederhergestellt wurde, was es bis zur ersten "
                      "beschädigten Stelle enthielt.";
  result.Ok = true;
  return result;
}

}  // namespace velmora
