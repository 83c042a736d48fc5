// The encoding of a document: UTF-8 (with or without a byte-order mark), an
// 8-bit code page, or UTF-16 with its byte-order mark. Documents stay in their
// own bytes (UTF-16 files are held as UTF-8 and written back as UTF-16); this
// service decodes them for the screen, encodes what the user types, and steps
// over whole characters, so no feature needs to know which encoding it works in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/CodePage.h"

namespace velmora {

// One character of document bytes. Bytes that start no valid sequence in a
// UTF-8 document are characters of their own: one byte, one cell, shown as
// the replacement character.
struct TDocChar {
  char32_t Code = 0;
  std::uint8_t Length = 1;  // bytes
  bool Valid = true;
};

// The code page 8-bit documents are read in: Windows-1252 until the editor
// font's character set picks another. Setting it also moves an 8-bit default
// encoding to the page.
const TCodePage& EightBitPage();
void SetEightBitPage(const TCodePage& page);

class TTextEncoding {
 public:
  // Windows-1252.
  TTextEncoding() : Page_(&Windows1252()) {}
  static TTextEncoding Utf8(bool withBom = false);
  // A UTF-16 file: its text is held as UTF-8, so IsUtf8() is true.
  static TTextEncoding Utf16(bool bigEndian);
  // By default the page 8-bit documents are currently read in.
  static TTextEncoding CodePage(const TCodePage& page = EightBitPage());

  // The document's bytes are UTF-8 (also for a UTF-16 file).
  bool IsUtf8() const { return Utf8_; }
  bool IsUtf16() const { return Utf16_ != 0; }
  bool BigEndian() const { return Utf16_ == 2; }
  // Every character one byte: an 8-bit code page that has no pairs.
  bool SingleByteChars() const { return !Utf8_ && !Page_->DoubleByte(); }
  // The file began with a UTF-8 byte-order mark, which is written back.
  bool HasBom() const { return Bom_; }
  const TCodePage& Page() const { return *Page_; }
  // The short name the status bar shows: "UTF-8", "UTF-8 BOM", "UTF-16 LE",
  // "UTF-16 BE" or "ANSI".
  std::string DisplayName() const;
  friend bool operator==(const TTextEncoding& a, const TTextEncoding& b) {
    return a.Utf8_ == b.Utf8_ && a.Bom_ == b.Bom_ && a.Utf16_ == b.Utf16_ && (a.Utf8_ || a.Page_ == b.Page_);
  }

  // --- the file's form of document bytes ---
  // The byte-order mark a file of this encoding starts with (none: empty).
  std::string_view FileBom() const;
  // Document bytes as the file holds them, appended to out.
  void AppendFileBytes(std::string& out, std::string_view bytes) const;
  // How many bytes AppendFileBytes writes for them.
  std::size_t FileSize(std::string_view bytes) const;

  // Document bytes to UTF-8 for display.
  std::string ToUtf8(std::string_view bytes) const;
  // UTF-8 input to document bytes; a character a code page lacks becomes "?".
  std::string FromUtf8(std::string_view utf8) const;
  // How many characters of a UTF-8 text FromUtf8 would turn into "?".
  std::size_t CountUnencodable(std::string_view utf8) const;

  // --- characters of document bytes (positions are byte offsets) ---
  TDocChar CharAt(std::string_view bytes, std::size_t pos) const;
  // Where the character at pos ends, its combining marks included.
  std::size_t NextCharPos(std::string_view bytes, std::size_t pos) const;
  // Where the character before pos begins (its base, when pos follows marks).
  std::size_t PrevCharPos(std::string_view bytes, std::size_t pos) const;
  // The character boundary at or before pos: pos itself unless it lies inside
  // a sequence or between a character and its combining marks. On a
  // double-byte code page a pair is one character (columns still count bytes).
  std::size_t CharStart(std::string_view bytes, std::size_t pos) const;
  // Characters (each with its marks) in bytes: what the status bar counts.
  std::size_t CharCount(std::string_view bytes) const;
  // Screen cells of the character at pos (with its marks); tabs count 1.
  int CellsAt(std::string_view bytes, std::size_t pos) const;
  // True when each byte is one character of one cell, so byte offsets are
  // character and cell offsets.
  bool OneCellPerByte(std::string_view bytes) const { return !Utf8_ || IsAscii(bytes); }
  // Letters and digits, for whole-word search and word moves.
  bool IsWordCharAt(std::string_view bytes, std::size_t pos) const;

 private:
  bool Utf8_ = false;
  bool Bom_ = false;
  std::uint8_t Utf16_ = 0;  // 1: little-endian, 2: big-endian
  const TCodePage* Page_;
};

// The UTF-8 byte-order mark.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The encoding of a file's bytes: a UTF-8 byte-order mark means UTF-8; a
// UTF-16 one means UTF-16 when whole code units follow it; bytes with valid
// multi-byte UTF-8 sequences mean UTF-8 when the bytes that start none are
// fewer than one in a hundred of those above 0x7F (they stay as they are);
// pure ASCII takes forAscii; anything else is 8-bit text in EightBitPage().
TTextEncoding DetectEncoding(std::string_view bytes, const TTextEncoding& forAscii);

// The encoding of new documents and pure-ASCII files: Windows-1252 until the
// program sets the user's choice (the setting "Standardkodierung", by default
// LocaleEncoding()).
const TTextEncoding& DefaultEncoding();
void SetDefaultEncoding(const TTextEncoding& encoding);
// The default the locale suggests, from LC_ALL, LC_CTYPE or LANG.
TTextEncoding LocaleEncoding();

}  // namespace velmora
