#include "platform/TextEncoding.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

#include "platform/Utf16Text.h"

namespace velmora {

namespace {

const unsigned char* Bytes(std::string_view s) {
  return reinterpret_cast<const unsigned char*>(s.data());
}

// The character at pos of a UTF-8 text, invalid bytes one by one.
TDocChar Utf8CharAt(std::string_view bytes, std::size_t pos) {
  const unsigned char b = Bytes(bytes)[pos];
  if (b < 0x80) return {b, 1, true};
  char32_t c = 0;
  int len = DecodeUtf8(Bytes(bytes) + pos, bytes.size() - pos, c);
  if (len == 0) return {kReplacementChar, 1, false};
  return {c, std::uint8_t(len), true};
}

// A valid sequence ending exactly at pos, looked for among the three bytes before.
std::size_t Utf8SequenceBefore(std::string_view bytes, std::size_t pos) {
  const unsigned char* p = Bytes(bytes);
  if (p[pos - 1] < 0x80) return pos - 1;
  for (std::size_t back = 2; back <= 4 && back <= pos; ++back) {
    const unsigned char lead = p[pos - back];
    if ((lead & 0xC0) == 0x80) continue;
    char32_t c;
    if (DecodeUtf8(p + pos - back, bytes.size() - (pos - back), c) == int(back))
      return pos - back;
    break;
  }
  return pos - 1;
}

bool IsMarkAt(std::string_view bytes, std::size_t pos) {
  if (Bytes(bytes)[pos] < 0xCC) return false;  // marks start at U+0300
  TDocChar ch = Utf8CharAt(bytes, pos);
  return ch.Valid && IsCombiningMark(ch.Code);
}

// The engine's own default; the program sets the user's choice at start.
TTextEncoding gDefault;
const TCodePage* gEightBitPage = nullptr;

}  // namespace

TTextEncoding TTextEncoding::Utf8(bool withBom) {
  TTextEncoding e;
  e.Utf8_ = true;
  e.Bom_ = withBom;
  return e;
}

TTextEncoding TTextEncoding::Utf16(bool bigEndian) {
  TTextEncoding e = Utf8();
  e.Utf16_ = bigEndian ? 2 : 1;
  return e;
}

TTextEncoding TTextEncoding::CodePage(const TCodePage& page) {
  TTextEncoding e;
  e.Page_ = &page;
  return e;
}

std::string TTextEncoding::DisplayName() const {
  if (!Utf8_) return "ANSI";
  if (Utf16_) return BigEndian() ? "UTF-16 BE" : "UTF-16 LE";
  return Bom_ ? "UTF-8 BOM" : "UTF-8";
}

std::string_view TTextEncoding::FileBom() const {
  if (Utf16_) return BigEndian() ? kUtf16BEBom : kUtf16LEBom;
  return Bom_ ? kUtf8Bom : std::string_view();
}

void TTextEncoding::AppendFileBytes(std::string& out, std::string_view bytes) const {
  if (Utf16_)
    AppendUtf16(out, bytes, BigEndian());
  else
    out.append(bytes);
}

std::size_t TTextEncoding::FileSize(std::string_view bytes) const {
  if (!Utf16_) return bytes.size();
  return IsAscii(bytes) ? 2 * bytes.size() : Utf16Size(bytes);
}

std::string TTextEncoding::ToUtf8(std::string_view bytes) const {
  if (!Utf8_) return Page_->ToUtf8(bytes);
  if (IsAscii(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() + 8);
  for (std::size_t i = 0; i < bytes.size();) {
    TDocChar ch = Utf8CharAt(bytes, i);
    if (ch.Valid)
      out.append(bytes.substr(i, ch.Length));
    else
      AppendUtf8(out, kReplacementChar);
    i += ch.Length;
  }
  return out;
}

std::string TTextEncoding::FromUtf8(std::string_view utf8) const {
  if (!Utf8_) return Page_->FromUtf8(utf8);
  return std::string(utf8);
}

std::size_t TTextEncoding::CountUnencodable(std::string_view utf8) const {
  if (Utf8_) return 0;
  std::size_t count = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = 0;
    int len = DecodeUtf8(Bytes(utf8) + i, utf8.size() - i, c);
    if (len == 0 || !Page_->CanEncode(c)) ++count;
    i += len ? std::size_t(len) : 1;
  }
  return count;
}

TDocChar TTextEncoding::CharAt(std::string_view bytes, std::size_t pos) const {
  if (pos >= bytes.size()) return {0, 0, false};
  if (!Utf8_) return {Page_->ToUnicode(Bytes(bytes)[pos]), 1, true};
  return Utf8CharAt(bytes, pos);
}

std::size_t TTextEncoding::NextCharPos(std::string_view bytes, std::size_t pos) const {
  if (pos >= bytes.size()) return pos + 1;
  if (!Utf8_) return pos + (Page_->DoubleByte() ? std::size_t(Page_->CharBytes(bytes, pos)) : 1);
  pos += Utf8CharAt(bytes, pos).Length;
  while (pos < bytes.size() && IsMarkAt(bytes, pos)) pos += Utf8CharAt(bytes, pos).Length;
  return pos;
}

std::size_t TTextEncoding::PrevCharPos(std::string_view bytes, std::size_t pos) const {
  if (pos == 0) return 0;
  if (!Utf8_ && pos <= bytes.size() && Page_->DoubleByte()) return CharStart(bytes, pos - 1);
  if (!Utf8_ || pos > bytes.size()) return pos - 1;
  std::size_t start = Utf8SequenceBefore(bytes, pos);
  while (start > 0 && IsMarkAt(bytes, start)) start = Utf8SequenceBefore(bytes, start);
  return start;
}

std::size_t TTextEncoding::CharStart(std::string_view bytes, std::size_t pos) const {
  if (pos == 0 || pos >= bytes.size() || SingleByteChars()) return pos;
  if (!Utf8_) {
    // A byte up to "0" is neither the first nor the second of a pair, so
    // the pairs are counted from just after the nearest one.
    std::size_t at = pos;
    while (at > 0 && Bytes(bytes)[at - 1] > 0x30) --at;
    while (true) {
      const std::size_t next = at + std::size_t(Page_->CharBytes(bytes, at));
      if (next > pos) return at;
      at = next;
    }
  }
  const unsigned char b = Bytes(bytes)[pos];
  if (b < 0x80 && Bytes(bytes)[pos - 1] < 0x80) return pos;  // the common case
  // A sequence starts at most three bytes back; marks may stack on it.
  std::size_t from = pos >= 3 ? pos - 3 : 0;
  while (from > 0 && (Bytes(bytes)[from] & 0xC0) == 0x80) --from;
  while (from > 0 && IsMarkAt(bytes, from)) from = Utf8SequenceBefore(bytes, from);
  std::size_t at = from;
  while (true) {
    std::size_t next = NextCharPos(bytes, at);
    if (next > pos) return at;
    at = next;
    if (at == pos) return pos;
  }
}

std::size_t TTextEncoding::CharCount(std::string_view bytes) const {
  if (OneCellPerByte(bytes)) return bytes.size();
  std::size_t count = 0;
  for (std::size_t i = 0; i < bytes.size(); i = NextCharPos(bytes, i)) ++count;
  return count;
}

int TTextEncoding::CellsAt(std::string_view bytes, std::size_t pos) const {
  if (!Utf8_ || pos >= bytes.size() || Bytes(bytes)[pos] < 0x80) return 1;
  TDocChar ch = Utf8CharAt(bytes, pos);
  if (!ch.Valid) return 1;
  return CharCells(ch.Code);
}

bool TTextEncoding::IsWordCharAt(std::string_view bytes, std::size_t pos) const {
  TDocChar ch = CharAt(bytes, pos);
  return ch.Valid && IsWordChar(ch.Code);
}

TTextEncoding DetectEncoding(std::string_view bytes, const TTextEncoding& forAscii) {
  if (bytes.substr(0, kUtf8Bom.size()) == kUtf8Bom) return TTextEncoding::Utf8(true);
  // A last odd byte is no code unit: such a file opens as it did without the
  // mark's meaning, so that no byte of it is lost.
  if (bytes.size() % 2 == 0) {
    if (bytes.substr(0, 2) == kUtf16LEBom) return TTextEncoding::Utf16(false);
    if (bytes.substr(0, 2) == kUtf16BEBom) return TTextEncoding::Utf16(true);
  }
  const unsigned char* p = Bytes(bytes);
  const std::size_t n = bytes.size();
  std::size_t multiByte = 0;  // valid sequences of more than one byte
  std::size_t high = 0;       // bytes above 0x7F
  std::size_t invalid = 0;    // bytes that start no valid sequence
  std::size_t i = 0;
  while (i < n) {
    // Skip ASCII a word at a time.
    while (i + 8 <= n) {
      std::uint64_t w;
      std::memcpy(&w, p + i, 8);
      if (w & 0x8080808080808080ull) break;
      i += 8;
    }
    while (i < n && p[i] < 0x80) ++i;
    if (i >= n) break;
    if (p[i] >= 0xC2 && p[i] <= 0xDF && i + 1 < n && (p[i + 1] & 0xC0) == 0x80) {
      ++multiByte;  // the common two-byte case without a call
      high += 2;
      i += 2;
      continue;
    }
    char32_t c;
    int len = DecodeUtf8(p + i, n - i, c);
    if (len == 0) {
      ++invalid;
      ++high;
      ++i;
      // Stop once even the rest of the file all above 0x7F could not make
      // the bad bytes few enough: binary files end their scan early.
      if (invalid * 100 >= high + (n - i)) break;
      continue;
    }
    ++multiByte;
    high += std::size_t(len);
    i += std::size_t(len);
  }
  if (multiByte == 0) return invalid ? TTextEncoding::CodePage(EightBitPage()) : forAscii;
  return invalid * 100 < high ? TTextEncoding::Utf8() : TTextEncoding::CodePage(EightBitPage());
}

const TCodePage& EightBitPage() { return gEightBitPage ? *gEightBitPage : Windows1252(); }

void SetEightBitPage(const TCodePage& page) {
  gEightBitPage = &page;
  if (!gDefault.IsUtf8()) gDefault = TTextEncoding::CodePage(page);
}

const TTextEncoding& DefaultEncoding() { return gDefault; }
void SetDefaultEncoding(const TTextEncoding& encoding) { gDefault = encoding; }

TTextEncoding LocaleEncoding() {
  const char* value = nullptr;
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    value = std::getenv(name);
    if (value && *value) break;
  }
  std::string locale = value ? value : "";
  std::size_t dot = locale.find('.');
  if (dot == std::string::npos) return TTextEncoding::Utf8();
  std::string charset = locale.substr(dot + 1, locale.find('@') - dot - 1);
  for (char& c : charset) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (charset == "utf-8" || charset == "utf8") return TTextEncoding::Utf8();
  return TTextEncoding::CodePage(EightBitPage());
}

}  // namespace velmora
