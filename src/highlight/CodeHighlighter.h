// The base of every highlighter: owned attributes, change subscribers and the
// line scanning contract shared by the editor, the print engine and the exporters.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/CodeTypes.h"
#include "highlight/CodeCharSet.h"
#include "highlight/CodeHighlighterAttributes.h"

namespace velmora {

// Roles asked of DefaultAttribute.
enum TCodeAttributeRole : int {
  arComment = 0,
  arIdentifier = 1,
  arKeyword = 2,
  arString = 3,
  arWhitespace = 4,
};

// Scanning contract: pick the state of the first line (ResetRangeState, or
// SetRangeState with a value RangeState returned at the end of the previous
// line), StartLine, read the token and NextToken until AtLineEnd; RangeState
// is then the state of the next line. Every byte of a line belongs to exactly
// one token; the end-of-line token is empty.
class TCodeCustomHighlighter {
 public:
  using TNotifyEvent = std::function<void(TCodeCustomHighlighter& sender)>;

  TCodeCustomHighlighter() = default;
  // Tells the free-notification receivers first, then frees the attributes last to first.
  virtual ~TCodeCustomHighlighter();
  TCodeCustomHighlighter(const TCodeCustomHighlighter&) = delete;
  TCodeCustomHighlighter& operator=(const TCodeCustomHighlighter&) = delete;

  // Attributes in case-insensitive name order.
  virtual int AttributeCount() const;
  virtual TCodeHighlighterAttributes* AttributeAt(int index) const;
  // Null for a role the language lacks or an unknown role number.
  virtual TCodeHighlighterAttributes* DefaultAttribute(int role) const = 0;

  // File-dialog filter: "description|*.a;*.b".
  virtual std::string DefaultFilter() const { return DefaultFilter_; }
  virtual bool IsFilterStored() const { return true; }
  virtual void SetDefaultFilter(std::string_view value) { DefaultFilter_ = value; }

  // Characters that make up a word, for the editor's word boundaries.
  virtual TCharSet IdentifierCharSet() const;

  static std::string GetLanguageName() { return "<Unknown>"; }
  virtual std::string LanguageName() const { return GetLanguageName(); }

  // The scanning contract.
  virtual void StartLine(std::string_view line, int lineNumber) = 0;
  virtual void NextToken() = 0;
  virtual bool AtLineEnd() const = 0;
  virtual int TokenStart() const = 0;
  // The current token in place; valid until the next StartLine.
  virtual std::string_view TokenView() const = 0;
  int TokenLength() const { return static_cast<int>(TokenView().size()); }
  virtual std::string TokenText() const { return std::string(TokenView()); }
  // Null for the end-of-line token and for kinds without an attribute.
  virtual TCodeHighlighterAttributes* TokenAttribute() const = 0;
  virtual int TokenKind() const = 0;
  virtual TCodeRangeState RangeState() const { return 0; }
  virtual void SetRangeState(TCodeRangeState) {}
  virtual void ResetRangeState() {}
  virtual bool MatchesKeyword(std::string_view) const { return false; }

  void SkipToLineEnd();

  // Takes ownership; a second attribute of the same name (case ignored) is an error.
  TCodeHighlighterAttributes* AddAttribute(std::unique_ptr<TCodeHighlighterAttributes> attribute);
  // Points every attribute's OnChange at callback and snapshots its defaults;
  // the last step of every constructor.
  void ConnectAttributes(const TCodeHighlighterAttributes::TChangeEvent& callback);
  // Tells every subscriber, in subscription order.
  void AttributesChanged();
  void HookAttributeChange(TNotifyEvent callback, const void* receiver);
  // Drops every subscription of receiver.
  void UnhookAttributeChange(const void* receiver);

  // Copies colours and style from the source's attributes of exactly the same
  // name; the filter is not copied.
  void Assign(const TCodeCustomHighlighter& source);

  // Holders of a reference are told when the highlighter is destroyed; by then
  // only its identity is left, so they drop the reference and call nothing.
  void FreeNotification(TNotifyEvent callback, const void* receiver);
  void RemoveFreeNotification(const void* receiver);

 protected:
  TCodeHighlighterAttributes* AttributeByName(std::string_view name) const;

 private:
  struct TSubscriber {
    TNotifyEvent Callback;
    const void* Receiver = nullptr;
  };
  static void Remove(std::vector<TSubscriber>& list, const void* receiver, bool deferred);

  std::vector<std::unique_ptr<TCodeHighlighterAttributes>> Attributes_;
  std::vector<TSubscriber> Subscribers_;
  std::vector<TSubscriber> FreeNotifies_;
  int Notifying_ = 0;
  std::string DefaultFilter_;
};

}  // namespace velmora
