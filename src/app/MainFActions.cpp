// The action catalogue of the main window, its pictures, its short-cuts and
// the update handlers that run when the application is idle.
#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>
#include <functional>

#include "app/MainF.h"
#include "app/ActionUpdateScheduler.h"
#include "app/DiskChangePrompt.h"
#include "editor/CodeEditor.h"
#include "editor/qt/QtKeyMap.h"
#include "platform/Clipboard.h"
#include "platform/Files.h"
#include "workspace/VMultiEdit.h"

namespace velmora {

namespace {

struct TActionDef {
  const char* Name;
  const char* Category;
  const char* Caption;
  // Parsed by ParseShortCut. Letters must be upper case, because SequenceOf converts only
  // 'A'..'Z'. Two entries may name the same key, and BuildShortCutMap then gives that key to only
  // one of them.
  const char* ShortCut;  // "Ctrl+Shift+P"; empty for none
  // The value -1 skips MenuImage entirely. An index that kImages lacks gives the action an empty
  // icon.
  int Image;             // index into the menu images; -1 for none
  // SetActionHint splits this text at the first '|'. Without a bar, the whole text serves as both
  // tool tip and status text: "Neu" gives "Neu" twice.
  const char* Hint;      // "tool tip|status text"
};

// The catalogue in list order: stored tool-bar layouts address actions by
// their position here, so new actions go to the end of their block only
// with care.
const TActionDef kActions[] = {
    // Datei
    {"AcNew", "Datei", "&Neu", "Ctrl+N", 0, "Neu"},
    {"AcOpen", "Datei", "Ö&ffnen", "Ctrl+O", 1, "Öffnen"},
    {"AcReload", "Datei", "Neu laden", "", 28,
     "Neu laden|Lädt die aktuell geöffnete Datei neu ein (sinnvoll, falls externe Änderungen "
     "vorgenommen wurden)"},
    {"AcClose", "Datei", "Schließen", "Ctrl+F4", 31, "Schließen|Schließt das aktuell geöffnete Dokument"},
    {"AcCloseAll", "Datei", "Alle schließen", "Ctrl+Alt+F4", -1, "Alle geöffneten Dokumente schließen"},
    {"AcSave", "Datei", "&Speichern", "Ctrl+S", 2, "Speichern"},
    {"AcSaveTo", "Datei", "Speichern &unter..", "", 35, "Speichern unter"},
    {"AcSaveAll", "Datei", "Alle speichern", "", -1, ""},
    {"AcRename", "Datei", "Umbenennen..", "Ctrl+Shift+R", -1, "Benennt die aktuell geöffnete Datei um"},
    {"AcDelete", "Datei", "Löschen..", "Ctrl+Shift+X", 8, "Löscht die aktuell geöffnete Datei"},
    {"AcPrintPreview", "Datei", "Druck&vorschau..", "Ctrl+Shift+P", 21, "Druckvorschau anzeigen / schließen"},
    {"AcPrinterSetup", "Datei", "Drucker einrichten..", "", 32,
     "Drucker einrichten|Öffnet den Dialog zur Druckereinrichtung.."},
    {"AcPrint", "Datei", "Drucken..", "Ctrl+P", 24, "Drucken.."},
    {"AcPrintAll", "Datei", "Alle Drucken..", "", -1,
     "Alle Dokumente drucken|Druckt alle geöffneten Dokumente aus.."},
    {"AcExit", "Datei", "&Beenden", "Alt+F4", 20, "Beenden|Programm beenden"},
    // Bearbeiten
    {"AcUndo", "Bearbeiten", "&Rückgängig", "Ctrl+Z", 3, "Rückgängig|Macht die letzte Aktion rückgängig"},
    {"AcRedo", "Bearbeiten", "&Wiederholen", "Ctrl+Shift+Z", 4,
     "Wiederholen|Stellt die letzte Aktion wieder her"},
    {"AcCut", "Bearbeiten", "&Ausschneiden", "Ctrl+X", 5, "Ausschneiden"},
    {"AcCopy", "Bearbeiten", "&Kopieren", "Ctrl+C", 6, "Kopieren"},
    {"AcPaste", "Bearbeiten", "Aus Zwischenablage &einfügen", "Ctrl+V", 7, "Einfügen"},
    {"AcSelectAll", "Bearbeiten", "Alles markieren", "Ctrl+A", -1,
     "Alles markieren|Markiert den gesamten Text des aktuell geöffneten Dokumentes"},
    {"AcFind", "Bearbeiten", "&Suchen..", "Ctrl+F", 9, "Suchen"},
    {"AcFindNext", "Bearbeiten", "Weitersu&chen", "F3", 10, "Weitersuchen"},
    {"AcReplace", "Bearbeiten", "Erset&zen..", "Ctrl+R", 11, "Ersetzen"},
    {"AcReplaceNext", "Bearbeiten", "&Nächstes ersetzen", "F4", -1, "Nächstes ersetzen"},
    {"AcGoto", "Bearbeiten", "Gehe zu..", "Ctrl+G", 46, "Gehe zu..|Springt an die angegebene Position im Text"},
    {"AcInsertDateTime", "Bearbeiten", "Datum / Uhrzeit einfügen", "Ctrl+Shift+D", 33,
     "Datum / Uhrzeit einfügen|Fügt ein Datum und / oder eine Uhrzeit in das aktuell geöffnete "
     "Dokument ein"},
    {"AcInsertField1", "Bearbeiten", "Feld 1 einfügen", "Alt+1", -1, "Feld 1 einfügen"},
    {"AcInsertField2", "Bearbeiten", "Feld 2 einfügen", "Alt+2", -1, "Feld 2 einfügen"},
    {"AcInsertField3", "Bearbeiten", "Feld 3 einfügen", "Alt+3", -1, "Feld 3 einfügen"},
    {"AcInsertField4", "Bearbeiten", "Feld 4 einfügen", "Alt+4", -1, "Feld 4 einfügen"},
    {"AcInsertField5", "Bearbeiten", "Feld 5 einfügen", "Alt+5", -1, "Feld 5 einfügen"},
    {"AcInsertField6", "Bearbeiten", "Feld 6 einfügen", "Alt+6", -1, "Feld 6 einfügen"},
    {"AcInsertField7", "Bearbeiten", "Feld 7 einfügen", "Alt+7", -1, "Feld 7 einfügen"},
    {"AcInsertField8", "Bearbeiten", "Feld 8 einfügen", "Alt+8", -1, "Feld 8 einfügen"},
    {"AcInsertField9", "Bearbeiten", "Feld 9 einfügen", "Alt+9", -1, "Feld 9 einfügen"},
    {"AcInsertField0", "Bearbeiten", "Feld 0 einfügen", "Alt+0", -1, "Feld 10 einfügen"},
    {"AcUpperCase", "Bearbeiten", "In Großbuchstaben", "Ctrl+Shift+G", 47,
     "In Großbuchstaben umwandeln|Wandelt den markierten Text in Großbuchstaben um"},
    {"AcLowerCase", "Bearbeiten", "In Kleinbuchstaben", "Ctrl+Shift+K", 48,
     "In Kleinbuchstaben umwandeln|Wandelt den markierten Text in Kleinbuchstaben um"},
    {"AcNormalize", "Bearbeiten", "Normalisieren", "Ctrl+Shift+N", 42,
     "Normalisieren|Wandelt den markierten Text in Kleinbuchstaben, den ersten Buchstaben jedes "
     "Wortes in einen Großbuchstaben um"},
    {"AcConvertAnsiToAscii", "Bearbeiten", "ANSII -> ASCII", "", 51, "Konvertiert ANSII in ASCII"},
    {"AcConvertAsciiToAnsii", "Bearbeiten", "ASCII -> ANSII", "", 50, "ASCII nach ANSII konvertieren"},
    {"AcTextEncrypt", "Bearbeiten", "Text verschlüsseln..", "Ctrl+Shift+E", -1,
     "Text verschlüsseln..|Verschlüsselt den text des aktuell ausgewählten Textes"},
    {"AcTextDecrypt", "Bearbeiten", "Text entschlüsseln..", "Ctrl+Shift+D", -1,
     "Text entschlüsseln..|Entschlüsselt den aktuell ausgewählten Text"},
    {"AcMIMEEncode", "Bearbeiten", "Text MIME- kodieren..", "", 42, ""},
    {"AcMIMEDecode", "Bearbeiten", "Text MIME- dekodieren", "", 42, ""},
    {"AcSelectionToRight", "Bearbeiten", "Markierung nach rechts", "Ctrl+Shift+I", 15,
     "Markierung nach rechts|Bewegt den markierten Block im ganzen ein Zeichen nach rechts"},
    {"AcSelectionToLeft", "Bearbeiten", "Markierung nach links", "Ctrl+Shift+U", 14,
     "Markierung nach links|Bewegt den markierten Block im ganzen ein Zeichen nach links"},
    {"AcNormalMode", "Bearbeiten", "Normalselektionsmodus", "Alt+N", 44, "Normalselektionsmodus"},
    {"AcColumnMode", "Bearbeiten", "Spaltenselektionsmodus", "Alt+C", 43, "Spaltenselektionsmodus"},
    {"AcCharsetAnsi", "Bearbeiten", "Ansi - Zeichensatz", "", -1, ""},
    {"AcCharsetFontDefault", "Bearbeiten", "Schrift-Standardzeichensatz", "", -1, ""},
    {"AcCharsetSymbol", "Bearbeiten", "Symbolzeichensatz", "", -1, ""},
    {"AcCharsetOEM", "Bearbeiten", "Betriebssystemszeichensatz", "", -1, ""},
    {"AcCharsetArabic", "Bearbeiten", "Arabische Zeichen", "", -1, ""},
    {"AcCharsetChina", "Bearbeiten", "Vereinfachte chinesische Zeichen (Festlandchina)", "", -1, ""},
    {"AcCharsetChina2", "Bearbeiten", "Traditionelle chinesische Zeichen (Taiwan)", "", -1, ""},
    {"AcCharsetDiakrit", "Bearbeiten", "Diakritische Zeichen für osteuropäische Länder", "", -1, ""},
    {"AcCharsetGreek", "Bearbeiten", "Griechische Zeichen", "", -1, ""},
    {"AcCharsetHebrew", "Bearbeiten", "Hebräische Zeichen", "", -1, ""},
    {"AcCharsetJapan", "Bearbeiten", "Japanische shift-jis-Zeichen", "", -1, ""},
    {"AcCharsetKorea", "Bearbeiten", "Koreanische Zeichen (Wansung)", "", -1, ""},
    {"AcCharsetKorea2", "Bearbeiten", "Koreanische Zeichen (Johab)", "", -1, ""},
    {"AcCharsetMac", "Bearbeiten", "Macintosh-Zeichensatz", "", -1, ""},
    {"AcCharsetRussky", "Bearbeiten", "Kyrillische Zeichen", "", -1, ""},
    {"AcCharsetThai", "Bearbeiten", "Thailändische Zeichen", "", -1, ""},
    {"AcCharsetTurkey", "Bearbeiten", "Türkische Zeichen", "", -1, ""},
    {"AcCharsetVietnam", "Bearbeiten", "Vietnamesische Zeichen", "", -1, ""},
    {"AcCharsetBaltic", "Bearbeiten", "Baltische Zeichen", "", -1, ""},
    {"AcCharsetUtf8", "Bearbeiten", "Unicode (UTF-8)", "", -1, ""},
    {"AcReadAsUtf8", "Bearbeiten", "Als UTF-8 lesen", "", -1,
     "Als UTF-8 lesen|Zeigt dieselben Bytes als UTF-8-Text"},
    {"AcReadAsAnsi", "Bearbeiten", "Als Windows-1252 lesen", "", -1,
     "Als Windows-1252 lesen|Zeigt dieselben Bytes als Windows-1252-Text"},
    {"AcConvertToUtf8", "Bearbeiten", "In UTF-8 umwandeln", "", -1,
     "In UTF-8 umwandeln|Speichert den Text künftig als UTF-8"},
    {"AcConvertToAnsi", "Bearbeiten", "In Windows-1252 umwandeln", "", -1,
     "In Windows-1252 umwandeln|Speichert den Text künftig als Windows-1252"},
    {"AcFont", "Bearbeiten", "Schrift&art..", "Ctrl+Shift+S", 25,
     "Schriftart|Öffnet einen Dialog zur Auswahl der Standard-Schriftart"},
    {"AcBreakLinesBefore", "Bearbeiten", "Zeilen manuell umbrechen", "Ctrl+B", -1,
     "Zeilen umbrechen|Bricht die Zeilen manuell um."},
    // Ansicht
    {"AcShowGutter", "Ansicht", "Linke Symbolleiste anzeigen", "", 52,
     "Linke Symbolleiste anzeigen|Zeigt im Editor links die Symbolleiste mit den Zeilennummern an "
     "(Ein/Aus)"},
    {"AcShowLineNumbers", "Ansicht", "Zeilennummern anzeigen", "", 13,
     "Zeilennummern anzeigen|Zeigt in der linken Symbolleiste die Zeilennummern an"},
    {"AcShowFlatToolBar", "Ansicht", "Werkzeugleiste flach", "", -1,
     "Flache Werkzeugleiste|Werkzeugleiste flach (An/Aus)"},
    {"AcShowToolBar", "Ansicht", "Werkzeugleiste sichtbar", "", -1,
     "Werkzeugleiste anzeigen|Werkzeugleiste anzeigen (ja/nein)"},
    {"AcAllowMultiEdit", "Ansicht", "Mehrere Dateien ermöglichen", "", -1,
     "Anzeigen von mehreren Dateien ermöglichen|Ermöglich die gleichzeitige Anzeige / das "
     "gleichzeitige Öffnen von Dateien"},
    {"AcShowCompleteFilePathInCaption", "Ansicht", "Dateipfad im Titel anzeigen", "Ctrl+Shift+P", -1,
     "Dateipfad im Titel anzeigen|Es wird entweder der komplette Dateiname inkl. Pfad oder nur der "
     "Name angezeigt"},
    {"AcEditorTypeTabs", "Ansicht", "Registerkarten", "", -1, ""},
    {"AcEditorTypeFlatButtons", "Ansicht", "Flache Schaltflächen", "", -1, ""},
    {"AcViewExtendedEditor", "Ansicht", "Erweiterte Editoransicht", "", -1, "Erweiterte Editoransicht"},
    {"AcViewStandardEditor", "Ansicht", "Standardeditor-Ansicht", "", -1, "Standardeditor-Ansicht"},
    {"AcShowTextStats", "Ansicht", "Textstatistik..", "Ctrl+Shift+T", -1,
     "Textstatistik anzeigen|Zeigt die Textstatistik an.."},
    {"AcColorValueConvert", "Ansicht", "Farbwertkonvertierung..", "Ctrl+Shift+F", 45,
     "Farbkonvertierungsfenster anzeigen.."},
    {"AcSettings", "Ansicht", "Einstellungen..", "Ctrl+Shift+S", 38,
     "Einstellungen..|Bearbeitet die Programmeinstellungen.."},
    // Extras
    {"AcOpenWithStdTool", "Extras", "Mit Standard-Tool öffnen", "F9", 29, ""},
    {"AcOpenWithShellTool", "Extras", "Mit Shell-Tool öffnen", "Ctrl+F9", 29, ""},
    {"AcOpenWithTool1", "Extras", "Mit Tool 1 öffnen", "Ctrl+Shift+F1", 49, ""},
    {"AcOpenWithTool2", "Extras", "Mit Tool 2 öffnen", "Ctrl+Shift+F2", 49, ""},
    {"AcOpenWithTool3", "Extras", "Mit Tool 3 öffnen", "Ctrl+Shift+F3", 49, ""},
    {"AcOpenWithTool4", "Extras", "Mit Tool 4 öffnen", "Ctrl+Shift+F4", 49, ""},
    {"AcOpenWithTool5", "Extras", "Mit Tool 5 öffnen", "Ctrl+Shift+F5", 49, ""},
    {"AcOpenWithTool6", "Extras", "Mit Tool 6 öffnen", "Ctrl+Shift+F6", 49, ""},
    {"AcOpenWithTool7", "Extras", "Mit Tool 7 öffnen", "Ctrl+Shift+F7", 49, ""},
    {"AcOpenWithTool8", "Extras", "Mit Tool 8 öffnen", "Ctrl+Shift+F8", 49, ""},
    {"AcOpenWithTool9", "Extras", "Mit Tool 9 öffnen", "Ctrl+Shift+F9", 49, ""},
    {"AcOpenWithTool10", "Extras", "Mit Tool 10 öffnen", "Ctrl+Shift+F10", 49, ""},
    {"AcOpenWithTool11", "Extras", "Mit Tool 11 öffnen", "Ctrl+Shift+F11", 49, ""},
    {"AcOpenWithTool12", "Extras", "Mit Tool 12 öffnen", "Ctrl+Shift+F12", 49, ""},
    {"AcToolsManage", "Extras", "Tools verwalten..", "", -1, ""},
    {"AcSetTool", "Extras", "Externes Tool einrichten..", "F10", -1, ""},
    {"AcSendToEnabled", "Extras", "Velmora im \"Senden an..\"- Menü", "", -1,
     "Velmora im \"Senden an\"- Menü|Legt fest, ob Velmora im Dateimanager im \"Senden an\"-Menü "
     "erscheint, um Dateien besonders einfach in Velmora zu öffnen"},
    {"AcReplaceNotepad", "Extras", "Velmora als Standard-Texteditor", "", 37,
     "Velmora als Standard-Texteditor|Legt fest, ob Textdateien standardmäßig mit Velmora geöffnet werden"},
    {"AcIEEditor", "Extras", "Velmora als Firefox-Quelltext-Editor", "", 40,
     "Velmora als Firefox-Quelltext-Editor"},
    {"AcFileReg", "Extras", "Dateierweiterungen registrieren", "Ctrl+R", -1,
     "Erweiterungsregistrierung|Richten Sie hier die Erweiterungen ein, für die Velmora der "
     "Standrad-Editor sein soll"},
    {"AcSendFeedback", "Extras", "Feedback senden..", "", 26, ""},
    {"AcMailToAutor", "Extras", "Email an den Autor", "", 26, ""},
    {"AcNewsletterSubscribe", "Extras", "Newsletter abonieren..", "", 26, ""},
    {"AcNewsletterUnsubscribe", "Extras", "Newsletter abbestellen..", "", 27, ""},
    {"AcSubscribeMailinglist", "Extras", "In Mailingliste eintragen..", "", 26, ""},
    {"AcUnsubscribeMailinglist", "Extras", "Aus Mailingliste austragen..", "", 27, ""},
    {"AcUnsubscribeDomeusML", "Extras", "Aus Domeus-Mailingliste austragen", "", -1, ""},
    {"AcVisitMailinglistHomepage", "Extras", "Velmora- User-Forum besuchen..", "", 30, ""},
    {"AcHomepage", "Extras", "Velmora- Homepage besuchen..", "", 30, ""},
    // Other categories
    {"AcFavAddCurrent", "Favoriten", "Zu Favoriten hinzufügen..", "Ctrl+Shift+F", -1, ""},
    {"AcFavManage", "Favoriten", "Favoriten verwalten..", "", -1, ""},
    {"AcInfo", "Hilfe", "Infos, History und Aktuelles..", "Ctrl+I", 34, ""},
    {"AcSetField1", "Auto", "Feld 1 setzen", "Alt+Shift+1", -1, ""},
    {"AcSetField2", "Auto", "Feld 2 setzen", "Alt+Shift+2", -1, ""},
    {"AcSetField3", "Auto", "Feld 3 setzen", "Alt+Shift+3", -1, ""},
    {"AcSetField4", "Auto", "Feld 4 setzen", "Alt+Shift+4", -1, ""},
    {"AcSetField5", "Auto", "Feld 5 setzen", "Alt+Shift+5", -1, ""},
    {"AcSetField6", "Auto", "Feld 6 setzen", "Alt+Shift+6", -1, ""},
    {"AcSetField7", "Auto", "Feld 7 setzen", "Alt+Shift+7", -1, ""},
    {"AcSetField8", "Auto", "Feld 8 setzen", "Alt+Shift+8", -1, ""},
    {"AcSetField9", "Auto", "Feld 9 setzen", "Alt+Shift+9", -1, ""},
    {"AcSetField0", "Auto", "Feld 10 setzen", "Alt+Shift+0", -1, ""},
    {"AcNoHighlighter", "Highlighter", "Keiner", "", 39, "Keinen Highlighter verwenden"},
    {"AcFirstPage", "PrintPreview", "Erste Seite", "", 53, "Erste Seite"},
    {"AcPrevPage", "PrintPreview", "Vorherige Seite", "", 54, "Vorherige Seite"},
    {"AcNextPage", "PrintPreview", "Nächste Seite", "", 55, "Nächste Seite"},
    {"AcLastPage", "PrintPreview", "Letzte Seite", "", 56, "Letzte Seite"},
    {"AcZoom", "PrintPreview", "Zoom", "", 57, "Zoom"},
    {"AcZoomFitPage", "PrintPreview", "Seitenbreite", "", -1, "Seitenbreite"},
    {"AcZoomPage", "PrintPreview", "Ganze Seite", "", -1, "Ganze Seite"},
    {"AcZoom10", "PrintPreview", "10 %", "", -1, ""},
    {"AcZoom25", "PrintPreview", "25 %", "", -1, ""},
    {"AcZoom50", "PrintPreview", "50 %", "", -1, ""},
    {"AcZoom75", "PrintPreview", "75 %", "", -1, ""},
    {"AcZoom100", "PrintPreview", "100 %", "", -1, ""},
    {"AcPageSetup", "PrintPreview", "Seite einrichten..", "", 32, "Seite einrichten"},
};

// Tags of the actions that share one handler per family.
const std::map<std::string, int> kTags = {
    {"AcInsertField1", 0}, {"AcInsertField2", 1}, {"AcInsertField3", 2}, {"AcInsertField4", 3},
    {"AcInsertField5", 4}, {"AcInsertField6", 5}, {"AcInsertField7", 6}, {"AcInsertField8", 7},
    {"AcInsertField9", 8}, {"AcInsertField0", 9}, {"AcSetField1", 0},    {"AcSetField2", 1},
    {"AcSetField3", 2},    {"AcSetField4", 3},    {"AcSetField5", 4},    {"AcSetField6", 5},
    {"AcSetField7", 6},    {"AcSetField8", 7},    {"AcSetField9", 8},    {"AcSetField0", 9},
    {"AcCharsetAnsi", 0},  {"AcCharsetFontDefault", 1}, {"AcCharsetSymbol", 2},
    {"AcCharsetOEM", 255}, {"AcCharsetArabic", 178}, {"AcCharsetChina", 134},
    {"AcCharsetChina2", 136}, {"AcCharsetDiakrit", 238}, {"AcCharsetGreek", 161},
    {"AcCharsetHebrew", 177}, {"AcCharsetJapan", 128}, {"AcCharsetKorea", 129},
    {"AcCharsetKorea2", 130}, {"AcCharsetMac", 77},  {"AcCharsetRussky", 204},
    {"AcCharsetThai", 222}, {"AcCharsetTurkey", 162}, {"AcCharsetVietnam", 163},
    {"AcCharsetBaltic", 186}, {"AcNormalMode", 0},  {"AcColumnMode", 2},
    {"AcViewExtendedEditor", 0}, {"AcViewStandardEditor", 1},
    {"AcOpenWithTool1", 0}, {"AcOpenWithTool2", 1}, {"AcOpenWithTool3", 2}, {"AcOpenWithTool4", 3},
    {"AcOpenWithTool5", 4}, {"AcOpenWithTool6", 5}, {"AcOpenWithTool7", 6}, {"AcOpenWithTool8", 7},
    {"AcOpenWithTool9", 8}, {"AcOpenWithTool10", 9}, {"AcOpenWithTool11", 10},
    {"AcOpenWithTool12", 11}, {"AcZoom", -1},       {"AcZoomPage", -1},   {"AcZoomFitPage", -2},
    {"AcZoom10", -10},     {"AcZoom25", -25},     {"AcZoom50", -50},    {"AcZoom75", -75},
    {"AcZoom100", -100},
};

// Freedesktop icon names for the image indexes, first choice first.
struct TImage {
  // MenuImage compares this with TActionDef::Image. Each index appears only once in kImages.
  int Index;
  // Entries with one name leave the second pointer null through aggregate initialisation, so
  // MenuImage tests it before use.
  const char* Names[2];
};
// Indexes absent here, such as 12 or 16, get no picture. 51 and 53 share an icon name but remain
// separate indexes.
const TImage kImages[] = {
    {0, {"document-new"}},           {1, {"document-open"}},
    {2, {"document-save"}},          {3, {"edit-undo"}},
    {4, {"edit-redo"}},              {5, {"edit-cut"}},
    {6, {"edit-copy"}},              {7, {"edit-paste"}},
    {8, {"edit-delete"}},            {9, {"edit-find"}},
    {10, {"go-next"}},               {11, {"edit-find-replace"}},
    {13, {"view-sort-ascending"}},   {14, {"format-indent-less"}},
    {15, {"format-indent-more"}},    {20, {"application-exit", "system-log-out"}},
    {21, {"document-print-preview"}}, {24, {"document-print"}},
    {25, {"preferences-desktop-font"}}, {26, {"mail-message-new", "mail-send"}},
    {27, {"mail-mark-junk"}},        {28, {"view-refresh"}},
    {29, {"system-run"}},            {30, {"web-browser", "applications-internet"}},
    {31, {"window-close"}},          {32, {"document-page-setup"}},
    {33, {"appointment-new"}},       {34, {"help-about"}},
    {35, {"document-save-as"}},      {37, {"accessories-text-editor"}},
    {38, {"preferences-system"}},    {39, {"preferences-desktop-theme"}},
    {40, {"applications-internet"}}, {41, {"folder"}},
    {42, {"insert-text"}},
    {43, {"format-justify-fill"}},   {44, {"format-justify-left"}},
    {45, {"applications-graphics"}}, {46, {"go-jump"}},
    {47, {"go-up"}},                 {48, {"go-down"}},
    {49, {"utilities-terminal", "applications-utilities"}},
    {50, {"go-last"}},               {51, {"go-first"}},
    {52, {"format-justify-right"}},  {53, {"go-first"}},
    {54, {"go-previous"}},           {55, {"go-next"}},
    {56, {"go-last"}},               {57, {"zoom-fit-best"}},
};

// Their checks are the desktop's states, read from its files only on demand.
bool ShowsDesktopState(const QAction* action) {
  // Only these three actions show the desktop's state. The trigger slot refreshes that state after
  // they run, and ToolBarShowsDesktopStates looks for them on the tool bar.
  const QString name = action->objectName();
  return name == QLatin1String("AcSendToEnabled") || name == QLatin1String("AcReplaceNotepad") ||
         name == QLatin1String("AcIEEditor");
}

// The desktop's icon theme when it has the pictures, else one that does.
void ChooseIconTheme() {
  // The static flag limits the choice to once per process. The theme name is global to QIcon, so
  // it affects every icon looked up afterwards.
  static bool chosen = false;
  if (chosen) return;
  chosen = true;
  // "document-new" is the probe: a theme that has it is taken to have the rest of the menu
  // pictures too.
  if (QIcon::hasThemeIcon(QStringLiteral("document-new"))) return;
  const QString desktop = QIcon::themeName();
  // The themes are tried in this order, and the first one that yields the probe stays set.
  for (const char* theme : {"Adwaita", "breeze", "oxygen", "Tango"}) {
    QIcon::setThemeName(QString::fromLatin1(theme));
    if (QIcon::hasThemeIcon(QStringLiteral("document-new"))) return;
  }
  // None of the themes had the probe, so the desktop's own theme name is put back instead of the
  // last fallback tried.
  QIcon::setThemeName(desktop);
}

// "Ctrl+Shift+F4" to the packed key; the table only uses these forms.
TShortCut ParseShortCut(std::string_view text) {
  // An empty text, as in most catalogue entries, yields scNone, and the action gets no key.
  if (text.empty()) return scNone;
  TShiftState shift = 0;
  std::size_t start = 0;
  // Every part before a '+' is a modifier, and unknown modifier names are ignored. For
  // "Ctrl+Shift+F4" this sets ssCtrl, then ssShift, and leaves start at "F4".
  for (;;) {
    std::size_t plus = text.find('+', start);
    if (plus == std::string_view::npos) break;
    std::string_view mod = text.substr(start, plus - start);
    if (mod == "Ctrl") shift |= ssCtrl;
    if (mod == "Shift") shift |= ssShift;
    if (mod == "Alt") shift |= ssAlt;
    start = plus + 1;
  }
  // This is the part after the last '+', or the whole text when there is no '+'.
  std::string_view key = text.substr(start);
  TVirtualKey vk = 0;
  // A single character is its own virtual key, so letters and digits rely on virtual key codes
  // matching upper-case ASCII, as with 'N' or '1'.
  if (key.size() == 1)
    vk = TVirtualKey(key[0]);
  else if (key.size() > 1 && key[0] == 'F')
    vk = TVirtualKey(VK_F1 + std::stoi(std::string(key.substr(1))) - 1);
  return MakeShortCut(vk, shift);
}

// The same key for Qt, so menus show it.
QKeySequence SequenceOf(TShortCut shortCut) {
  // scNone gives an empty sequence, which leaves the action without a key shown in menus.
  if (shortCut == scNone) return {};
  const TVirtualKey vk = ShortCutKey(shortCut);
  int key = 0;
  // Qt's key codes for A..Z, 0..9 and F1..F24 are consecutive, so an offset from the first code
  // maps each range. For example, VK_F1 + 3 becomes Qt::Key_F4.
  if (vk >= 'A' && vk <= 'Z') key = Qt::Key_A + (vk - 'A');
  if (vk >= '0' && vk <= '9') key = Qt::Key_0 + (vk - '0');
  if (vk >= VK_F1 && vk <= VK_F24) key = Qt::Key_F1 + (vk - VK_F1);
  // Modifiers are read from the packed code's own bits and OR-ed into the Qt key, so Ctrl+Shift+F4
  // yields Qt::CTRL | Qt::SHIFT | Qt::Key_F4.
  if (shortCut & scCtrl) key |= Qt::CTRL;
  if (shortCut & scShift) key |= Qt::SHIFT;
  if (shortCut & scAlt) key |= Qt::ALT;
  return QKeySequence(key);
}

}  // namespace

// --- hints ---

void SetActionHint(QAction* action, const std::string& hint) {
  // The raw text is kept so that ActionHint can return it unchanged, bar included, to code that
  // splits it itself.
  action->setProperty("Hint", QString::fromStdString(hint));
  const std::size_t bar = hint.find('|');
  // substr(0, npos) takes the whole hint when there is no bar, so the tool tip is then the full
  // text.
  action->setToolTip(QString::fromStdString(hint.substr(0, bar)));
  // LongHint gives the part after the bar, or the whole hint. "Schließen|Schließt das..." gives
  // the tool tip "Schließen" and the status text "Schließt das...".
  action->setStatusTip(QString::fromStdString(LongHint(hint)));
}

std::string ActionHint(const QAction* action) {
  // An action that never went through SetActionHint has no "Hint" property and yields an empty
  // string.
  return action->property("Hint").toString().toStdString();
}

std::string LongHint(const std::string& hint) {
  const std::size_t bar = hint.find('|');
  // Only the first bar splits the text; any later bar stays in the long part. An empty hint
  // returns an empty string.
  return bar == std::string::npos ? hint : hint.substr(bar + 1);
}

// --- creation ---

QIcon TFrmMain::MenuImage(int index) {
  // This is a linear search over a small table. The first name of the matching entry that the
  // current theme has wins, so ChooseIconTheme must have run before this.
  for (const TImage& image : kImages) {
    if (image.Index != index) continue;
    for (const char* name : image.Names)
      if (name && QIcon::hasThemeIcon(QString::fromLatin1(name)))
        return QIcon::fromTheme(QString::fromLatin1(name));
  }
  // This is reached for an index not in kImages, or when the theme has none of the entry's names.
  // The action then shows no picture.
  return {};
}

QAction* TFrmMain::AddAction(const char* name, const char* category, const char* caption,
                             const char* shortCut, int image, const char* hint) {
  // The action is parented to the main window, so Qt deletes it with the window. Actions_ and
  // ActionsByName_ hold only plain pointers to it.
  auto* action = new QAction(QString::fromUtf8(caption), this);
  action->setObjectName(QString::fromLatin1(name));
  action->setProperty("Category", QString::fromUtf8(category));
  // The index is kept as a property, -1 included, for code that reads the picture index back from
  // the action.
  action->setProperty("ImageIndex", image);
  // Only names in kTags get a "Tag". For all other actions the property is invalid, and toInt()
  // reads 0, the same value as the first tag of a family. For example, AcInsertField0 gets 9 and
  // AcZoom10 gets -10.
  if (auto tag = kTags.find(name); tag != kTags.end()) action->setProperty("Tag", tag->second);
  if (image >= 0) action->setIcon(MenuImage(image));
  const TShortCut code = ParseShortCut(shortCut);
  // The packed code is stored as an int, and BuildShortCutMap reads it back from here rather than
  // from the QKeySequence, which it may clear.
  action->setProperty("ShortCut", int(code));
  // Qt shows the key in menus; the window itself routes keys (see
  // ExecuteShortCut), so Qt only reacts while a menu holding it is open.
  action->setShortcut(SequenceOf(code));
  action->setShortcutContext(Qt::WidgetShortcut);
  SetActionHint(action, hint);
  // Push order equals catalogue order, so an action's ActionIndex is its position in kActions, the
  // number that tool-bar layouts store.
  Actions_.push_back(action);
  // A repeated name would overwrite the earlier entry here, while both actions would stay in
  // Actions_.
  ActionsByName_[name] = action;
  return action;
}

void TFrmMain::CreateActions() {
  // This must come first, because AddAction asks the theme for pictures through MenuImage.
  ChooseIconTheme();
  for (const TActionDef& def : kActions)
    AddAction(def.Name, def.Category, def.Caption, def.ShortCut, def.Image, def.Hint);
  // Action() returns nullptr for an unknown name and is dereferenced at once, so every name listed
  // here must exist in kActions.
  for (const char* name : {"AcShowGutter", "AcShowLineNumbers", "AcShowFlatToolBar", "AcShowToolBar",
                           "AcAllowMultiEdit", "AcShowCompleteFilePathInCaption", "AcEditorTypeTabs",
                           "AcEditorTypeFlatButtons", "AcNoHighlighter", "AcCharsetUtf8",
                           "AcReadAsUtf8", "AcReadAsAnsi", "AcColorValueConvert", "AcSendToEnabled",
                           "AcReplaceNotepad", "AcIEEditor", "AcNormalMode", "AcColumnMode"})
    Action(name)->setCheckable(true);
  // This is only a start value; ViewActionsUpdate sets the check from MultiEdit_ on every pass.
  Action("AcShowGutter")->setChecked(true);
  // A check box says "on" more plainly than a framed picture; tool buttons keep theirs.
  for (const char* name : {"AcReplaceNotepad", "AcIEEditor"}) Action(name)->setIconVisibleInMenu(false);
  // Hidden from menus, these two actions still sit in Actions_ and are still connected by
  // ConnectActions.
  Action("AcViewExtendedEditor")->setVisible(false);
  Action("AcViewStandardEditor")->setVisible(false);
  // Connecting needs the whole catalogue in Actions_, because ConnectActions loops over it once.
  ConnectActions();
}

void TFrmMain::ConnectActions() {
  // This local map runs from action name to command. Each entry is copied into its action's slot
  // below, so the map may die with this function. Toggle handlers flip the workspace's own value
  // rather than the action's check, and the pass after the command writes the check back. A
  // handler that finds no active tab does nothing. Even the empty AcSetTool handler keeps that
  // action enabled, so F10 is consumed.
  std::map<std::string, std::function<void()>> handlers = {
      {"AcNew", [this] { AcNewExecute(); }},
      {"AcOpen", [this] { AcOpenExecute(); }},
      {"AcReload", [this] { AcReloadExecute(); }},
      {"AcClose", [this] { AcCloseExecute(); }},
      {"AcCloseAll", [this] { AcCloseAllExecute(); }},
      {"AcSave", [this] { AcSaveExecute(); }},
      {"AcSaveTo", [this] { AcSaveToExecute(); }},
      {"AcSaveAll", [this] { AcSaveAllExecute(); }},
      {"AcRename", [this] { AcRenameExecute(); }},
      {"AcDelete", [this] { AcDeleteExecute(); }},
      {"AcExit", [this] { AcExitExecute(); }},
      {"AcUndo", [this] { if (TVMultiEditTab* tab = ActiveTab()) tab->Undo(); }},
      {"AcRedo", [this] { if (TVMultiEditTab* tab = ActiveTab()) tab->Redo(); }},
      {"AcCut", [this] { if (TVMultiEditTab* tab = ActiveTab()) tab->Cut(); }},
      {"AcCopy", [this] { if (TVMultiEditTab* tab = ActiveTab()) tab->Copy(); }},
      {"AcPaste", [this] { if (TVMultiEditTab* tab = ActiveTab()) tab->Paste(); }},
      {"AcSelectAll", [this] { if (TCodeMemo* editor = ActiveEditor()) editor->SelectAll(); }},
      {"AcFont", [this] { AcFontExecute(); }},
      {"AcPrint", [this] { AcPrintExecute(); }},
      {"AcPrintAll", [this] { AcPrintAllExecute(); }},
      {"AcPrinterSetup", [this] { AcPrinterSetupExecute(); }},
      {"AcFind", [this] { AcFindExecute(); }},
      {"AcFindNext", [this] { AcFindNextExecute(); }},
      {"AcReplace", [this] { AcReplaceExecute(); }},
      {"AcReplaceNext", [this] { AcReplaceNextExecute(); }},
      {"AcTextEncrypt", [this] { AcTextEncryptExecute(); }},
      {"AcTextDecrypt", [this] { AcTextDecryptExecute(); }},
      {"AcShowGutter", [this] { MultiEdit_->SetShowGutter(!MultiEdit_->ShowGutter()); }},
      {"AcShowLineNumbers",
       [this] { MultiEdit_->SetShowLineNumbers(!MultiEdit_->ShowLineNumbers()); }},
      {"AcShowFlatToolBar", [this] { SetToolBarFlat(!ToolBarFlat()); }},
      {"AcShowToolBar", [this] { ToolBar_->setVisible(ToolBar_->isHidden()); }},
      {"AcAllowMultiEdit",
       [this] {
         // Leaving multi-document mode closes tabs: another one may be active.
         MultiEdit_->SetAllowMultiEdit(!MultiEdit_->AllowMultiEdit());
         // UpdateMainCaption and MemoStatusChange read whatever tab is active after the switch, so
         // they must follow it.
         UpdateMainCaption();
         MemoStatusChange();
       }},
      {"AcShowCompleteFilePathInCaption",
       [this] {
         // The flag is read by UpdateMainCaption, so the caption must be redrawn after the flip.
         ShowCompleteFilePathInCaption = !ShowCompleteFilePathInCaption;
         UpdateMainCaption();
       }},
      {"AcEditorTypeTabs", [this] { MultiEdit_->SetEditStyle(TTabStyle::tsTabs); }},
      {"AcEditorTypeFlatButtons", [this] { MultiEdit_->SetEditStyle(TTabStyle::tsFlatButtons); }},
      {"AcViewExtendedEditor", [this] { if (TVMultiEditTab* tab = ActiveTab()) tab->SetNotebookIndex(0); }},
      {"AcViewStandardEditor", [this] { if (TVMultiEditTab* tab = ActiveTab()) tab->SetNotebookIndex(1); }},
      // Configuring a tool by key was dropped; the key stays taken.
      {"AcSetTool", [] {}},
      {"AcNoHighlighter", [this] { SetHighlighterByAction(Action("AcNoHighlighter")); }},
      {"AcCharsetUtf8", [this] { ReadAsEncoding(TTextEncoding::Utf8()); }},
      {"AcReadAsUtf8", [this] { ReadAsEncoding(TTextEncoding::Utf8()); }},
      {"AcReadAsAnsi", [this] { ReadAsEncoding(TTextEncoding::CodePage()); }},
      {"AcConvertToUtf8", [this] { ConvertToEncoding(TTextEncoding::Utf8()); }},
      {"AcConvertToAnsi", [this] { ConvertToEncoding(TTextEncoding::CodePage()); }},
  };
  // std::map::merge moves only keys not already present. Entries written above therefore win over
  // the merged groups, and each group wins over those merged after it; losing entries stay behind
  // in the temporary maps and are dropped.
  handlers.merge(ExternalToolHandlers());
  handlers.merge(FavouriteHandlers());
  handlers.merge(ExtrasHandlers());
  handlers.merge(DesktopHandlers());
  handlers.merge(SettingsDialogHandlers());
  handlers.merge(PrintPreviewHandlers());
  handlers.merge(TextCommandHandlers());
  handlers.merge(CharsetHandlers());
  // Each catalogue action is matched by object name. Handler names that have no action are simply
  // never used.
  for (QAction* action : Actions_) {
    auto handler = handlers.find(action->objectName().toStdString());
    if (handler == handlers.end()) {
      // Its command is not part of the program yet: shown, but never enabled.
      action->setEnabled(false);
      // This flag lets the enable helper in ActionsUpdate keep the action disabled on every pass.
      // Direct setEnabled calls elsewhere do not check it.
      action->setProperty("Unavailable", true);
      continue;
    }
    // The std::function is copied into the slot by value, so it outlives the local map. The action
    // pointer is captured so it can be tested after the command runs.
    connect(action, &QAction::triggered, this, [this, action, run = handler->second] {
      RunCommand(run);
      // Also after a failed command: triggering has toggled the check.
      if (ShowsDesktopState(action)) DesktopUpdate();
      // This is an immediate pass rather than a request, so states are current as soon as the slot
      // returns.
      UpdateActions();
      // Keyboard focus goes back to the editor, which a menu or tool button may have taken.
      FocusActiveEditor();
    });
  }
}

QAction* TFrmMain::Action(const std::string& name) const {
  auto it = ActionsByName_.find(name);
  // Returns nullptr for an unknown name. Most callers in this file dereference the result
  // directly, so the names they pass must be in kActions.
  return it == ActionsByName_.end() ? nullptr : it->second;
}

int TFrmMain::ActionIndex(const QAction* action) const {
  // This is a linear scan that returns -1 for any pointer not in Actions_; otherwise the result
  // equals the action's position in kActions.
  for (std::size_t i = 0; i < Actions_.size(); ++i)
    if (Actions_[i] == action) return int(i);
  return -1;
}

// --- short-cuts ---

void TFrmMain::BuildShortCutMap() {
  // The map is rebuilt from scratch, so each call applies the same ownership rules to the menu as
  // it stands then.
  ShortCuts_.clear();
  // Depth first through the main menu, hidden items included: the first
  // item with a key owns it.
  std::function<void(const QList<QAction*>&)> walk = [&](const QList<QAction*>& items) {
    for (QAction* item : items) {
      // A submenu's own action carries no command key; only the items inside it are walked.
      if (QMenu* sub = item->menu()) {
        walk(sub->actions());
        continue;
      }
      // A menu entry may point to its catalogue action through "Source". The key is then
      // registered for that action, so pressing it runs the catalogue handler.
      QAction* source = item->property("Source").value<QAction*>();
      if (!source) source = item;
      const TShortCut code = TShortCut(source->property("ShortCut").toInt());
      // emplace keeps an existing entry for a key, which is what makes the first item in menu
      // order the key's owner.
      if (code != scNone) ShortCuts_.emplace(code, source);
    }
  };
  walk(MainMenu()->actions());
  // Actions not reachable in the menu still get keys, in catalogue order, unless a menu item took
  // the key first. For example, AcPrintPreview and AcShowCompleteFilePathInCaption both list
  // Ctrl+Shift+P; with neither in the menu, AcPrintPreview comes first in kActions and owns the
  // key.
  for (QAction* action : Actions_) {
    const TShortCut code = TShortCut(action->property("ShortCut").toInt());
    if (code != scNone) ShortCuts_.emplace(code, action);
  }
  // An item whose key belongs to an earlier one shows none: the menu would
  // promise a key that runs something else.
  for (QAction* action : Actions_) {
    const TShortCut code = TShortCut(action->property("ShortCut").toInt());
    // Only the shown QKeySequence is cleared. The "ShortCut" property stays, so the next rebuild
    // still sees the key.
    if (code != scNone && ActionForShortCut(code) != action) action->setShortcut(QKeySequence());
  }
  // Second keys, after every key of the catalogue: they never take one.
  for (QAction* action : Actions_) {
    // The "ExtraShortCut" property is set outside this file. Adding these keys last means emplace
    // can never let one displace a catalogue key.
    const TShortCut extra = TShortCut(action->property("ExtraShortCut").toInt());
    if (extra != scNone) ShortCuts_.emplace(extra, action);
  }
}

QAction* TFrmMain::ActionForShortCut(TShortCut shortCut) const {
  auto it = ShortCuts_.find(shortCut);
  // Returns nullptr when no action owns the key.
  return it == ShortCuts_.end() ? nullptr : it->second;
}

TShortCut TFrmMain::ShortCutOf(const QKeyEvent& event) {
  const TVirtualKey key = VirtualKeyOf(event);
  // VirtualKeyOf returns 0 for a key it cannot map. A lone modifier press also returns scNone, so
  // pressing Ctrl by itself never matches an entry.
  if (key == 0 || IsModifierKey(key)) return scNone;
  return MakeShortCut(key, KeyShiftState(event.key(), event.modifiers()));
}

bool TFrmMain::ExecuteShortCut(TShortCut shortCut) {
  QAction* action = ActionForShortCut(shortCut);
  // Returning false for an unknown key tells the caller that the key was not used.
  if (!action) return false;
  // Any pending update pass runs first, so isEnabled below reflects the current editor state
  // rather than the last pass.
  ActionUpdates_->Flush();
  if (!action->isEnabled()) return false;
  // trigger() emits triggered, which reaches the slot from ConnectActions; that slot runs the
  // command and then a new pass.
  action->trigger();
  return true;
}

// --- update handlers ---

void TFrmMain::WatchActionDependencies() {
  // Every menu shows the current state of its actions; the desktop's states
  // are read only when their menu opens.
  for (QMenu* menu : findChildren<QMenu*>()) {
    // Each menu refreshes its actions just before it opens. findChildren sees only menus that
    // already exist, so this must run after the menus are built.
    connect(menu, &QMenu::aboutToShow, this, &TFrmMain::UpdateActions);
    // A question held back while the menu was open may come now.
    connect(menu, &QMenu::aboutToHide, this, &TFrmMain::RequestActionUpdate);
  }
  // Only the Extras menu also reads the desktop's states; the ShowsDesktopState actions are
  // refreshed when it opens.
  if (auto* extras = findChild<QMenu*>(QStringLiteral("MenuExtras")))
    connect(extras, &QMenu::aboutToShow, this, &TFrmMain::DesktopUpdate);
  // The rest follows what changes them: the editor's status (caret,
  // selection, modified flag, undo, read-only), the active tab, the
  // clipboard; commands run a pass of their own.
  connect(MultiEdit_, &QTabWidget::currentChanged, this, &TFrmMain::RequestActionUpdate);
  // A clipboard change can enable or disable Paste.
  SetClipboardChangeListener([this] { RequestActionUpdate(); });
}

// This asks ActionUpdates_ for a pass right away, whereas RequestActionUpdate only asks for one
// later.
void TFrmMain::UpdateActions() { ActionUpdates_->RunNow(); }

void TFrmMain::RequestActionUpdate() { ActionUpdates_->Request(); }

long long TFrmMain::ActionUpdatePasses() const { return ActionUpdates_->PassCount(); }

void TFrmMain::RunUpdatePass() {
  // A pass started from inside another returns at once. Setting checks and enabled states emits Qt
  // signals, and their handlers may ask for a new pass.
  if (Updating_) return;
  Updating_ = true;
  if (PrintPreviewShown()) {
    // Everything else is set aside while the preview shows: the handlers of
    // the rest would only enable what the preview disables again.
    PrintUpdate();
    PrintPreviewUpdate();
    // Every return path must clear the flag, or all later passes would be skipped.
    Updating_ = false;
    return;
  }
  ActionsUpdate();
  PrintUpdate();
  FileExistsUpdate();
  ViewActionsUpdate();
  ExternalToolsUpdate();
  ExportMenuUpdate();
  ExtrasUpdate();
  TextCommandsUpdate();
  AcCharsetAnsiUpdate();
  LineBreaksUpdate();
  // Last: it sets aside what the others enabled while the preview shows.
  PrintPreviewUpdate();
  // Highlighter actions are found by category rather than by name, so any number of them is
  // handled.
  for (QAction* action : Actions_)
    if (action->property("Category").toString() == QLatin1String("Highlighter"))
      UpdateHighlighterAction(action);
  // The flag is cleared before the prompt is scheduled, so a pass that the prompt causes is not
  // skipped.
  Updating_ = false;
  // A tab that became active may have a question about its file waiting.
  DiskChangePrompt_->Schedule();
}

bool TFrmMain::ToolBarShowsDesktopStates() const {
  // A hidden tool bar shows no buttons, so this returns false without looking at them.
  if (ToolBar_->isHidden()) return false;
  // ToolBarButtons holds catalogue positions. Negative entries such as -1, and positions past the
  // end of Actions_, are skipped.
  for (int entry : ToolBarButtons)
    if (entry >= 0 && std::size_t(entry) < Actions_.size() && ShowsDesktopState(Actions_[std::size_t(entry)]))
      return true;
  return false;
}

void TFrmMain::ActionsUpdate() {
  // This is null when no document is open, and every editor-dependent action then gets false.
  TCodeMemo* editor = ActiveEditor();
  // Every state is set once, to its final value: a state set twice in a
  // pass would show the change to every menu and button each time.
  auto enable = [this](const char* name, bool enabled) {
    QAction* action = Action(name);
    // The helper skips Unavailable actions, so an action without a handler stays disabled whatever
    // the pass computes.
    if (!action->property("Unavailable").toBool()) action->setEnabled(enabled);
  };
  // Without a document these have nothing to work on (a start with "p" alone).
  for (const char* name : {"AcReload", "AcClose", "AcSave", "AcSaveTo", "AcSelectAll", "AcFind",
                           "AcFindNext", "AcReplace"})
    enable(name, editor != nullptr);
  // Cut and Copy follow the selection, so a document with nothing selected disables both.
  const bool selection = editor && editor->HasSelection();
  enable("AcCut", selection);
  enable("AcCopy", selection);
  enable("AcUndo", editor && editor->UndoAvailable());
  enable("AcRedo", editor && editor->RedoAvailable());
  enable("AcPaste", editor && editor->PasteAvailable());
  // Replace-next is enabled only while the find dialog's options carry the soReplace bit.
  enable("AcReplaceNext", editor && (FindDialog.FindOptions & soReplace));
  // Without an editor, the encoding actions keep whatever states the last pass gave them.
  if (!editor) return;
  const TTextEncoding& encoding = editor->Lines().Encoding();
  // A read-only document offers neither conversion.
  const bool utf8 = encoding.IsUtf8(), utf16 = encoding.IsUtf16(), writable = !editor->ReadOnly();
  Action("AcCharsetUtf8")->setChecked(utf8);
  // A UTF-16 document holds its text, not the file's bytes: nothing to read anew.
  Action("AcReadAsUtf8")->setChecked(utf8 && !utf16);
  // !utf8 checks AcReadAsAnsi for every encoding other than UTF-8, not only Windows-1252.
  Action("AcReadAsAnsi")->setChecked(!utf8);
  Action("AcReadAsUtf8")->setEnabled(!utf16);
  Action("AcReadAsAnsi")->setEnabled(!utf16);
  // (!utf8 || utf16) also offers UTF-8 for a UTF-16 document, whatever IsUtf8 reports for it. For
  // example, a writable Windows-1252 document has utf8 false, so this action is enabled and
  // AcConvertToAnsi is not; a writable UTF-8 document gets the reverse.
  Action("AcConvertToUtf8")->setEnabled((!utf8 || utf16) && writable);
  Action("AcConvertToAnsi")->setEnabled(utf8 && writable);
}

void TFrmMain::FileExistsUpdate() {
  TVMultiEditTab* tab = ActiveTab();
  // An unsaved document has an empty name and disables both actions. A file removed outside the
  // program disables them too, because FileExists asks the disk on every pass.
  const bool exists = tab && !tab->FileName().empty() && FileExists(tab->FileName());
  Action("AcRename")->setEnabled(exists);
  Action("AcDelete")->setEnabled(exists);
}

void TFrmMain::ViewActionsUpdate() {
  // The checks mirror the workspace's state on every pass, overriding the toggle that triggering a
  // checkable action made.
  Action("AcShowGutter")->setChecked(MultiEdit_->ShowGutter());
  Action("AcShowLineNumbers")->setChecked(MultiEdit_->ShowLineNumbers());
  Action("AcShowFlatToolBar")->setChecked(ToolBarFlat());
  Action("AcShowToolBar")->setChecked(!ToolBar_->isHidden());
  Action("AcAllowMultiEdit")->setChecked(MultiEdit_->AllowMultiEdit());
  Action("AcShowCompleteFilePathInCaption")->setChecked(ShowCompleteFilePathInCaption);
  // The two style actions are not in a QActionGroup; they stay exclusive only because both are set
  // from one value here.
  Action("AcEditorTypeTabs")->setChecked(MultiEdit_->EditStyle() == TTabStyle::tsTabs);
  Action("AcEditorTypeFlatButtons")->setChecked(MultiEdit_->EditStyle() == TTabStyle::tsFlatButtons);
}

}  // namespace velmora
