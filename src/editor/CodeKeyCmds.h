// Editor commands with their names, and the key bindings that map keys to them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "editor/CodeKeys.h"

namespace velmora {

using TEditorCommand = std::uint16_t;

constexpr TEditorCommand ecNone = 0;

constexpr TEditorCommand ecLeft = 1;
constexpr TEditorCommand ecRight = 2;
constexpr TEditorCommand ecUp = 3;
constexpr TEditorCommand ecDown = 4;
constexpr TEditorCommand ecWordLeft = 5;
constexpr TEditorCommand ecWordRight = 6;
constexpr TEditorCommand ecLineStart = 7;
constexpr TEditorCommand ecLineEnd = 8;
constexpr TEditorCommand ecPageUp = 9;
constexpr TEditorCommand ecPageDown = 10;
constexpr TEditorCommand ecPageLeft = 11;
constexpr TEditorCommand ecPageRight = 12;
constexpr TEditorCommand ecPageTop = 13;
constexpr TEditorCommand ecPageBottom = 14;
constexpr TEditorCommand ecEditorTop = 15;
constexpr TEditorCommand ecEditorBottom = 16;
constexpr TEditorCommand ecGotoXY = 17;  // data: TCodePoint*

// Each movement plus 100 moves the same way and extends the selection.
constexpr TEditorCommand ecSelLeft = 101;
constexpr TEditorCommand ecSelRight = 102;
constexpr TEditorCommand ecSelUp = 103;
constexpr TEditorCommand ecSelDown = 104;
constexpr TEditorCommand ecSelWordLeft = 105;
constexpr TEditorCommand ecSelWordRight = 106;
constexpr TEditorCommand ecSelLineStart = 107;
constexpr TEditorCommand ecSelLineEnd = 108;
constexpr TEditorCommand ecSelPageUp = 109;
constexpr TEditorCommand ecSelPageDown = 110;
constexpr TEditorCommand ecSelPageLeft = 111;
constexpr TEditorCommand ecSelPageRight = 112;
constexpr TEditorCommand ecSelPageTop = 113;
constexpr TEditorCommand ecSelPageBottom = 114;
constexpr TEditorCommand ecSelEditorTop = 115;
constexpr TEditorCommand ecSelEditorBottom = 116;
constexpr TEditorCommand ecSelGotoXY = 117;  // data: TCodePoint*

constexpr TEditorCommand ecSelectAll = 199;
constexpr TEditorCommand ecCopy = 201;

constexpr TEditorCommand ecScrollUp = 211;
constexpr TEditorCommand ecScrollDown = 212;
constexpr TEditorCommand ecScrollLeft = 213;
constexpr TEditorCommand ecScrollRight = 214;

constexpr TEditorCommand ecInsertMode = 221;
constexpr TEditorCommand ecOverwriteMode = 222;
constexpr TEditorCommand ecToggleMode = 223;

constexpr TEditorCommand ecNormalSelect = 231;
constexpr TEditorCommand ecColumnSelect = 232;
constexpr TEditorCommand ecLineSelect = 233;

constexpr TEditorCommand ecMatchBracket = 250;

constexpr TEditorCommand ecGotoMarker0 = 301;
constexpr TEditorCommand ecGotoMarker1 = 302;
constexpr TEditorCommand ecGotoMarker2 = 303;
constexpr TEditorCommand ecGotoMarker3 = 304;
constexpr TEditorCommand ecGotoMarker4 = 305;
constexpr TEditorCommand ecGotoMarker5 = 306;
constexpr TEditorCommand ecGotoMarker6 = 307;
constexpr TEditorCommand ecGotoMarker7 = 308;
constexpr TEditorCommand ecGotoMarker8 = 309;
constexpr TEditorCommand ecGotoMarker9 = 310;
constexpr TEditorCommand ecSetMarker0 = 351;
constexpr TEditorCommand ecSetMarker1 = 352;
constexpr TEditorCommand ecSetMarker2 = 353;
constexpr TEditorCommand ecSetMarker3 = 354;
constexpr TEditorCommand ecSetMarker4 = 355;
constexpr TEditorCommand ecSetMarker5 = 356;
constexpr TEditorCommand ecSetMarker6 = 357;
constexpr TEditorCommand ecSetMarker7 = 358;
constexpr TEditorCommand ecSetMarker8 = 359;
constexpr TEditorCommand ecSetMarker9 = 360;

constexpr TEditorCommand ecDeleteLastChar = 501;
constexpr TEditorCommand ecDeleteChar = 502;
constexpr TEditorCommand ecDeleteWord = 503;
constexpr TEditorCommand ecDeleteLastWord = 504;
constexpr TEditorCommand ecDeleteBOL = 505;
constexpr TEditorCommand ecDeleteEOL = 506;
constexpr TEditorCommand ecDeleteLine = 507;
constexpr TEditorCommand ecClearAll = 508;
constexpr TEditorCommand ecLineBreak = 509;
constexpr TEditorCommand ecInsertLine = 510;
constexpr TEditorCommand ecChar = 511;
constexpr TEditorCommand ecImeStr = 550;  // data: std::string*

constexpr TEditorCommand ecUndo = 601;
constexpr TEditorCommand ecRedo = 602;
constexpr TEditorCommand ecCut = 603;
constexpr TEditorCommand ecPaste = 604;
constexpr TEditorCommand ecBlockIndent = 610;
constexpr TEditorCommand ecBlockUnindent = 611;
constexpr TEditorCommand ecTab = 612;
constexpr TEditorCommand ecShiftTab = 613;

constexpr TEditorCommand ecAutoCompletion = 650;
constexpr TEditorCommand ecContextHelp = 900;
constexpr TEditorCommand ecString = 900;

// Commands from here up belong to the owner; the editor never runs them.
constexpr TEditorCommand ecUserFirst = 1001;

struct TEditorCommandName {
  TEditorCommand Value;
  const char* Name;
};

// Every named command in value order; where two names share a value the
// preferred one comes first.
std::span<const TEditorCommandName> EditorCommandNames();

// The command's name, or its decimal value when it has none.
std::string EditorCommandToText(TEditorCommand command);

// The command of a name; decimal text is accepted too, so every text that
// EditorCommandToText produces converts back. Empty for anything else.
std::optional<TEditorCommand> TextToEditorCommand(std::string_view text);

// A binding could not be changed as asked.
class ECodeKeyError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TCodeKeyStrokes;

// One binding: a key, or a sequence of two keys, each with its shift state,
// mapped to a command. SecondKey 0 makes it a single-key binding.
class TCodeKeyStroke {
 public:
  TCodeKeyStroke() = default;
  TCodeKeyStroke(const TCodeKeyStroke&) = delete;
  TCodeKeyStroke& operator=(const TCodeKeyStroke&) = delete;

