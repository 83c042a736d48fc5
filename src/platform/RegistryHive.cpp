// One registry root in memory and its `.reg` text form.
#include "platform/RegistryHive.h"

#include <algorithm>
#include <cstdio>

#include "platform/CodePage.h"

namespace velmora {

namespace {

constexpr const char* kHeader = "Windows Registry Editor Version 5.00";
constexpr std::size_t kHexLineWidth = 76;

// Folds only the ASCII letters A to Z, so 'Q' becomes 'q' while every byte of 0x80 or above passes
// unchanged. Names that differ only in the case of non-ASCII letters therefore stay distinct.
char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// The folded copy is the lookup key of a key's ValueIndex, which makes value lookups ignore ASCII
// case while the stored Name keeps its spelling.
std::string FoldedName(const std::string& name) {
  std::string folded = name;
  for (char& c : folded) c = FoldAscii(c);
  return folded;
}

// Compares with the same folding but without building copies; KeyLine uses it to match the root
// part of a key line against the hive's root name.
bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

// Decodes one UTF-8 sequence at `i`; returns 0 length for an invalid one.
std::size_t DecodeUtf8(const std::string& s, std::size_t i, char32_t& cp) {
  // Reads a byte as unsigned, so lead bytes of 0x80 and above compare correctly against the bit
  // masks below.
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  if (c < 0x80) { cp = c; return 1; }
  std::size_t len = 0;
  char32_t min = 0;
  // The lead byte fixes the sequence length, its payload bits and the smallest code point that
  // length may carry. For example, 0xC3 gives len 2, cp 3 and min 0x80.
  if ((c & 0xE0) == 0xC0) { len = 2; cp = c & 0x1F; min = 0x80; }
  else if ((c & 0xF0) == 0xE0) { len = 3; cp = c & 0x0F; min = 0x800; }
  else if ((c & 0xF8) == 0xF0) { len = 4; cp = c & 0x07; min = 0x10000; }
  else return 0;
  // A sequence cut off by the end of the string counts as invalid.
  if (i + len > s.size()) return 0;
  for (std::size_t k = 1; k < len; ++k) {
    // Each continuation byte must match 10xxxxxx and adds six bits. For C3 A9 this gives (3 << 6)
    // | 0x29 = 0xE9.
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  // Rejects overlong forms (C0 80 decodes to 0, which is below min 0x80), values past U+10FFFF and
  // surrogates, so callers only ever see scalar values.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

// Inverse of DecodeUtf8 for one code point. For example, 0xE9 becomes C3 A9, and a code point of
// 0x10000 or above takes four bytes.
void AppendUtf8Char(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// A quoted string holds valid UTF-8 without control characters; anything
// else is written as hex so the file stays one value per line.
bool FitsQuoted(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    std::size_t len = DecodeUtf8(text, i, cp);
    // DEL is rejected along with C0 controls, so "a\tb" is written as hex(1) text rather than
    // quoted.
    if (len == 0 || cp < 0x20 || cp == 0x7F) return false;
    i += len;
  }
  return true;
}

// Escapes only the backslash and the double quote, the two escapes that Quoted undoes; all other
// bytes, non-ASCII included, are copied raw.
std::string Quote(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '\\' || c == '"') out += '\\';
    out += c;
  }
  out += '"';
  return out;
}

// Adds lowercase two-digit hex separated by commas, with no comma after the last byte. Once `line`
// passes the width after a comma, the finished line plus backslash-newline moves to `out`, and the
// next line starts with two spaces. Empty bytes add nothing, leaving "hex:".
void AppendHex(std::string& line, std::string& out, const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    auto b = static_cast<unsigned char>(bytes[i]);
    line += digits[b >> 4];
    line += digits[b & 15];
    if (i + 1 < bytes.size()) {
      line += ',';
      if (line.size() > kHexLineWidth) {
        out += line + "\\\n";
        line = "  ";
      }
    }
  }
}

// Picks a form for each value: quoted for type 1 text that fits, dword for type 4 with exactly
// four bytes, and hex for everything else. It returns any finished continuation lines followed by
// the last line.
std::string FormatValue(const TRegValue& v) {
  std::string line = v.Name.empty() ? "@" : Quote(v.Name);
  line += '=';
  std::string out;
  if (v.Type == 1 && FitsQuoted(v.Data)) {
    line += Quote(v.Data);
  } else if (v.Type == 4 && v.Data.size() == 4) {
    std::uint32_t d = 0;
    // The data is little-endian: bytes 2A 00 00 00 give d = 0x2A, which prints as
    // "dword:0000002a".
    for (int k = 3; k >= 0; --k) d = (d << 8) | static_cast<unsigned char>(v.Data[k]);
    char buf[16];
    std::snprintf(buf, sizeof buf, "dword:%08x", d);
    line += buf;
  } else {
    // Text types in hex go through EncodeRegText as UTF-16LE with a zero terminator. For example,
    // "a\n" becomes 61,00,0a,00,00,00.
    const bool text = v.Type == 1 || v.Type == 2;
    if (v.Type == 3) {
      line += "hex:";
    } else {
      char buf[24];
      // Every type other than 3 uses "hex(N):" with N in hex; this includes type 2 and type 4 data
      // of another size.
      std::snprintf(buf, sizeof buf, "hex(%x):", v.Type);
      line += buf;
    }
    AppendHex(line, out, text ? EncodeRegText(v.Data) : v.Data);
  }
  return out + line + "\n";
}

// Only spaces and tabs count as blanks; an all-blank string gives an empty one.
std::string TrimBlanks(const std::string& s) {
  std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return {};
  std::size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// Accepts both cases and returns -1 for anything that is not a hex digit.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = FoldAscii(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The reader of the text form, one line at a time.
class TRegParser {
 public:
  // Splits the whole file into lines up front, so that HexValue can pull continuation lines and
  // Fail can report any line number.
  TRegParser(TRegHive& hive, const std::string& raw) : Hive_(hive) {
    // Files exported on Windows come as UTF-16 with its byte-order mark.
    const bool utf16 = raw.size() >= 2 && raw[0] == '\xFF' && raw[1] == '\xFE';
    // Every unit is decoded: a zero-filled tail (what a crash can leave) must
    // reach the checks below and not end the file quietly.
    const std::string text = utf16 ? DecodeUtf16(raw.substr(2)) : raw;
    std::size_t start = 0;
    // The UTF-8 byte-order mark is skipped; the UTF-16 one was already cut before decoding.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) start = 3;
    // Uses `<=`, so empty text yields one empty line and a trailing newline yields a final empty
    // line. Lines_ is therefore never empty, which the error at the end of Run relies on.
    while (start <= text.size()) {
      std::size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      std::string line = text.substr(start, end - start);
      // Removes the CR of CRLF line ends.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      Lines_.push_back(std::move(line));
      start = end + 1;
    }
  }

  // Index_ is a member so that HexValue can advance past continuation lines and Fail can name the
  // current line.
  void Run() {
    bool header = false;
    for (Index_ = 0; Index_ < Lines_.size(); ++Index_) {
      // No value holds a NUL in its text form: one is damage, and taking the
      // line up to it would lose the rest at the next write.
      if (Lines_[Index_].find('\0') != std::string::npos) Fail("ein Nullzeichen im Text");
      std::string line = TrimBlanks(Lines_[Index_]);
      // Lines starting with ';' are comments.
      if (line.empty() || line[0] == ';') continue;
      if (!header) {
        if (line != kHeader && line != "REGEDIT4") Fail("die Kopfzeile „" + std::string(kHeader) + "“ fehlt");
        // The older format keeps text in hex data as 8-bit ANSI, not UTF-16.
        AnsiHexText_ = line == "REGEDIT4";
        header = true;
      } else if (line[0] == '[') {
        KeyLine(line);
      } else if (line[0] == '"' || line[0] == '@') {
        ValueLine(line);
      } else {
        Fail("unerwarteter Text „" + line.substr(0, 40) + "“");
      }
    }
    // With no header found, the error points at the last line, which exists because the
    // constructor always adds at least one.
    if (!header) {
      Index_ = Lines_.size() - 1;
      Fail("die Datei ist leer");
    }
  }

 private:
  // Line numbers in the error are 1-based.
  [[noreturn]] void Fail(const std::string& what) const {
    throw ERegistryFormatError(what, static_cast<int>(Index_) + 1);
  }

  void KeyLine(const std::string& line) {
    if (line.back() != ']') Fail("„]“ fehlt am Ende des Schlüssels");
    // The line is already trimmed and starts with '['; the path is what lies between the brackets.
    std::string path = line.substr(1, line.size() - 2);
    if (!path.empty() && path[0] == '-') Fail("Schlüssel zum Löschen gehören nicht in diese Datei");
    // The cheap backslash count runs first. Only paths with enough backslashes are normalized,
    // which drops empty segments such as doubled backslashes, before the exact depth test.
    if (std::count(path.begin(), path.end(), '\\') >= TRegHive::kMaxKeyDepth &&
        Depth(TRegHive::NormalizePath(path)) > static_cast<std::size_t>(TRegHive::kMaxKeyDepth))
      Fail("der Schlüssel ist tiefer als " + std::to_string(TRegHive::kMaxKeyDepth) + " Ebenen");
    // The root is the text before the first backslash and must match the hive's root name,
    // ignoring ASCII case.
    std::string root = path.substr(0, path.find('\\'));
    if (!SameName(root, Hive_.RootName())) Fail("der Schlüssel gehört nicht zu " + Hive_.RootName());
    // The rest becomes the key path, with "" meaning the root key itself; CreateKey also makes any
    // missing parents. Later values go to this key.
    Key_ = &Hive_.CreateKey(root.size() < path.size() ? path.substr(root.size() + 1) : std::string());
  }

  // The levels below the root: the root itself is the first name.
  static std::size_t Depth(const std::string& normalized) {
    // For example, "HKEY_CURRENT_USER\A\B" has depth 2.
    return static_cast<std::size_t>(std::count(normalized.begin(), normalized.end(), '\\'));
  }

  // Reads a quoted string starting at pos (on the quote); pos ends after it.
  std::string Quoted(const std::string& line, std::size_t& pos) const {
    std::string out;
    for (++pos; pos < line.size(); ++pos) {
      char c = line[pos];
      if (c == '"') { ++pos; return out; }
      if (c == '\\' && pos + 1 < line.size() && (line[pos + 1] == '\\' || line[pos + 1] == '"')) c = line[++pos];
      out += c;
    }
    Fail("eine Zeichenkette endet nicht mit „\"“");
  }

  void ValueLine(const std::string& line) {
    if (!Key_) Fail("ein Wert steht vor dem ersten Schlüssel");
    TRegValue value;
    std::size_t pos = 0;
    // '@' is the default value, with an empty name.
    if (line[0] == '@') pos = 1;
    else value.Name = Quoted(line, pos);
    while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
    if (pos >= line.size() || line[pos] != '=') Fail("„=“ fehlt nach dem Namen des Werts");
    std::string data = TrimBlanks(line.substr(pos + 1));
    // A quoted value is type 1 and must end the line.
    if (!data.empty() && data[0] == '"') {
      std::size_t q = 0;
      value.Type = 1;
      value.Data = Quoted(data, q);
      if (!TrimBlanks(data.substr(q)).empty()) Fail("Text nach dem Ende der Zeichenkette");
    } else if (data.compare(0, 6, "dword:") == 0) {
      std::string digits = data.substr(6);
      if (digits.empty() || digits.size() > 8) Fail("ungültiger DWORD-Wert");
      std::uint32_t d = 0;
      for (char c : digits) {
        int h = HexDigit(c);
        if (h < 0) Fail("ungültiger DWORD-Wert");
        d = (d << 4) | static_cast<std::uint32_t>(h);
      }
      value.Type = 4;
      for (int k = 0; k < 4; ++k) value.Data += static_cast<char>((d >> (8 * k)) & 0xFF);
    } else if (data.compare(0, 3, "hex") == 0) {
      HexValue(data, value);
    } else if (data == "-") {
      Fail("Werte zum Löschen gehören nicht in diese Datei");
    } else {
      Fail("unbekannte Art von Wert");
    }
    // A repeated name (ignoring ASCII case) replaces the earlier value in its place.
    TRegHive::SetValue(*Key_, std::move(value));
  }

  // "hex:" means type 3, and "hex(N):" means type N with one to eight hex digits; for example,
  // "hex(2):" gives type 2.
  void HexValue(std::string data, TRegValue& value) {
    std::size_t colon = data.find(':');
    if (colon == std::string::npos) Fail("ungültige Hex-Daten");
    std::string kind = data.substr(0, colon);
    value.Type = 3;
    if (kind != "hex") {
      if (kind.size() < 6 || kind.compare(0, 4, "hex(") != 0 || kind.back() != ')') Fail("ungültige Hex-Daten");
      std::uint32_t t = 0;
      std::string digits = kind.substr(4, kind.size() - 5);
      if (digits.empty() || digits.size() > 8) Fail("ungültige Hex-Daten");
      for (char c : digits) {
        int h = HexDigit(c);
        if (h < 0) Fail("ungültige Hex-Daten");
        t = (t << 4) | static_cast<std::uint32_t>(h);
      }
      value.Type = t;
    }
    std::string bytes = data.substr(colon + 1);
    // Long values go on over lines that end with a backslash.
    while (!bytes.empty() && bytes.back() == '\\') {
      bytes.pop_back();
      if (Index_ + 1 >= Lines_.size()) Fail("die Datei endet mitten in einem Wert");
      std::string next = TrimBlanks(Lines_[++Index_]);
      // An export never continues onto an empty line; a cut file does.
      if (next.empty()) Fail("die Datei endet mitten in einem Wert");
      bytes += next;
    }
    std::string raw;
    std::size_t start = 0;
    // Splits on commas; each piece is one or two hex digits, so "a" gives 0x0a, and lo == -2 marks
    // a single digit. An empty piece is allowed only if nothing but blanks follows, which covers a
    // trailing comma or empty data; "01,,02" fails.
    while (start <= bytes.size()) {
      std::size_t end = bytes.find(',', start);
      if (end == std::string::npos) end = bytes.size();
      std::string piece = TrimBlanks(bytes.substr(start, end - start));
      if (piece.empty()) {
        if (end < bytes.size() && !TrimBlanks(bytes.substr(end + 1)).empty()) Fail("ungültige Hex-Daten");
      } else {
        int hi = HexDigit(piece[0]);
        int lo = piece.size() == 2 ? HexDigit(piece[1]) : -2;
        if (piece.size() > 2 || hi < 0 || lo == -1) Fail("ungültige Hex-Daten");
        raw += static_cast<char>(lo == -2 ? hi : hi * 16 + lo);
      }
      start = end + 1;
    }
    // In REGEDIT4 files, text is Windows-1252 with trailing zero bytes dropped before conversion
    // to UTF-8.
    if ((value.Type == 1 || value.Type == 2) && AnsiHexText_) {
      value.Data = Windows1252().ToUtf8(raw.substr(0, raw.find_last_not_of('\0') + 1));
    } else if (value.Type == 1 || value.Type == 2) {
      // UTF-16 text needs whole two-byte units; DecodeRegText drops the terminator.
      if (raw.size() % 2 != 0) Fail("ungültige Zeichenkette in Hex-Daten");
      value.Data = DecodeRegText(raw);
    } else {
      value.Data = std::move(raw);
    }
  }

  TRegHive& Hive_;
  std::vector<std::string> Lines_;
  std::size_t Index_ = 0;
  // Null until the first key line, which ValueLine requires before any value.
  TRegKeyData* Key_ = nullptr;
  bool AnsiHexText_ = false;
};

}  // namespace

// Drops empty segments but keeps case: "\Software\\X\" becomes "Software\X", and "" or "\" becomes
// "".
std::string TRegHive::NormalizePath(const std::string& path) {
  std::string out;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('\\', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) {
      if (!out.empty()) out += '\\';
      out.append(path, start, end - start);
    }
    start = end + 1;
  }
  return out;
}

