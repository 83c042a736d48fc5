// The window's highlighters: one instance of each class, chosen for a
// document by its file extension or through the "&Highlighter" menu.
#include <QAction>
#include <QCollator>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

#include "app/MainF.h"
#include "editor/CodeEditor.h"
#include "highlight/CodeHighlighterADSP21xx.h"
#include "highlight/CodeHighlighterAWK.h"
#include "highlight/CodeHighlighterAsm.h"
#include "highlight/CodeHighlighterBaan.h"
#include "highlight/CodeHighlighterBat.h"
#include "highlight/CodeHighlighterCAC.h"
#include "highlight/CodeHighlighterCache.h"
#include "highlight/CodeHighlighterCpp.h"
#include "highlight/CodeHighlighterCMake.h"
#include "highlight/CodeHighlighterChoice.h"
#include "highlight/CodeHighlighterCss.h"
#include "highlight/CodeHighlighterDfm.h"
#include "highlight/CodeHighlighterDiff.h"
#include "highlight/CodeHighlighterDml.h"
#include "highlight/CodeHighlighterFortran.h"
#include "highlight/CodeHighlighterFoxpro.h"
#include "highlight/CodeHighlighterGalaxy.h"
#include "highlight/CodeHighlighterGeneral.h"
#include "highlight/CodeHighlighterGo.h"
#include "highlight/CodeHighlighterHC11.h"
#include "highlight/CodeHighlighterHP48.h"
#include "highlight/CodeHighlighterHtml.h"
#include "highlight/CodeHighlighterIni.h"
#include "highlight/CodeHighlighterInno.h"
#include "highlight/CodeHighlighterJScript.h"
#include "highlight/CodeHighlighterJSON.h"
#include "highlight/CodeHighlighterJava.h"
#include "highlight/CodeHighlighterKix.h"
#include "highlight/CodeHighlighterM3.h"
#include "highlight/CodeHighlighterMakefile.h"
#include "highlight/CodeHighlighterMarkdown.h"
#include "highlight/CodeHighlighterModelica.h"
#include "highlight/CodeHighlighterPHP.h"
#include "highlight/CodeHighlighterPas.h"
#include "highlight/CodeHighlighterPerl.h"
#include "highlight/CodeHighlighterProgress.h"
#include "highlight/CodeHighlighterPython.h"
#include "highlight/CodeHighlighterRust.h"
#include "highlight/CodeHighlighterSML.h"
#include "highlight/CodeHighlighterSQL.h"
#include "highlight/CodeHighlighterShell.h"
#include "highlight/CodeHighlighterTclTk.h"
#include "highlight/CodeHighlighterVB.h"
#include "highlight/CodeHighlighterVBScript.h"
#include "highlight/CodeHighlighterXML.h"
#include "highlight/CodeHighlighterYAML.h"
#include "highlight/CodeHighlighters.h"
#include "workspace/VMultiEdit.h"

