// The base of every highlighter: owned attributes, change subscribers and the
// line scanning contract shared by the editor, the print engine and the exporters.
#include "highlight/CodeHighlighter.h"

#include <algorithm>

#include "platform/StringList.h"

namespace velmora {

// Each entry is moved out and erased before its callback runs. A receiver that calls
// RemoveFreeNotification during its callback then finds nothing of its own left, and no entry is
// ever told twice.
TCodeCustomHighlighter::~TCodeCustomHighlighter() {
  // A receiver may drop its own notification while being told.
  while (!FreeNotifies_.empty()) {
    TSubscriber entry = std::move(FreeNotifies_.front());
    FreeNotifies_.erase(FreeNotifies_.begin());
    if (entry.Callback) entry.Callback(*this);
  }
  while (!Attributes_.empty()) Attributes_.pop_back();
}

int TCodeCustomHighlighter::AttributeCount() const { return static_cast<int>(Attributes_.size()); }

// An index out of range gives null instead of throwing.
TCodeHighlighterAttributes* TCodeCustomHighlighter::AttributeAt(int index) const {
  if (index < 0 || index >= AttributeCount()) return nullptr;
  return Attributes_[static_cast<std::size_t>(index)].get();
}

// By default, a word is made of every byte except the control characters and the space (0 to 32).
// Subclasses override this with their own set.
TCharSet TCodeCustomHighlighter::IdentifierCharSet() const { return CharRange(33, 255); }

// This loop ends only if NextToken eventually reaches AtLineEnd, as the scanning contract
// requires.
void TCodeCustomHighlighter::SkipToLineEnd() {
  while (!AtLineEnd()) NextToken();
}

TCodeHighlighterAttributes* TCodeCustomHighlighter::AddAttribute(
    std::unique_ptr<TCodeHighlighterAttributes> attribute) {
  // The binary search with CompareText keeps Attributes_ in case-insensitive order. For example,
  // "Keyword" goes between "Comment" and "String", while "comment" next to "Comment" throws.
  auto pos = std::lower_bound(Attributes_.begin(), Attributes_.end(), attribute->Name(),
                              [](const auto& item, const std::string& name) {
                                return CompareText(item->Name(), name) < 0;
                              });
  if (pos != Attributes_.end() && SameText((*pos)->Name(), attribute->Name()))
    throw EStringListError("String list does not allow duplicates");
  return Attributes_.insert(pos, std::move(attribute))->get();
}

// This lookup compares names exactly, so "comment" does not find "Comment", even though adding
// both would be rejected as duplicates.
TCodeHighlighterAttributes* TCodeCustomHighlighter::AttributeByName(std::string_view name) const {
  for (const auto& attribute : Attributes_)
    if (attribute->Name() == name) return attribute.get();
  return nullptr;
}

void TCodeCustomHighlighter::ConnectAttributes(
    const TCodeHighlighterAttributes::TChangeEvent& callback) {
  for (auto it = Attributes_.rbegin(); it != Attributes_.rend(); ++it) {
    (*it)->OnChange = callback;
    (*it)->CaptureDefaults();
  }
}

void TCodeCustomHighlighter::AttributesChanged() {
  // Notifying_ counts nested notifications. The guard lowers it even when a callback throws, and
  // only the outermost exit compacts away the entries that deferred removals left empty.
  struct TGuard {
    TCodeCustomHighlighter& Self;
    ~TGuard() {
      if (--Self.Notifying_ == 0)
        std::erase_if(Self.Subscribers_, [](const TSubscriber& s) { return !s.Callback; });
    }
  };
  ++Notifying_;
  TGuard guard{*this};
  // By index: a subscriber may hook or unhook while being told.
  for (std::size_t i = 0; i < Subscribers_.size(); ++i) {
    // The callback is copied because a hook made during the call can reallocate Subscribers_ under
    // a reference.
    TNotifyEvent callback = Subscribers_[i].Callback;
    if (callback) callback(*this);
  }
}

void TCodeCustomHighlighter::HookAttributeChange(TNotifyEvent callback, const void* receiver) {
  Subscribers_.push_back({std::move(callback), receiver});
}

void TCodeCustomHighlighter::UnhookAttributeChange(const void* receiver) {
  // During a notification, entries are only cleared, so the indices in the running loop do not
  // shift.
  Remove(Subscribers_, receiver, Notifying_ > 0);
}

void TCodeCustomHighlighter::Remove(std::vector<TSubscriber>& list, const void* receiver,
                                    bool deferred) {
  if (!deferred) {
    std::erase_if(list, [receiver](const TSubscriber& s) { return s.Receiver == receiver; });
    return;
  }
  // Entries are cleared now and compacted when the notification ends.
  for (TSubscriber& s : list)
    if (s.Receiver == receiver) s = TSubscriber{};
}

void TCodeCustomHighlighter::Assign(const TCodeCustomHighlighter& source) {
  if (&source == this) return;
  for (const auto& own : Attributes_) {
    // Attributes the source lacks keep their current values.
    const TCodeHighlighterAttributes* theirs = source.AttributeByName(own->Name());
    if (theirs) own->Assign(*theirs);
  }
}

void TCodeCustomHighlighter::FreeNotification(TNotifyEvent callback, const void* receiver) {
  FreeNotifies_.push_back({std::move(callback), receiver});
}

void TCodeCustomHighlighter::RemoveFreeNotification(const void* receiver) {
  // Removal here is never deferred: FreeNotifies_ is walked only by the destructor, which moves
  // each entry out before calling it.
  Remove(FreeNotifies_, receiver, false);
}

}  // namespace velmora