// Lower-case, with the delimiter below every other character, so that a map
// ordered by it lists each key right before its subkeys.
std::string TRegHive::SortKey(const std::string& normalizedPath) {
  // For example, "Ab\C" becomes "ab\x01c", which sorts after "ab" and before "ab0".
  std::string key = normalizedPath;
  for (char& c : key) c = (c == '\\') ? '\x01' : FoldAscii(c);
  return key;
}

bool TRegHive::KeyExists(const std::string& path) const { return FindKey(path) != nullptr; }

// Lookup ignores ASCII case and extra backslashes; "" finds the root key only if it was created.
TRegKeyData* TRegHive::FindKey(const std::string& path) {
  auto it = Keys_.find(SortKey(NormalizePath(path)));
  return it == Keys_.end() ? nullptr : &it->second;
}

const TRegKeyData* TRegHive::FindKey(const std::string& path) const {
  auto it = Keys_.find(SortKey(NormalizePath(path)));
  return it == Keys_.end() ? nullptr : &it->second;
}

TRegKeyData& TRegHive::CreateKey(const std::string& path) {
  const std::string norm = NormalizePath(path);
  // From the key up to the nearest one that exists: a file lists parents
  // before their subkeys, so that is the parent, and a deep key costs its
  // length rather than its length times its depth.
  std::vector<std::size_t> missing;  // ends of the keys to make, deepest first
  // Suppose only "A" exists and the path is "A\B\C". The loop records ends 5 and 3, stops at "A",
  // and then creates "A\B" before "A\B\C". The root "" is made only when "" itself is requested.
  for (std::size_t end = norm.size();;) {
    if (Keys_.count(SortKey(norm.substr(0, end)))) break;
    missing.push_back(end);
    const std::size_t slash = end == 0 ? std::string::npos : norm.rfind('\\', end - 1);
    if (slash == std::string::npos) break;
    end = slash;
  }
  for (auto end = missing.rbegin(); end != missing.rend(); ++end) {
    std::string prefix = norm.substr(0, *end);
    // An existing entry keeps its data; the created keys take the spelling of this call as Path.
    Keys_.try_emplace(SortKey(prefix)).first->second.Path = std::move(prefix);
  }
  // The find always succeeds, because the key either already existed or was just made.
  return Keys_.find(SortKey(norm))->second;
}