namespace velmora {

namespace {

using TFactory = std::unique_ptr<TCodeCustomHighlighter> (*)();
using TConfigure = void (*)(TCodeCustomHighlighter&);

// One instantiation per class, so each table row can hold a plain function pointer as its factory.
template <class T>
std::unique_ptr<TCodeCustomHighlighter> Make() {
  return std::make_unique<T>();
}

// The window's own settings of a few instances, beyond their class defaults.
void ConfigurePascal(TCodeCustomHighlighter& h) {
  // The static_cast holds only because the row that names ConfigurePascal creates a
  // TPasHighlighter. Any other pairing in kComponents would be undefined behaviour, and the same
  // applies to each Configure function below.
  auto& pas = static_cast<TPasHighlighter&>(h);
  pas.CommentAttri()->SetForeground(clGray);
  pas.NumberAttri()->SetForeground(clGray);
  pas.StringAttri()->SetForeground(clGray);
}
void ConfigureHtml(TCodeCustomHighlighter& h) {
  auto& html = static_cast<THTMLHighlighter&>(h);
  html.AndAttri()->SetForeground(clSilver);
  html.CommentAttri()->SetForeground(clGray);
  html.IdentifierAttri()->SetForeground(clNavy);
  html.KeyAttri()->SetForeground(clNavy);
  html.ValueAttri()->SetForeground(clNavy);
}
// XML looks as the window's HTML does.
void ConfigureXml(TCodeCustomHighlighter& h) {
  auto& xml = static_cast<TXMLHighlighter&>(h);
  xml.AndAttri()->SetForeground(clSilver);
  xml.CommentAttri()->SetForeground(clGray);
  xml.IdentifierAttri()->SetForeground(clNavy);
  xml.KeyAttri()->SetForeground(clNavy);
  xml.ValueAttri()->SetForeground(clNavy);
}
// Galaxy highlighters get the class's standard keyword list set on the instance.
void ConfigureGalaxy(TCodeCustomHighlighter& h) {
  auto& galaxy = static_cast<TGalaxyHighlighter&>(h);
  galaxy.SetKeyWords(TGalaxyHighlighter::StandardKeyWords());
}
void ConfigureSql(TCodeCustomHighlighter& h) {
  // Selects the Sybase dialect for SQL documents.
  static_cast<TSQLHighlighter&>(h).SetSQLDialect(sqlSybase);
}
void ConfigureHp48(TCodeCustomHighlighter& h) {
  // HP48 documents start in the RPL range.
  static_cast<THP48Highlighter&>(h).SetBaseRange(THP48Highlighter::rsRpl);
}
void ConfigureGeneral(TCodeCustomHighlighter& h) {
  static_cast<TGeneralHighlighter&>(h).KeyAttri()->SetForeground(clGrayText);
}

// Name is the key for HighlighterByName, kMoreMasks and the action names. Filter is the dialog
// filter and also the identity that GetHighlighterByFilter matches exactly. Configure is optional,
// and a null value keeps the class defaults.
struct TComponentDef {
  const char* Name;
  TFactory Create;
  const char* Filter;
  TConfigure Configure;
};

// The window's highlighters in the order it creates them; this order decides
// which one an extension listed by several goes to. A new language is one
// more row here.
const TComponentDef kComponents[] = {
    {"C", &Make<TCppHighlighter>, "C++ files (*.cpp,*.h,*.hpp)|*.cpp;*.h;*.hpp", nullptr},
    {"Java", &Make<TJavaHighlighter>, "Java files (*.java)|*.java", nullptr},
    {"PAS", &Make<TPasHighlighter>, TPasHighlighter::kFilter, &ConfigurePascal},
    {"CSS", &Make<TCssHighlighter>, "Cascading Stylesheets (*.css)|*.css", nullptr},
    {"HTML", &Make<THTMLHighlighter>, "HTML Document (*.htm,*.html)|*.htm;*.html", &ConfigureHtml},
    {"JS", &Make<TJScriptHighlighter>, "Javascript files (*.js)|*.js", nullptr},
    {"VBS", &Make<TVBScriptHighlighter>, "VBScript files (*.vbs)|*.vbs", nullptr},
    {"BAT", &Make<TBatHighlighter>, "MS-DOS Batch Files (*.bat)|*.bat", nullptr},
    {"Perl", &Make<TPerlHighlighter>, "Perl files (*.pl,*.pm,*.cgi)|*.pl;*.pm;*.cgi", nullptr},
    {"SQL", &Make<TSQLHighlighter>, "SQL files (*.sql)|*.sql", &ConfigureSql},
    {"DFM", &Make<TDfmHighlighter>, "Delphi/C++ Builder Form Files (*.dfm)|*.dfm", nullptr},
    {"INI", &Make<TIniHighlighter>, "INI Files (*.ini)|*.ini", nullptr},
    {"InnoSetup", &Make<TInnoHighlighter>, "Inno Setup Script files (*.iss)|*.iss", nullptr},
    {"BAS", &Make<TVBHighlighter>, "Visual Basic files (*.bas)|*.bas", nullptr},
    {"HC11Highlighter1", &Make<THC11Highlighter>,
     "68HC11 Assembler files (*.hc11,*.asm,*.asc)|*.HC11;*.ASM;*.ASC", nullptr},
    {"ADSP21xxHighlighter1", &Make<TADSP21xxHighlighter>, "DSP files (*.dsp,*.inc)|*.DSP;*.INC", nullptr},
    {"AWKHighlighter1", &Make<TAWKHighlighter>, "AWK Script (*.awk)|*.awk", nullptr},
    {"BaanHighlighter1", &Make<TBaanHighlighter>, "Baan 4GL files (*.cln)|*.cln", nullptr},
    {"CacheHighlighter1", &Make<TCacheHighlighter>, "Cache files (*.mac,*.inc,*.int)|*.mac;*.inc;*.int",
     nullptr},
    {"CACHighlighter1", &Make<TCACHighlighter>,
     "CA-Clipper files (*.prg, *.ch, *.inc)|*.prg;*.ch;*.inc", nullptr},
    {"FortranHighlighter1", &Make<TFortranHighlighter>, "Fortran Files (*.for)|*.for", nullptr},
    {"FoxproHighlighter1", &Make<TFoxproHighlighter>, "Foxpro Files (*.prg)|*.prg", nullptr},
    {"GalaxyHighlighter1", &Make<TGalaxyHighlighter>, "Galaxy files (*.gtv,*.galrep)|*.gtv;*.galrep",
     &ConfigureGalaxy},
    {"DmlHighlighter1", &Make<TDmlHighlighter>, "GEMBASE files (*.dml,*.gem)|*.DML;*.GEM", nullptr},
    {"HP48Highlighter1", &Make<THP48Highlighter>, "HP48 files (*.s,*.sou,*.a,*.hp)|*.s;*.sou;*.a;*.hp",
     &ConfigureHp48},
    {"KixHighlighter1", &Make<TKixHighlighter>, "Kix Scripts (*.kix)|*.kix", nullptr},
    {"PHPHighlighter1", &Make<TPHPHighlighter>,
     "PHP files (*.php,*.php3,*.phtml,*.inc)|*.php;*.php3;*.phtml;*.inc", nullptr},
    {"ProgressHighlighter1", &Make<TProgressHighlighter>, "Progress Files (*.w,*.p,*.i)|*.w;*.p;*.i",
     nullptr},
    {"PythonHighlighter1", &Make<TPythonHighlighter>, "Python files (*.py)|*.py", nullptr},
    {"SMLHighlighter1", &Make<TSMLHighlighter>, "Standard ML Files (*.sml)|*.sml", nullptr},
    {"TclTkHighlighter1", &Make<TTclTkHighlighter>, "Tcl/Tk files (*.tcl)|*.tcl", nullptr},
    {"AsmHighlighter1", &Make<TAsmHighlighter>, "x86 Assembly Files (*.asm)|*.ASM", nullptr},
    {"ModelicaHighlighter1", &Make<TModelicaHighlighter>, "Modelica files (*.mo)|*.mo", nullptr},
    {"M3Highlighter1", &Make<TM3Highlighter>, "Modula-3 files (*.m3)|*.m3", nullptr},
    {"GeneralHighlighter1", &Make<TGeneralHighlighter>, "", &ConfigureGeneral},
    // Later additions come after the original set, so that the positions of
    // its actions, by which stored tool-bar layouts name them, stay.
    {"ShellHighlighter1", &Make<TShellHighlighter>,
     "Shell scripts (*.sh,*.bash,*.zsh,*.ksh)|*.sh;*.bash;*.zsh;*.ksh", nullptr},
    {"MakefileHighlighter1", &Make<TMakefileHighlighter>, "Makefile (*.mk,*.mak)|*.mk;*.mak", nullptr},
    {"CMakeHighlighter1", &Make<TCMakeHighlighter>, "CMake files (*.cmake)|*.cmake", nullptr},
    {"MarkdownHighlighter1", &Make<TMarkdownHighlighter>, "Markdown files (*.md,*.markdown)|*.md;*.markdown",
     nullptr},
    {"JSONHighlighter1", &Make<TJSONHighlighter>, "JSON files (*.json)|*.json", nullptr},
    {"YAMLHighlighter1", &Make<TYAMLHighlighter>, "YAML files (*.yaml,*.yml)|*.yaml;*.yml", nullptr},
    {"XMLHighlighter1", &Make<TXMLHighlighter>, "XML files (*.xml,*.xsd,*.xsl,*.xslt)|*.xml;*.xsd;*.xsl;*.xslt",
     &ConfigureXml},
    {"RustHighlighter1", &Make<TRustHighlighter>, "Rust files (*.rs)|*.rs", nullptr},
    {"GoHighlighter1", &Make<TGoHighlighter>, "Go files (*.go)|*.go", nullptr},
    {"DiffHighlighter1", &Make<TDiffHighlighter>, "Diff files (*.diff,*.patch)|*.diff;*.patch", nullptr},
};

// Masks the extension look-up takes beyond a highlighter's filter: the other
// names C and C++ sources, Fortran sources and Perl modules, tests and
// documentation have. Kept out of the filter, whose text names the
// highlighter in its menu item and in stored settings.
struct TMoreMasks {
  // Must equal a Name in kComponents exactly, including case. Otherwise the extra masks are
  // silently never used.
  const char* Component;
  const char* Masks;
};
const TMoreMasks kMoreMasks[] = {
    {"C", "*.c;*.cc;*.cxx;*.hh;*.hxx;*.inl"},
    {"FortranHighlighter1", "*.f;*.f77;*.f90;*.f95"},
    {"Perl", "*.pm;*.t;*.pod"},
};

// Folds only A–Z, so bytes of UTF-8 characters are compared unchanged.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; }

// A case-insensitive equality over ASCII letters only, and strings of different lengths are never
// equal. For example, ".ASM" equals ".asm".
bool SameTextAscii(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

// The menu caption of a filter: the description before "(", without the
// word "files" and keeping the blanks around it.
std::string HighlighterCaption(const std::string& filter) {
  // For example, "C++ files (*.cpp,*.h,*.hpp)" is cut before "(" to "C++ files ", and erasing
  // "files" leaves "C++  " with both blanks. A filter without "(", like the empty one of
  // GeneralHighlighter1, gets the German caption "Benutzerdefiniert".
  const std::size_t paren = filter.find('(');
  std::string caption = paren == std::string::npos ? std::string() : filter.substr(0, paren);
  // After an erase the position does not move on, so a "files" that now starts at the same place
  // is removed too. The test ignores case, so "Fortran Files" also loses its word.
  for (std::size_t at = 0; at + 5 <= caption.size();) {
    if (SameTextAscii(caption.substr(at, 5), "files"))
      caption.erase(at, 5);
    else
      ++at;
  }
  return caption.empty() ? "Benutzerdefiniert" : caption;
}

}  // namespace

// Highlighters_ keeps the order of kComponents, and GetHighlighterByExt scans it in that order.
// That is why the first row that lists an extension wins it. For example, ".asm" goes to
// HC11Highlighter1 before AsmHighlighter1, ".prg" to CACHighlighter1 before FoxproHighlighter1,
// and ".inc" to ADSP21xxHighlighter1.
void TFrmMain::CreateHighlighters() {
  // Registering the classes builds their shared tables once per program.
  RegisterStandardHighlighters();
  for (const TComponentDef& def : kComponents) {
    THighlighterComponent component{def.Name, def.Create(), {}};
    for (const TMoreMasks& more : kMoreMasks)
      if (component.Name == more.Component) component.MoreMasks = more.Masks;
    component.Instance->SetDefaultFilter(def.Filter);
    if (def.Configure) def.Configure(*component.Instance);
    Highlighters_.push_back(std::move(component));
  }
}

// A linear search by component name. An unknown name gives nullptr.
TCodeCustomHighlighter* TFrmMain::HighlighterByName(const std::string& name) const {
  for (const THighlighterComponent& component : Highlighters_)
    if (component.Name == name) return component.Instance.get();
  return nullptr;
}

// Reads only the masks after "|" in each filter, cut to the first 255 characters, with the
// component's extra masks appended after the cut. Each mask loses its "*" and is lowered, so
// "*.HC11" becomes ".hc11" and matches an extension ".HC11" or ".hc11".
TCodeCustomHighlighter* TFrmMain::GetHighlighterByExt(const std::string& ext) const {
  for (const THighlighterComponent& component : Highlighters_) {
    const std::string filter = component.Instance->DefaultFilter();
    const std::size_t bar = filter.find('|');
    std::string masks = (bar == std::string::npos ? filter : filter.substr(bar + 1)).substr(0, 255);
    if (!component.MoreMasks.empty()) masks += ";" + component.MoreMasks;
    std::size_t start = 0;
    // The loop also runs once at start == size, so an entry after a trailing ";" is seen, and it
    // ends when start passes the end.
    while (start <= masks.size()) {
      std::size_t end = masks.find(';', start);
      if (end == std::string::npos) end = masks.size();
      std::string mask;
      for (char c : masks.substr(start, end - start))
        if (c != '*') mask.push_back(LowerAscii(c));
      // An empty entry would claim every file without an extension.
      if (!mask.empty() && SameTextAscii(mask, ext)) return component.Instance.get();
      start = end + 1;
    }
  }
  return nullptr;
}

// Needs the exact filter text, including case and blanks. With equal filters the first highlighter
// in creation order is returned.
TCodeCustomHighlighter* TFrmMain::GetHighlighterByFilter(const std::string& filter) const {
  for (const THighlighterComponent& component : Highlighters_)
    if (component.Instance->DefaultFilter() == filter) return component.Instance.get();
  return nullptr;
}

// An empty language name returns nullptr at once, so it cannot match a highlighter whose
// LanguageName is empty.
TCodeCustomHighlighter* TFrmMain::HighlighterByLanguage(const std::string& language) const {
  if (language.empty()) return nullptr;
  for (const THighlighterComponent& component : Highlighters_)
    if (component.Instance->LanguageName() == language) return component.Instance.get();
  return nullptr;
}

// The file's name first (CMakeLists.txt is no plain text), then its
// extension; a file without one is known by its first line ("#!/bin/sh").
TCodeCustomHighlighter* TFrmMain::HighlighterForTab(TVMultiEditTab& tab) const {
  // For "/x/run", the extension is empty and the first line decides. For ".bashrc", the extension
  // is as long as the name, so the first line decides as well. For "notes.txt" with no highlighter
  // for ".txt", the result is nullptr, which means plain text.
  const std::string& fileName = tab.FileName();
  const std::size_t slash = fileName.rfind('/');
  const std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
  if (TCodeCustomHighlighter* byName = HighlighterByLanguage(LanguageForFileName(name))) return byName;
  const std::string ext = ExtractFileExt(fileName);
  if (TCodeCustomHighlighter* byExt = GetHighlighterByExt(ext)) return byExt;
  // A leading dot makes a hidden file, not an extension.
  const bool noExtension = ext.empty() || ext.size() == name.size();
  const TCodeStringList& lines = tab.Editor().Lines();
  // An empty document has no first line to read, so it stays without a highlighter.
  if (!noExtension || lines.Count() == 0) return nullptr;
  return HighlighterByLanguage(LanguageForFirstLine(lines.LineView(0)));
}

void TFrmMain::ChooseHighlighterForActiveTab() {
  TVMultiEditTab* tab = ActiveTab();
  if (!tab) return;
  // A nullptr result also removes a highlighter chosen earlier, so a save under a new name can
  // turn highlighting off.
  tab->Editor().SetHighlighter(HighlighterForTab(*tab));
}

// The action's hint is the highlighter's filter. SetHighlighterByAction and
// UpdateHighlighterAction read that hint back to find the highlighter again, so the hint must stay
// the unchanged filter text.
void TFrmMain::CreateHighlighterAction(int index) {
  const std::string filter = Highlighter(index)->DefaultFilter();
  auto* action = new QAction(QString::fromStdString(HighlighterCaption(filter)), this);
  action->setObjectName(QString::fromStdString("AcHighlighter" + HighlighterName(index)));
  action->setProperty("Category", QStringLiteral("Highlighter"));
  action->setProperty("ImageIndex", 39);
  action->setProperty("ShortCut", 0);
  action->setIcon(MenuImage(39));
  action->setCheckable(true);
  SetActionHint(action, filter);
  connect(action, &QAction::triggered, this, [this, action] {
    RunCommand([this, action] { SetHighlighterByAction(action); });
    UpdateActions();
  });
  // Actions_ keeps the creation order of the highlighters, which is the order the table keeps
  // stable for stored tool-bar layouts. ActionsByName_ makes each action findable under its name.
  Actions_.push_back(action);
  ActionsByName_[action->objectName().toStdString()] = action;
}

void TFrmMain::CreateHighlighterActions() {
  for (int i = 0; i < HighlighterCount(); ++i) CreateHighlighterAction(i);
}

// Only the actions of category "Highlighter" go in, as the same objects that are in Actions_, not
// copies. The stable sort orders them by caption, ignoring case, and actions with equal captions
// keep their creation order.
void TFrmMain::CreateHighlighterMenu() {
  HighlighterMenu = new QMenu(QStringLiteral("&Highlighter"), this);
  HighlighterMenu->setObjectName(QStringLiteral("MenuHighlighter"));
  std::vector<QAction*> items;
  for (QAction* action : Actions_)
    if (action->property("Category").toString() == QLatin1String("Highlighter")) items.push_back(action);
  QCollator collator;
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(items.begin(), items.end(), [&collator](QAction* a, QAction* b) {
    return collator.compare(a->text(), b->text()) < 0;
  });
  for (QAction* action : items) HighlighterMenu->addAction(action);
  // Before the last two top-level items: "&Hilfe" and the hidden "Auto".
  const QList<QAction*> tops = MainMenu()->actions();
  // This needs at least two top-level menu items. The new menu then sits in front of the
  // second-to-last one.
  MainMenu()->insertMenu(tops[tops.size() - 2], HighlighterMenu);
}

// A hint that matches no filter sets a null highlighter, which leaves the document as plain text.
void TFrmMain::SetHighlighterByAction(QAction* action) {
  if (TCodeMemo* editor = ActiveEditor())
    editor->SetHighlighter(GetHighlighterByFilter(ActionHint(action)));
}

// Without an editor the action is disabled and its check mark stays as it was. Otherwise it is
// checked exactly when its highlighter is the editor's current one.
void TFrmMain::UpdateHighlighterAction(QAction* action) {
  action->setEnabled(ActiveEditor() != nullptr);
  if (TCodeMemo* editor = ActiveEditor())
    action->setChecked(GetHighlighterByFilter(ActionHint(action)) == editor->Highlighter());
}

}  // namespace velmora
