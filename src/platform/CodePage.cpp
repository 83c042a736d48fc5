/*
 * Builds a code page's byte-to-character tables by asking iconv to turn each byte, and each lead
 * byte with each trail byte, into UTF-32, then inverts them into one map for typed text. The
 * constructors fill Table_, Lead_ and Pairs_ first, and BuildReverse must run last because it
 * reads all three. ToUtf8 and CharBytes read the forward tables, while FromUtf8, Encode and
 * CanEncode read only Reverse_.
 */
#include "platform/CodePage.h"

#include <cerrno>
#include <iconv.h>

namespace velmora {

namespace {

// Decodes bytes that should make exactly one character; 0 when they do not.
// Incomplete is set when the bytes are the start of a longer sequence.
char32_t DecodeChar(iconv_t cd, const char* bytes, std::size_t size, bool* incomplete = nullptr) {
  char in[2] = {bytes[0], size > 1 ? bytes[1] : '\0'};
  char32_t out[2] = {0, 0};
  char* inPtr = in;
  size_t inLeft = size;
  char* outPtr = reinterpret_cast<char*>(out);
  size_t outLeft = sizeof out;
  // Resets the converter's shift state, so nothing left over from the previous call changes this
  // one.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  const size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
  // EINVAL means the input stopped inside a multi-byte sequence, which marks the byte as a lead
  // byte.
  if (incomplete) *incomplete = result == size_t(-1) && errno == EINVAL;
  if (result == size_t(-1)) return 0;
  // Pages that wait for a combining mark (Vietnamese) hand the character out on flushing.
  iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
  const std::size_t produced = (sizeof out - outLeft) / sizeof(char32_t);
  return produced == 1 ? out[0] : 0;
}

}  // namespace

TCodePage::TCodePage(const std::string& name) : Name_(name) {
  iconv_t cd = iconv_open("UTF-32LE", name.c_str());
  // An unknown name becomes CP1252; if iconv cannot open that either, each byte maps to the code
  // point of its own value.
  if (cd == iconv_t(-1)) {
    Name_ = "CP1252";
    cd = iconv_open("UTF-32LE", "CP1252");
  }
  for (int b = 0; b < 256; ++b) {
    const char byte = char(b);
    bool incomplete = false;
    char32_t c = cd == iconv_t(-1) ? char32_t(b) : DecodeChar(cd, &byte, 1, &incomplete);
    if (incomplete) {
      Lead_[b] = true;
      c = kReplacementChar;
    }
    // Undefined bytes keep a visible, reversible place: the C1 control of that value.
    Table_[b] = (c == 0 && b != 0) ? char32_t(b) : c;
  }
  bool anyLead = false;
  for (bool lead : Lead_) anyLead |= lead;
  // Pairs_ stays empty when there is no lead byte, and that is what makes DoubleByte false. Only
  // trail bytes 0x21..0xFE are tried; the other entries stay 0 and make no pair.
  if (anyLead && cd != iconv_t(-1)) {
    Pairs_.assign(65536, 0);
    for (int lead = 0; lead < 256; ++lead) {
      if (!Lead_[lead]) continue;
      for (int trail = 0x21; trail < 0xFF; ++trail) {
        const char pair[2] = {char(lead), char(trail)};
        Pairs_[std::size_t(lead) << 8 | std::size_t(trail)] = DecodeChar(cd, pair, 2);
      }
    }
  }
  if (cd != iconv_t(-1)) iconv_close(cd);
  BuildReverse();
}

TCodePage::TCodePage(std::string name, const std::array<char32_t, 256>& table) : Name_(std::move(name)) {
  for (int b = 0; b < 256; ++b) Table_[b] = (table[b] == 0 && b != 0) ? char32_t(b) : table[b];
  BuildReverse();
}

void TCodePage::BuildReverse() {
  // Walking down from the highest index lets the lowest pair code keep a character that several
  // pairs produce.
  for (std::size_t i = Pairs_.size(); i-- > 0;)
    if (Pairs_[i] != 0) Reverse_[Pairs_[i]] = std::uint16_t(i);
  // Single bytes win over pairs for the same character; the lowest byte wins.
  for (int b = 255; b >= 0; --b)
    if (!Lead_[b]) Reverse_[Table_[b]] = std::uint16_t(b);
}

int TCodePage::CharBytes(std::string_view bytes, std::size_t pos) const {
  // A lead byte that is the last byte, or that makes no pair with the next byte, counts as one
  // byte on its own.
  if (!DoubleByte() || pos + 1 >= bytes.size()) return 1;
  return PairToUnicode(static_cast<unsigned char>(bytes[pos]), static_cast<unsigned char>(bytes[pos + 1])) ? 2
                                                                                                            : 1;
}

std::string TCodePage::ToUtf8(std::string_view bytes) const {
  std::string out;
  out.reserve(bytes.size());
  if (!DoubleByte()) {
    for (unsigned char b : bytes) AppendUtf8(out, Table_[b]);
    return out;
  }
  for (std::size_t i = 0; i < bytes.size();) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (CharBytes(bytes, i) == 2) {
      AppendUtf8(out, PairToUnicode(b, static_cast<unsigned char>(bytes[i + 1])));
      i += 2;
    } else {
      AppendUtf8(out, Table_[b]);
      ++i;
    }
  }
  return out;
}

std::string TCodePage::FromUtf8(std::string_view utf8) const {
  std::string out;
  out.reserve(utf8.size());
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  for (std::size_t i = 0; i < utf8.size();) {
    char32_t c = 0;
    int len = DecodeUtf8(p + i, utf8.size() - i, c);
    // When DecodeUtf8 returns 0, one byte is skipped and one '?' is written.
    i += len ? std::size_t(len) : 1;
    auto it = len ? Reverse_.find(c) : Reverse_.end();
    if (it == Reverse_.end()) {
      out += '?';
    } else {
      // Codes above 0xFF are pairs, written lead byte first, then trail byte.
      if (it->second > 0xFF) out += char(it->second >> 8);
      out += char(it->second & 0xFF);
    }
  }
  return out;
}

std::string TCodePage::Encode(char32_t c) const {
  auto it = Reverse_.find(c);
  if (it == Reverse_.end()) return {};
  const std::uint16_t code = it->second;
  if (code > 0xFF) return {char(code >> 8), char(code & 0xFF)};
  return std::string(1, char(code));
}

bool TCodePage::CanEncode(char32_t c) const { return Reverse_.count(c) != 0; }

// Built once, on the first call.
const TCodePage& Windows1252() {
  static const TCodePage page("CP1252");
  return page;
}

}  // namespace velmora