// The root key cannot be deleted. Descendants follow the key contiguously in SortKey order, so
// deleting "a" removes "a" and "a\x01b" and stops at "ab".
bool TRegHive::DeleteKey(const std::string& path) {
  std::string norm = NormalizePath(path);
  if (norm.empty()) return false;
  std::string k = SortKey(norm);
  auto it = Keys_.find(k);
  if (it == Keys_.end()) return false;
  std::string below = k + '\x01';
  while (it != Keys_.end() && (it->first == k || it->first.compare(0, below.size(), below) == 0))
    it = Keys_.erase(it);
  return true;
}

// For "A", the prefix is "a\x01": "a\x01b" lists as "b", while "a\x01b\x01c" is skipped as deeper.
// For the root, the prefix is empty, so every key is scanned, and the root key itself is skipped
// by the size test.
std::vector<std::string> TRegHive::SubKeyNames(const std::string& path) const {
  std::string norm = NormalizePath(path);
  std::string below = norm.empty() ? std::string() : SortKey(norm) + '\x01';
  std::vector<std::string> names;
  for (auto it = Keys_.lower_bound(below); it != Keys_.end(); ++it) {
    if (it->first.compare(0, below.size(), below) != 0) break;
    if (it->first.size() == below.size() || it->first.find('\x01', below.size()) != std::string::npos) continue;
    if (it->first.empty()) continue;
    const std::string& p = it->second.Path;
    std::size_t cut = p.rfind('\\');
    // Names come from the stored Path, so they keep the spelling they were created with.
    names.push_back(cut == std::string::npos ? p : p.substr(cut + 1));
  }
  return names;
}

