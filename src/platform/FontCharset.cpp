/*
 * Maps Windows font character set numbers to code pages. Charset 2 uses a symbol page built from a
 * compiled-in table. Numbers the switch knows get a page named by its iconv name, built on first
 * request and cached for the rest of the run. Every other number falls back to the shared
 * Windows-1252 page. CodePageCaption turns a page's iconv name into the name shown to the user.
 */
#include "platform/FontCharset.h"

#include <map>
#include <memory>
#include <mutex>

namespace velmora {

namespace {

constexpr std::array<char32_t, 256> kSymbolTable = {
#include "platform/SymbolCodePage.inc"
};

const char* IconvName(int charset) {
  switch (charset) {
    case 77: return "MACINTOSH";
    case 128: return "CP932";
    case 129: return "CP949";
    case 130: return "JOHAB";
    case 134: return "CP936";
    case 136: return "CP950";
    case 161: return "CP1253";
    case 162: return "CP1254";
    case 163: return "CP1258";
    case 177: return "CP1255";
    case 178: return "CP1256";
    case 186: return "CP1257";
    case 204: return "CP1251";
    case 222: return "CP874";
    case 238: return "CP1250";
    case 255: return "CP850";
    default: return nullptr;
  }
}

}  // namespace

const TCodePage& CharsetCodePage(int charset) {
  static std::mutex mutex;
  static std::map<int, std::unique_ptr<TCodePage>> pages;
  // The symbol page is a function-local static, so it is built once and needs no lock.
  if (charset == 2) {
    static const TCodePage symbol("Symbol", kSymbolTable);
    return symbol;
  }
  const char* name = IconvName(charset);
  // Charsets 0, 1 and every number missing from the switch end here.
  if (!name) return Windows1252();
  std::lock_guard<std::mutex> lock(mutex);
  // operator[] inserts an empty pointer for a new charset, and the page is built only then. Map
  // nodes never move, so references handed out earlier stay valid.
  std::unique_ptr<TCodePage>& page = pages[charset];
  if (!page) page = std::make_unique<TCodePage>(name);
  return *page;
}

std::string CodePageCaption(const TCodePage& page) {
  const std::string& name = page.Name();
  static const std::map<std::string, std::string> kCaptions = {
      {"CP932", "Shift-JIS"}, {"CP936", "GBK"},       {"CP949", "Wansung"},       {"CP950", "Big5"},
      {"JOHAB", "Johab"},     {"CP850", "DOS-850"},   {"MACINTOSH", "Mac Roman"}, {"CP874", "Windows-874"},
  };
  if (auto it = kCaptions.find(name); it != kCaptions.end()) return it->second;
  // "CP1251" becomes "Windows-" plus substr(2), giving "Windows-1251". CP874 is named in the table
  // because it does not start with "CP125".
  if (name.rfind("CP125", 0) == 0) return "Windows-" + name.substr(2);
  return name;
}

}  // namespace velmora
