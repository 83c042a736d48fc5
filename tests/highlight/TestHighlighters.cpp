// Highlighters in the configurations the tests name by a short key.
#include "TestHighlighters.h"

#include <stdexcept>
#include <string>

#include "highlight/CodeHighlighterCpp.h"
#include "highlight/CodeHighlighterGeneral.h"
#include "highlight/CodeHighlighterIni.h"
#include "highlight/CodeHighlighterPas.h"

namespace velmora::test {

namespace {

// Every General configuration starts with the keywords "doof" and "Hallo" and the given comment
// styles, preprocessor detection and string delimiter. A caller may replace the keywords
// afterwards.
std::unique_ptr<TGeneralHighlighter> MakeGeneral(CommentStyles comments, bool preprocessor,
                                                 TStringDelim delim) {
  auto hl = std::make_unique<TGeneralHighlighter>();
  TStringList words{"doof", "Hallo"};
  hl->SetKeyWords(words);
  hl->SetComments(comments);
  hl->SetDetectPreprocessor(preprocessor);
  hl->SetStringDelim(delim);
  return hl;
}

}  // namespace

// Built-in keys are checked before registered ones, so a registration reusing a built-in key is
// never reached here. An unknown key throws invalid_argument instead of returning null, and every
// call builds a new highlighter.
std::unique_ptr<TCodeCustomHighlighter> MakeHighlighter(std::string_view key) {
  if (key == "pas") return std::make_unique<TPasHighlighter>();
  if (key == "pas-d3") {
    auto hl = std::make_unique<TPasHighlighter>();
    hl->SetD4syntax(false);
    return hl;
  }
  if (key == "cpp") return std::make_unique<TCppHighlighter>();
  if (key == "ini") return std::make_unique<TIniHighlighter>();
  if (key == "gen") return MakeGeneral(0, false, sdSingleQuote);
  if (key == "gen-ansi") return MakeGeneral(csAnsiStyle, false, sdSingleQuote);
  if (key == "gen-pas") return MakeGeneral(csPasStyle, false, sdSingleQuote);
  if (key == "gen-c") return MakeGeneral(csCStyle, false, sdSingleQuote);
  if (key == "gen-asm") return MakeGeneral(csAsmStyle, false, sdSingleQuote);
  if (key == "gen-dq") return MakeGeneral(0, false, sdDoubleQuote);
  if (key == "gen-pre") return MakeGeneral(0, true, sdSingleQuote);
  if (key == "gen-all") {
    // Combines four comment styles, preprocessor lines and double-quoted strings, then replaces
    // the two default keywords with its own list.
    auto hl = MakeGeneral(csAnsiStyle | csPasStyle | csCStyle | csBasStyle, true, sdDoubleQuote);
    TStringList words{"begin", "end", "print", "if", "then", "else", "doof", "hallo", "my_word"};
    hl->SetKeyWords(words);
    return hl;
  }
  for (const auto& r : RegisteredHighlighters())
    if (r.Key == key) return r.Factory();
  throw std::invalid_argument("no test highlighter " + std::string(key));
}

const std::vector<std::string_view>& PropertyKeys() {
  // Built on the first call and kept from then on, so a registration made after that call does not
  // join the list.
  static const std::vector<std::string_view> keys = [] {
    std::vector<std::string_view> k{"pas", "cpp", "ini", "gen", "gen-all", "gen-asm"};
    for (const auto& r : RegisteredHighlighters()) k.push_back(r.Key);
    return k;
  }();
  return keys;
}

std::vector<TRegisteredHighlighter>& RegisteredHighlighters() {
  // A function-local static is constructed on first use, so registration objects in other files,
  // constructed during static initialization in no set order, always find the vector ready.
  static std::vector<TRegisteredHighlighter> registered;
  return registered;
}

TTestHighlighterRegistration::TTestHighlighterRegistration(std::string key, TFactory factory,
                                                           std::string sampleFile) {
  // Registration only appends. Duplicate keys are kept, and MakeHighlighter returns the first
  // match.
  RegisteredHighlighters().push_back({std::move(key), std::move(factory), std::move(sampleFile)});
}

}  // namespace velmora::test