const TRegValue* TRegHive::FindValue(const TRegKeyData& key, const std::string& name) {
  auto it = key.ValueIndex.find(FoldedName(name));
  return it == key.ValueIndex.end() ? nullptr : &key.Values[it->second];
}

// An existing value keeps its position and the spelling of its name; a new one is appended, so
// values are written in the order they were first set.
void TRegHive::SetValue(TRegKeyData& key, TRegValue value) {
  auto [it, added] = key.ValueIndex.try_emplace(FoldedName(value.Name), key.Values.size());
  if (!added) {
    TRegValue& v = key.Values[it->second];
    v.Type = value.Type;
    v.Data = std::move(value.Data);
    return;
  }
  key.Values.push_back(std::move(value));
}

// After erasing from the vector, positions above the removed one shift down. For example, with
// positions 0, 1 and 2, deleting 1 turns 2 into 1.
bool TRegHive::DeleteValue(TRegKeyData& key, const std::string& name) {
  auto it = key.ValueIndex.find(FoldedName(name));
  if (it == key.ValueIndex.end()) return false;
  const std::size_t gone = it->second;
  key.ValueIndex.erase(it);
  key.Values.erase(key.Values.begin() + static_cast<std::ptrdiff_t>(gone));
  for (auto& [folded, position] : key.ValueIndex)
    if (position > gone) --position;
  return true;
}