  // Copies command, keys and shift states; the collection stays.
  void Assign(const TCodeKeyStroke& source);

  TEditorCommand Command() const { return FCommand; }
  void SetCommand(TEditorCommand value) { FCommand = value; }

  TVirtualKey FirstKey() const { return FFirstKey; }
  TShiftState FirstShift() const { return FFirstShift; }
  TVirtualKey SecondKey() const { return FSecondKey; }
  TShiftState SecondShift() const { return FSecondShift; }
  void SetFirstKey(TVirtualKey value) { FFirstKey = value; }
  void SetFirstShift(TShiftState value) { FFirstShift = value; }
  void SetSecondKey(TVirtualKey value) { FSecondKey = value; }
  void SetSecondShift(TShiftState value) { FSecondShift = value; }

  TShortCut ShortCut() const { return MakeShortCut(FFirstKey, FFirstShift); }
  TShortCut ShortCut2() const { return MakeShortCut(FSecondKey, FSecondShift); }
  // Both raise ECodeKeyError "Shortcut already exists" when another binding
  // of the collection already has the resulting pair; the item then stays unchanged.
  void SetShortCut(TShortCut value);
  void SetShortCut2(TShortCut value);

  TCodeKeyStrokes* Collection() const { return FCollection; }

 private:
  friend class TCodeKeyStrokes;

  void CheckUnique(TShortCut shortCut, TShortCut shortCut2) const;

  TCodeKeyStrokes* FCollection = nullptr;
  TEditorCommand FCommand = ecNone;
  TVirtualKey FFirstKey = 0;
  TShiftState FFirstShift = 0;
  TVirtualKey FSecondKey = 0;
  TShiftState FSecondShift = 0;
};

// The bindings of one editor, in order; lookups return the first match.
class TCodeKeyStrokes {
 public:
  TCodeKeyStrokes() = default;
  TCodeKeyStrokes(const TCodeKeyStrokes& source) { Assign(source); }
  TCodeKeyStrokes& operator=(const TCodeKeyStrokes& source) {
    Assign(source);
    return *this;
  }

  // A new empty binding at the end.
  TCodeKeyStroke& Add();
  // Clears, then copies every binding of source in order.
  void Assign(const TCodeKeyStrokes& source);
  void Delete(int index);
  void Clear() { FItems.clear(); }

  int Count() const { return static_cast<int>(FItems.size()); }
  TCodeKeyStroke& Items(int index) { return *FItems.at(static_cast<std::size_t>(index)); }
  const TCodeKeyStroke& Items(int index) const {
    return *FItems.at(static_cast<std::size_t>(index));
  }
  TCodeKeyStroke& operator[](int index) { return Items(index); }
  const TCodeKeyStroke& operator[](int index) const { return Items(index); }

  // Index of the first single-key binding of key with shift, -1 if none.
  int FindKey(TVirtualKey key, TShiftState shift) const;
  // Index of the first binding of exactly this sequence, -1 if none.
  int FindKeySequence(TVirtualKey key1, TShiftState shift1, TVirtualKey key2,
                      TShiftState shift2) const;
  // Index of the first binding with both short-cut values, -1 if none.
  int FindShortcuts(TShortCut shortCut, TShortCut shortCut2) const;

  // Replaces everything with the built-in bindings.
  void LoadDefaultBindings();

 private:
  void AddBinding(TEditorCommand command, TVirtualKey key, TShiftState shift);

  // Items keep their address, since each one points back to this collection.
  std::vector<std::unique_ptr<TCodeKeyStroke>> FItems;
};

}  // namespace velmora
