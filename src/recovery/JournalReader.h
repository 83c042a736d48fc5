// Reads a journal back and rebuilds the document it kept: the file it was
// loaded from (when that is still the same) with the edits applied. A journal
// torn by a crash gives what it holds up to the first bad record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "recovery/JournalFormat.h"

namespace velmora {

class TCodeStringList;

struct TJournalFacts {
  bool Utf8 = true;
  bool Bom = false;
  std::string PageName;
  std::uint8_t LineBreakStyle = 0;
  bool FinalLineBreak = true;
};

struct TJournalEdit {
  bool IsFacts = false;
  TJournalFacts Facts;
  int First = 0, OldCount = 0;
  std::vector<std::string> Lines;
  std::vector<std::uint8_t> Breaks;
};

struct TJournalContent {
  bool Readable = false;  // magic and identity were there
  bool Complete = false;  // no bad record before the end
  TJournalIdentity Identity;
  std::vector<TJournalEdit> Edits;
};

TJournalContent ReadJournal(const std::string& fileName);

enum class TRecoveryBase {
  File,         // the edits applied to the unchanged file: it opens as that file
  FileChanged,  // the file changed since: the text opens untitled, never over it
  NewDocument,  // no file: the text opens untitled
};

struct TRecoveryResult {
  bool Ok = false;  // false: nothing could be rebuilt (Message says why)
  TRecoveryBase Base = TRecoveryBase::NewDocument;
  bool Complete = true;  // false: the journal was cut short, its prefix was used
  int CaretLine = 0;     // where the last change was
  std::string Message;   // German, for the user, when something was amiss
};

// Whether the file still has the size, time and bytes the journal began on.
bool BaseFileUnchanged(const TJournalIdentity& identity);
// Applies the journal's edits in order to the lines; stops at an edit that
// does not fit them (false). `caretLine` becomes the line of the last change.
bool ApplyJournalEdits(const TJournalContent& journal, TCodeStringList& lines, int& caretLine);

// Rebuilds the document into `lines` (which loses its content). For a base
// that changed on disk, only the changed lines come back, in order, the
// unchanged stretches between them each marked by one line.
TRecoveryResult RecoverDocument(const TJournalContent& journal, TCodeStringList& lines);

// "<Name> (wiederhergestellt)": the title of a recovered untitled document.
std::string RecoveredTitle(const TJournalIdentity& identity);

}  // namespace velmora
