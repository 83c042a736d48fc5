// Character tables for regular expressions over 8-bit text.
//
// The library documents its tables only as what its table maker produces
// from the C library's character classes, and no installed locale speaks
// Windows-1252. So the layout is learnt from the tables it makes for ASCII:
// the lower-case and case-flip maps, ten class bitmaps and a byte of type
// bits per character. Each bitmap and each type bit is recognised by the
// ASCII characters it holds, then filled for all 256 bytes from the Unicode
// properties of the code page's characters.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "editor/CodeRegexTables.h"

#include <pcre2.h>

#include <array>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/UnicodeText.h"

namespace velmora {
namespace {

constexpr std::size_t kLowerOffset = 0;
constexpr std::size_t kFlipOffset = 256;
constexpr std::size_t kClassOffset = 512;
constexpr std::size_t kClassCount = 10;
constexpr std::size_t kTypeOffset = kClassOffset + kClassCount * 32;
constexpr std::size_t kTablesLength = kTypeOffset + 256;

// What one character of the code page is.
struct TCharInfo {
  char32_t Code;
  bool Space, XDigit, Digit, Upper, Lower, Letter, Word, Graph, Print, Punct, Control;
};

TCharInfo InfoOf(unsigned char byte, const TCodePage& page) {
  TCharInfo i{};
  const char32_t c = page.ToUnicode(byte);
  i.Code = c;
  if (byte < 0x80) {
    // ASCII as every C library classifies it.
    const int b = byte;
    i.Space = std::isspace(b);
    i.XDigit = std::isxdigit(b);
    i.Digit = std::isdigit(b);
    i.Upper = std::isupper(b);
    i.Lower = std::islower(b);
    i.Letter = std::isalpha(b);
    i.Word = std::isalnum(b) || b == '_';
    i.Graph = std::isgraph(b);
    i.Print = std::isprint(b);
    i.Punct = std::ispunct(b);
    i.Control = std::iscntrl(b);
    return i;
  }
  // Digits stay ASCII, as "\d" means in UTF-8 documents.
  i.Space = c == 0xA0;
  i.Control = c < 0xA0;
  i.Letter = IsLetterChar(c);
  i.Upper = IsUpperCaseChar(c);
  i.Lower = IsLowerCaseChar(c);
  i.Word = IsWordChar(c);
  i.Print = !i.Control;
  i.Graph = i.Print && !i.Space;
  i.Punct = i.Graph && !i.Word;
  return i;
}

// The byte of the code page that holds c; `fallback` when it has none.
unsigned char ByteOf(const TCodePage& page, char32_t c, unsigned char fallback) {
  if (!page.CanEncode(c)) return fallback;
  std::string utf8;
  AppendUtf8(utf8, c);
  const std::string bytes = page.FromUtf8(utf8);
  return bytes.size() == 1 ? static_cast<unsigned char>(bytes[0]) : fallback;
}

using TPredicate = std::function<bool(const TCharInfo&)>;

const std::array<TPredicate, 11>& Predicates() {
  static const std::array<TPredicate, 11> predicates = {
      [](const TCharInfo& i) { return i.Space; },   [](const TCharInfo& i) { return i.XDigit; },
      [](const TCharInfo& i) { return i.Digit; },   [](const TCharInfo& i) { return i.Upper; },
      [](const TCharInfo& i) { return i.Lower; },   [](const TCharInfo& i) { return i.Word; },
      [](const TCharInfo& i) { return i.Graph; },   [](const TCharInfo& i) { return i.Print; },
      [](const TCharInfo& i) { return i.Punct; },   [](const TCharInfo& i) { return i.Control; },
      [](const TCharInfo& i) { return i.Letter; },
  };
  return predicates;
}

// The predicate whose ASCII set is exactly the one `has` reports; -1 for none.
int RecogniseAsciiSet(const std::function<bool(unsigned char)>& has, const std::array<TCharInfo, 256>& infos) {
  const auto& predicates = Predicates();
  for (std::size_t p = 0; p < predicates.size(); ++p) {
    bool same = true;
    for (unsigned b = 0; b < 0x80 && same; ++b) same = has(static_cast<unsigned char>(b)) == predicates[p](infos[b]);
    if (same) return static_cast<int>(p);
  }
  return -1;
}

using TTables = std::array<std::uint8_t, kTablesLength>;

// Null when the library's tables are not laid out as expected.
std::unique_ptr<TTables> BuildTables(const TCodePage& page) {
  const std::uint8_t* ascii = pcre2_maketables(nullptr);
  if (!ascii) return nullptr;
  std::unique_ptr<const std::uint8_t, void (*)(const std::uint8_t*)> owner(
      ascii, [](const std::uint8_t* t) { pcre2_maketables_free(nullptr, t); });
  if (ascii[kLowerOffset + 'A'] != 'a' || ascii[kLowerOffset + 'a'] != 'a' ||
      ascii[kFlipOffset + 'a'] != 'A' || ascii[kFlipOffset + 'A'] != 'a')
    return nullptr;

  std::array<TCharInfo, 256> infos;
  for (unsigned b = 0; b < 256; ++b) infos[b] = InfoOf(static_cast<unsigned char>(b), page);

  auto tables = std::make_unique<TTables>();
  TTables& t = *tables;
  t.fill(0);
  for (unsigned b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    const TCharInfo& i = infos[b];
    const unsigned char lower = i.Upper ? ByteOf(page, ToLowerChar(i.Code), byte) : byte;
    const unsigned char upper = i.Lower ? ByteOf(page, ToUpperChar(i.Code), byte) : byte;
    t[kLowerOffset + b] = lower;
    t[kFlipOffset + b] = i.Upper ? lower : upper;
  }

  const auto& predicates = Predicates();
  for (std::size_t k = 0; k < kClassCount; ++k) {
    const std::uint8_t* bits = ascii + kClassOffset + 32 * k;
    const int p = RecogniseAsciiSet([bits](unsigned char b) { return (bits[b / 8] >> (b % 8)) & 1; }, infos);
    if (p < 0) return nullptr;
    for (unsigned b = 0; b < 256; ++b)
      if (predicates[std::size_t(p)](infos[b])) t[kClassOffset + 32 * k + b / 8] |= std::uint8_t(1u << (b % 8));
  }

  for (int bit = 0; bit < 8; ++bit) {
    const std::uint8_t mask = std::uint8_t(1u << bit);
    const int p = RecogniseAsciiSet([ascii, mask](unsigned char b) { return (ascii[kTypeOffset + b] & mask) != 0; }, infos);
    for (unsigned b = 0; b < 256; ++b) {
      // A bit of no known class (the pattern syntax's own) stays as made for ASCII.
      const bool set = p >= 0 ? predicates[std::size_t(p)](infos[b]) : (b < 0x80 && (ascii[kTypeOffset + b] & mask));
      if (set) t[kTypeOffset + b] |= mask;
    }
  }
  return tables;
}

}  // namespace

const std::uint8_t* RegexTablesFor(const TCodePage& page) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<TTables>> cache;
  std::lock_guard<std::mutex> lock(mutex);
  auto it = cache.find(page.Name());
  if (it == cache.end()) it = cache.emplace(page.Name(), BuildTables(page)).first;
  return it->second ? it->second->data() : nullptr;
}

}  // namespace velmora