// Keys come out in SortKey order, so parents precede subkeys, and each key is preceded by a blank
// line.
std::string TRegHive::ToText() const {
  std::string out = std::string(kHeader) + "\n";
  for (const auto& [sortKey, key] : Keys_) {
    out += "\n[" + RootName_ + (key.Path.empty() ? "" : "\\" + key.Path) + "]\n";
    for (const TRegValue& v : key.Values) out += FormatValue(v);
  }
  return out;
}

// Clearing again on failure leaves the hive empty rather than half-filled before the error
// propagates.
void TRegHive::FromText(const std::string& text) {
  Keys_.clear();
  try {
    TRegParser(*this, text).Run();
  } catch (...) {
    Keys_.clear();
    throw;
  }
}

// Compares the folded sort keys and value lists in order, so differences in the case of key paths
// do not count.
bool operator==(const TRegHive& a, const TRegHive& b) {
  if (a.Keys_.size() != b.Keys_.size()) return false;
  for (auto ia = a.Keys_.begin(), ib = b.Keys_.begin(); ia != a.Keys_.end(); ++ia, ++ib)
    if (ia->first != ib->first || ia->second.Values != ib->second.Values) return false;
  return true;
}

// Converts UTF-8 to UTF-16LE with a zero unit at the end. A byte that is not UTF-8 (always 0x80 or
// above) becomes 0xDC80 to 0xDCFF, which DecodeUtf16 turns back into that byte. U+1F600 becomes
// D83D DE00.
std::string EncodeRegText(const std::string& text) {
  std::string out;
  auto unit = [&](char32_t u) {
    out += static_cast<char>(u & 0xFF);
    out += static_cast<char>((u >> 8) & 0xFF);
  };
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = 0;
    std::size_t len = DecodeUtf8(text, i, cp);
    if (len == 0) {
      unit(0xDC00 + static_cast<unsigned char>(text[i]));  // a byte that is no UTF-8
      ++i;
      continue;
    }
    if (cp >= 0x10000) {
      cp -= 0x10000;
      unit(0xD800 + (cp >> 10));
      unit(0xDC00 + (cp & 0x3FF));
    } else {
      unit(cp);
    }
    i += len;
  }
  unit(0);
  return out;
}

