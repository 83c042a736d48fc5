// Keeps the unsaved changes of one document in a journal file: the edits
// since the document was loaded, as line-range replacements, so that writing
// costs in proportion to what changed, never to the document's size.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "recovery/JournalFormat.h"

namespace velmora {

class TCodeStringList;

// The identity of a file just loaded: path, size and modification time (the
// hash is taken when the journal starts, off the load's path).
TJournalIdentity IdentifyLoadedFile(const std::string& path, int lineCount);
// A document without a file.
TJournalIdentity IdentifyNewDocument(const std::string& title);

class TJournalWriter {
 public:
  using TClock = std::chrono::steady_clock;

  // Observes the buffer's changes from now on; the journal file is made at
  // the first Flush that has something to write. The buffer must outlive
  // the writer.
  TJournalWriter(TCodeStringList& lines, std::string folder, TJournalIdentity identity);
  // Stops observing and removes the journal: the document was saved,
  // reloaded, or closed on purpose.
  ~TJournalWriter();
  TJournalWriter(const TJournalWriter&) = delete;
  TJournalWriter& operator=(const TJournalWriter&) = delete;

  // Whether edits wait to be written.
  bool HasPending() const { return SpanActive_ || !Queued_.empty(); }
  // Writes what waits, making the journal first when needed; the data is
  // synchronised to the disk at most once a second. False when the journal
  // cannot be written (the message in Error()); the document is not touched.
  bool Flush();
  // Milliseconds until an owed synchronisation may run, -1 when none is owed.
  int SyncDueInMs() const;
  const std::string& FileName() const { return FileName_; }
  const std::string& Error() const { return Error_; }
  std::int64_t BytesWritten() const { return BytesWritten_; }

  // Told at the first change after a write: time to plan the next one.
  std::function<void()> OnPending;

  // For tests: the clock the once-a-second rule reads.
  void SetClockForTesting(TClock::time_point (*now)()) { Now_ = now; }

 private:
  void LinesReplaced(int index, int oldCount, int newCount);
  // Turns the open span into a Replace record; `shift` moves its current
  // lines by what a later change before them inserted or removed.
  void QueueSpan(int shift);
  void QueueFacts(bool force);
  bool Start();
  bool Append(const std::string& bytes);
  void Sync();

  TCodeStringList& Lines_;
  std::string Folder_;
  TJournalIdentity Identity_;
  std::string FileName_;
  int Fd_ = -1;
  bool Broken_ = false;
  std::string Error_;
  std::string Queued_;  // records waiting for the file
  // The lines changed since the last record: [SpanStart_, SpanEnd_) now,
  // SpanOld_ lines before.
  bool SpanActive_ = false;
  int SpanStart_ = 0, SpanEnd_ = 0, SpanOld_ = 0;
  std::string FactsWritten_;
  std::int64_t BytesWritten_ = 0;
  TClock::time_point (*Now_)() = &TClock::now;
  TClock::time_point LastSync_{};
  bool SyncOwed_ = false;
};

}  // namespace velmora
