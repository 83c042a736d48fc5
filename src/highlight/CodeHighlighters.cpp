// The highlighter classes the program knows, registered in one call at start-up.
#include "highlight/CodeHighlighters.h"

#include "highlight/CodeHighlighterADSP21xx.h"
#include "highlight/CodeHighlighterAWK.h"
#include "highlight/CodeHighlighterAsm.h"
#include "highlight/CodeHighlighterBaan.h"
#include "highlight/CodeHighlighterBat.h"
#include "highlight/CodeHighlighterCAC.h"
#include "highlight/CodeHighlighterCache.h"
#include "highlight/CodeHighlighterCpp.h"
#include "highlight/CodeHighlighterCss.h"
#include "highlight/CodeHighlighterDfm.h"
#include "highlight/CodeHighlighterDml.h"
#include "highlight/CodeHighlighterFortran.h"
#include "highlight/CodeHighlighterFoxpro.h"
#include "highlight/CodeHighlighterGalaxy.h"
#include "highlight/CodeHighlighterGeneral.h"
#include "highlight/CodeHighlighterHC11.h"
#include "highlight/CodeHighlighterHP48.h"
#include "highlight/CodeHighlighterHtml.h"
#include "highlight/CodeHighlighterIni.h"
#include "highlight/CodeHighlighterInno.h"
#include "highlight/CodeHighlighterJScript.h"
#include "highlight/CodeHighlighterJava.h"
#include "highlight/CodeHighlighterKix.h"
#include "highlight/CodeHighlighterM3.h"
#include "highlight/CodeHighlighterModelica.h"
#include "highlight/CodeHighlighterPHP.h"
#include "highlight/CodeHighlighterPas.h"
#include "highlight/CodeHighlighterPerl.h"
#include "highlight/CodeHighlighterProgress.h"
#include "highlight/CodeHighlighterPython.h"
#include "highlight/CodeHighlighterSML.h"
#include "highlight/CodeHighlighterSQL.h"
#include "highlight/CodeHighlighterTclTk.h"
#include "highlight/CodeHighlighterVB.h"
#include "highlight/CodeHighlighterVBScript.h"
#include "highlight/CodeHighlighterCMake.h"
#include "highlight/CodeHighlighterDiff.h"
#include "highlight/CodeHighlighterGo.h"
#include "highlight/CodeHighlighterJSON.h"
#include "highlight/CodeHighlighterMakefile.h"
#include "highlight/CodeHighlighterMarkdown.h"
#include "highlight/CodeHighlighterRust.h"
#include "highlight/CodeHighlighterShell.h"
#include "highlight/CodeHighlighterXML.h"
#include "highlight/CodeHighlighterYAML.h"
#include "highlight/CodeHighlighterList.h"

namespace velmora {

// In the order in which the main window holds its instances.
void RegisterStandardHighlighters() {
  // The sequence of these calls is the registration order, so a new highlighter goes at the place
  // its instance has in the main window, not at the end by habit.
  RegisterHighlighterClass(HighlighterClassOf<TCppHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TJavaHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TPasHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TCssHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<THTMLHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TJScriptHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TVBScriptHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TBatHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TPerlHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TSQLHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TDfmHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TIniHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TInnoHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TVBHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<THC11Highlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TADSP21xxHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TAWKHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TBaanHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TCacheHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TCACHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TFortranHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TFoxproHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TGalaxyHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TDmlHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<THP48Highlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TKixHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TPHPHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TProgressHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TPythonHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TSMLHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TTclTkHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TAsmHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TModelicaHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TM3Highlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TGeneralHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TShellHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TMakefileHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TCMakeHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TMarkdownHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TJSONHighlighter>());
  // TYAMLHighlighter is final and derives from TCodeKindScanHighlighter, whose NextToken handles
  // NUL, CR and LF itself and calls the YAML Scan for every other character; its language name
  // comes from the static GetLanguageName, "YAML".
  RegisterHighlighterClass(HighlighterClassOf<TYAMLHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TXMLHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TRustHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TGoHighlighter>());
  RegisterHighlighterClass(HighlighterClassOf<TDiffHighlighter>());
}

}  // namespace velmora