std::string DecodeRegText(const std::string& bytes) {
  std::string out = DecodeUtf16(bytes);
  // If every character is zero, find_last_not_of gives npos, which plus one is 0, so the result is
  // empty.
  out.erase(out.find_last_not_of('\0') + 1);  // the terminating zero (and any padding)
  return out;
}

// An odd last byte is ignored. Valid pairs combine, 0xDC80 to 0xDCFF give back the raw byte, and
// other lone surrogates become U+FFFD.
std::string DecodeUtf16(const std::string& bytes) {
  std::string out;
  const std::size_t n = bytes.size() / 2;
  auto unitAt = [&](std::size_t k) {
    return static_cast<char32_t>(static_cast<unsigned char>(bytes[2 * k]) |
                                 (static_cast<unsigned char>(bytes[2 * k + 1]) << 8));
  };
  for (std::size_t k = 0; k < n; ++k) {
    char32_t u = unitAt(k);
    if (u >= 0xD800 && u <= 0xDBFF && k + 1 < n && unitAt(k + 1) >= 0xDC00 && unitAt(k + 1) <= 0xDFFF) {
      AppendUtf8Char(out, 0x10000 + ((u - 0xD800) << 10) + (unitAt(++k) - 0xDC00));
    } else if (u >= 0xDC80 && u <= 0xDCFF) {
      out += static_cast<char>(u - 0xDC00);
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      AppendUtf8Char(out, 0xFFFD);
    } else {
      AppendUtf8Char(out, u);
    }
  }
  return out;
}

}  // namespace velmora
