// The highlighter classes the program knows, registered in one call at start-up.
#include "highlight/CodeHighlighters.h"

#include "highlight/CodeHighlighterCpp.h"
#include "highlight/CodeHighlighterGeneral.h"
#include "highlight/CodeHighlighterIni.h"
#include "highlight/CodeHighlighterList.h"
#include "highlight/CodeHighlighterPas.h"

namespace velmora {

void RegisterStandardHighlighters() {
  RegisterHighlighterClass(HighlighterClassOf<TCppHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TPasHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TIniHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TGeneralHighlighter>());
}

}  // namespace velmora
