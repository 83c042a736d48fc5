// The main menu, the context and drop-down menus and the tool bars; every
// item points to an action of the catalogue.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QToolBar>
#include <QToolButton>
#include <map>

#include "app/MainF.h"
#include "app/MenuFocusReturn.h"
#include "app/MenuProxy.h"
#include "editor/CodeEditor.h"
#include "workspace/VMultiEdit.h"

namespace velmora {

namespace {

// Creates a sub-menu under parent; the object name lets findChild locate it later, as
// CreateLineBreakCommands does with "MenuEdit".
QMenu* AddSubMenu(QMenu* parent, const char* title, const char* name) {
  QMenu* menu = parent->addMenu(QString::fromUtf8(title));
  menu->setObjectName(QString::fromLatin1(name));
  return menu;
}

// Attaches a drop-down menu to the tool button of an action.
void AttachDropDown(QToolBar* bar, QAction* action, QMenu* menu) {
  // Does nothing if the bar shows the action with some widget other than a tool button, or not at
  // all.
  if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action))) {
    button->setMenu(menu);
    // MenuButtonPopup keeps the main part of the button running the action and opens the menu only
    // from its arrow.
    button->setPopupMode(QToolButton::MenuButtonPopup);
  }
}

}  // namespace

QMenuBar* TFrmMain::MainMenu() const { return menuBar(); }

void TFrmMain::CreatePopupMenus() {
  // Menus get this window as their parent, so they live as long as the window does.
  auto make = [this](const char* name) {
    auto* menu = new QMenu(this);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
  };
  auto add = [this](QMenu* menu, std::initializer_list<const char*> names) {
    for (const char* name : names) {
      // Any name that starts with '-' becomes a separator; every other name must be in the
      // catalogue, because Action(name) is used as it stands.
      if (*name == '-')
        menu->addSeparator();
      else
        menu->addAction(Action(name));
    }
  };
  PopupEditor = make("PopupEditor");
  add(PopupEditor, {"AcPaste", "AcCopy", "AcCut", "-", "AcFavAddCurrent", "-", "AcFont"});
  PopUpTab = make("PopUpTab");
  add(PopUpTab, {"AcClose", "AcFavAddCurrent"});
  // Gets no items here; it is only created.
  PopUpMRU = make("PopUpMRU");
  PopupInsert = make("PopupInsert");
  add(PopupInsert, {"AcPaste", "AcInsertDateTime", "-", "AcInsertField1", "AcInsertField2",
                    "AcInsertField3", "AcInsertField4", "AcInsertField5", "AcInsertField6",
                    "AcInsertField7", "AcInsertField8", "AcInsertField9", "AcInsertField0"});
  PopUpTools = make("PopUpTools");
  add(PopUpTools, {"AcOpenWithStdTool", "AcOpenWithShellTool", "-", "AcOpenWithTool1",
                   "AcOpenWithTool2", "AcOpenWithTool3", "AcOpenWithTool4", "AcOpenWithTool5",
                   "AcOpenWithTool6", "AcOpenWithTool7", "AcOpenWithTool8", "AcOpenWithTool9",
                   "AcOpenWithTool10", "AcOpenWithTool11", "AcOpenWithTool12"});
  PopUpPrintPreviewZoom = make("PopUpPrintPreviewZoom");
  add(PopUpPrintPreviewZoom,
      {"AcZoomPage", "AcZoomFitPage", "-", "AcZoom10", "AcZoom25", "AcZoom50", "AcZoom75", "AcZoom100"});
}

void TFrmMain::CreateMenus() {
  QMenuBar* bar = MainMenu();
  bar->setObjectName(QStringLiteral("MainMenu"));
  // After a menu closes by Escape or a click outside, keys go to the editor.
  new TMenuFocusReturn(bar, [this] { FocusActiveEditor(); });
  auto top = [bar](const char* title, const char* name) {
    QMenu* menu = bar->addMenu(QString::fromUtf8(title));
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
  };
  auto add = [this](QMenu* menu, std::initializer_list<const char*> names) {
    for (const char* name : names) {
      if (*name == '-')
        menu->addSeparator();
      else
        menu->addAction(Action(name));
    }
  };

  FileMenu = top("&Datei", "MenuFile");
  // The trailing "-" and the leading "-" of the next add surround whatever CreateExportMenu adds,
  // so the export items, if any, sit in their own group.
  add(FileMenu, {"AcNew", "AcOpen", "AcReload", "AcClose", "AcCloseAll", "-", "AcSave", "AcSaveTo",
                 "AcSaveAll", "AcRename", "AcDelete", "-"});
  CreateExportMenu();
  add(FileMenu, {"-", "AcPrintPreview", "AcPrinterSetup", "AcPrint", "AcPrintAll"});
  // Recently used files are listed before this separator.
  RecentFilesSeparator = FileMenu->addSeparator();
  add(FileMenu, {"AcExit"});

  QMenu* edit = top("&Bearbeiten", "MenuEdit");
  add(edit, {"AcUndo", "AcRedo", "-", "AcCut", "AcCopy"});
  QMenu* insert = AddSubMenu(edit, "&Einfügen", "MenuInsert");
  // The paste action appears here under a caption of its own, "Aus Zwischenablage", while the
  // action itself keeps its usual text elsewhere.
  AddProxy(insert, Action("AcPaste"), QStringLiteral("&Aus Zwischenablage"));
  add(insert, {"AcInsertDateTime", "-", "AcInsertField1", "AcInsertField2", "AcInsertField3",
               "AcInsertField4", "AcInsertField5", "AcInsertField6", "AcInsertField7",
               "AcInsertField8", "AcInsertField9", "AcInsertField0"});
  add(edit, {"-", "AcFind", "AcFindNext", "AcReplace", "AcReplaceNext", "AcGoto", "-"});
  QMenu* convert = AddSubMenu(edit, "Umwandeln / Konvertieren", "MenuConvert");
  add(convert, {"AcUpperCase", "AcLowerCase", "AcNormalize", "-", "AcConvertAnsiToAscii",
                "AcConvertAsciiToAnsii"});
  convert->addSeparator();
  AddProxy(convert, Action("AcTextEncrypt"), Action("AcTextEncrypt")->text());
  // Its key belongs to the date dialog, which comes first in the menus.
  AddProxy(convert, Action("AcTextDecrypt"), Action("AcTextDecrypt")->text())->setShortcut(QKeySequence());
  add(convert, {"-", "AcMIMEEncode", "AcMIMEDecode"});
  add(edit, {"-", "AcSelectionToRight", "AcSelectionToLeft", "AcSelectAll", "-"});
  QMenu* charset = AddSubMenu(edit, "Zeichensatz", "MenuCharset");
  add(charset, {"AcCharsetAnsi", "AcCharsetFontDefault", "AcCharsetSymbol", "AcCharsetOEM", "-",
                "AcCharsetArabic", "AcCharsetChina", "AcCharsetChina2", "AcCharsetDiakrit",
                "AcCharsetGreek", "AcCharsetHebrew", "AcCharsetJapan", "AcCharsetKorea",
                "AcCharsetKorea2", "AcCharsetMac", "AcCharsetRussky", "AcCharsetThai",
                "AcCharsetTurkey", "AcCharsetVietnam", "-", "AcCharsetUtf8"});
  // Kept in a member because CreateLineBreakCommands looks it up to place the line-break menu
  // right after it.
  EncodingMenu = AddSubMenu(edit, "Kodierung", "MenuEncoding");
  add(EncodingMenu, {"AcReadAsUtf8", "AcReadAsAnsi", "-", "AcConvertToUtf8", "AcConvertToAnsi"});
  // UTF-16 items stand outside the action catalogue: stored tool-bar layouts
  // name actions by their position in it.
  for (const bool bigEndian : {false, true}) {
    const QString name = bigEndian ? QStringLiteral("UTF-16 BE") : QStringLiteral("UTF-16 LE");
    // The QAction is parented to EncodingMenu, so findChild on that menu finds it again when the
    // menu opens.
    auto* item = new QAction(QStringLiteral("In ") + name + QStringLiteral(" umwandeln"), EncodingMenu);
    item->setObjectName(bigEndian ? QStringLiteral("ItemConvertToUtf16BE") : QStringLiteral("ItemConvertToUtf16LE"));
    item->setStatusTip(QStringLiteral("Speichert den Text künftig als ") + name + QStringLiteral(" mit Byte-Order-Mark"));
    // bigEndian is copied into the lambda: the first pass builds the LE item, the second the BE
    // item.
    connect(item, &QAction::triggered, this, [this, bigEndian] { ConvertToEncoding(TTextEncoding::Utf16(bigEndian)); });
    EncodingMenu->addAction(item);
  }
  connect(EncodingMenu, &QMenu::aboutToShow, this, [this] {
    const TCodeMemo* editor = ActiveEditor();
    for (const bool bigEndian : {false, true}) {
      QAction* item = EncodingMenu->findChild<QAction*>(bigEndian ? QStringLiteral("ItemConvertToUtf16BE")
                                                                  : QStringLiteral("ItemConvertToUtf16LE"));
      const TTextEncoding* encoding = editor ? &editor->Lines().Encoding() : nullptr;
      // An item is disabled when there is no editor, when the editor is read-only, or when the
      // text is already in that same UTF-16 variant; for example, a UTF-16 LE text leaves only "In
      // UTF-16 BE umwandeln" enabled.
      item->setEnabled(encoding && !editor->ReadOnly() &&
                       !(encoding->IsUtf16() && encoding->BigEndian() == bigEndian));
    }
  });
  QMenu* selection = AddSubMenu(edit, "Selektionsmodus", "MenuSelectionMode");
  add(selection, {"AcNormalMode", "AcColumnMode"});
  add(edit, {"AcFont", "-", "AcBreakLinesBefore"});

  QMenu* view = top("&Ansicht", "MenuView");
  add(view, {"AcShowGutter", "AcShowFlatToolBar", "AcShowToolBar", "AcAllowMultiEdit",
             "AcShowCompleteFilePathInCaption", "-", "AcShowTextStats", "AcColorValueConvert", "-",
             "AcSettings"});

  QMenu* extras = top("&Extras", "MenuExtras");
  add(extras, {"AcNewsletterSubscribe", "AcNewsletterUnsubscribe", "AcSubscribeMailinglist",
               "AcUnsubscribeMailinglist", "AcUnsubscribeDomeusML", "-", "AcSendFeedback",
               "AcVisitMailinglistHomepage", "AcHomepage", "-", "AcSendToEnabled",
               "AcReplaceNotepad", "AcIEEditor", "-"});
  QMenu* tools = AddSubMenu(extras, "Externe Tools", "MenuTools");
  add(tools, {"AcOpenWithStdTool", "AcOpenWithShellTool", "-", "AcOpenWithTool1", "AcOpenWithTool2",
              "AcOpenWithTool3", "AcOpenWithTool4", "AcOpenWithTool5", "AcOpenWithTool6",
              "AcOpenWithTool7", "AcOpenWithTool8", "AcOpenWithTool9", "AcOpenWithTool10",
              "AcOpenWithTool11", "AcOpenWithTool12", "-", "AcToolsManage"});
  extras->addSeparator();
  // This entry is a plain QAction created here, not an action from the catalogue.
  QAction* register_ = extras->addAction(QStringLiteral("Erweiterungen registrieren.."));
  register_->setObjectName(QStringLiteral("MenuRegisterExtensions"));
  // It runs like the catalogue commands: the handler goes through RunCommand, then the action
  // states are refreshed and the focus returns to the editor.
  connect(register_, &QAction::triggered, this, [this] {
    RunCommand([this] { Erweiterungenregistrieren1Click(); });
    UpdateActions();
    FocusActiveEditor();
  });

  QMenu* favourites = top("&Favoriten", "MenuFavourites");
  add(favourites, {"AcFavAddCurrent", "AcFavManage"});

  QMenu* help = top("&Hilfe", "MenuHelp");
  add(help, {"AcInfo"});

  // Hidden, present so that its keys work.
  QMenu* autoMenu = top("Auto", "MenuAuto");
  add(autoMenu, {"AcSetField1", "AcSetField2", "AcSetField3", "AcSetField4", "AcSetField5",
                 "AcSetField6", "AcSetField7", "AcSetField8", "AcSetField9", "AcSetField0"});
  // Only the menu's own entry in the bar is hidden; its actions stay in the bar's menu.
  autoMenu->menuAction()->setVisible(false);
}

void TFrmMain::CreateToolBar() {
  const std::initializer_list<const char*> layout = {
      "AcNew", "AcOpen", "AcSave", "-", "AcPrintPreview", "AcPrint", "-", "AcUndo", "AcRedo", "-",
      "AcCut", "AcCopy", "AcPaste", "-", "AcFind", "AcFindNext", "-", "AcReplace", "-",
      "AcSelectionToRight", "AcSelectionToLeft", "-", "AcNormalMode", "AcColumnMode", "-",
      "AcOpenWithStdTool", "-", "AcShowGutter", "AcShowLineNumbers", "-"};
  DefaultToolBarLayout.clear();
  // A layout stores catalogue indexes; a separator is stored as -2, and BuildToolbar treats any
  // negative entry as a separator.
  for (const char* name : layout) DefaultToolBarLayout.push_back(*name == '-' ? -2 : ActionIndex(Action(name)));
  // The working layout starts as a copy of the default, so the default can still be restored after
  // the user changes it.
  ToolBarButtons = DefaultToolBarLayout;
  BuildToolbar();

  // The second bar holds the print-preview controls and is filled directly, not from a stored
  // layout.
  for (const char* name : {"AcFirstPage", "AcPrevPage", "AcNextPage", "AcLastPage", "-", "AcZoom",
                           "-", "AcPageSetup", "AcPrint", "-"}) {
    if (*name == '-')
      ToolBar1_->addSeparator();
    else
      ToolBar1_->addAction(Action(name));
  }
  AttachDropDown(ToolBar1_, Action("AcZoom"), PopUpPrintPreviewZoom);
  // The proxy button triggers AcPrintPreview under the caption "Schließen".
  QAction* close = AddProxy(ToolBar1_, Action("AcPrintPreview"), QStringLiteral("Schließen"));
  close->setIcon(MenuImage(31));
  SetToolBarFlat(false);
}

// A button holder carries the action it shows in its "LayoutAction" property; separators and
// actions added directly to a bar have no such property and are returned as they are.
QAction* TFrmMain::ToolBarItemAction(QAction* item) const {
  if (!item) return nullptr;
  QAction* action = item->property("LayoutAction").value<QAction*>();
  return action ? action : item;
}

void TFrmMain::BuildToolbar() {
  // The holders of the old buttons and the separators belong to the bar;
  // the actions they showed belong to the window.
  const QList<QAction*> old = ToolBar_->actions();
  // clear() only removes the items from the bar, so the holders and separators it owned still have
  // to be deleted.
  ToolBar_->clear();
  for (QAction* item : old)
    if (item->parent() == ToolBar_) item->deleteLater();
  const bool flat = ToolBarFlat();
  // These three actions get a button with a drop-down arrow; a null menu pointer leaves the button
  // plain.
  const std::map<QAction*, QMenu*> dropDowns = {
      {Action("AcOpen"), PopUpMRU}, {Action("AcPaste"), PopupInsert}, {Action("AcOpenWithStdTool"), PopUpTools}};
  for (int entry : ToolBarButtons) {
    if (entry < 0) {
      // Each separator records its entry value, so RecordToolbarLayout writes back exactly the
      // value it was built from.
      ToolBar_->addSeparator()->setProperty("LayoutEntry", entry);
      continue;
    }
    // An index outside the catalogue is skipped, so a stored layout that names more actions than
    // exist simply loses those buttons.
    if (std::size_t(entry) >= Actions_.size()) continue;
    QAction* action = Actions_[std::size_t(entry)];
    // A button of its own for every entry: the same action may show twice.
    auto* button = new QToolButton(ToolBar_);
    button->setDefaultAction(action);
    button->setIconSize(ToolBar_->iconSize());
    button->setToolButtonStyle(ToolBar_->toolButtonStyle());
    // NoFocus keeps keyboard focus in the editor when a button is clicked.
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRaise(flat);
    if (auto menu = dropDowns.find(action); menu != dropDowns.end() && menu->second) {
      button->setMenu(menu->second);
      button->setPopupMode(QToolButton::MenuButtonPopup);
    }
    QAction* holder = ToolBar_->addWidget(button);
    // Both properties are read back by RecordToolbarLayout and ToolBarItemAction to turn the bar
    // into a layout again.
    holder->setProperty("LayoutEntry", entry);
    holder->setProperty("LayoutAction", QVariant::fromValue(action));
  }
  // The rebuild removed the old separators, so the watched separator has to be found again.
  WatchGutterSeparator();
}

// Reads the current bar back into ToolBarButtons, for example after the user has rearranged it.
void TFrmMain::RecordToolbarLayout() {
  ToolBarButtons.clear();
  for (QAction* item : ToolBar_->actions()) {
    if (item->isSeparator()) {
      const QVariant entry = item->property("LayoutEntry");
      // A separator without a recorded entry counts as -2.
      ToolBarButtons.push_back(entry.isValid() ? entry.toInt() : -2);
    } else if (const int index = ActionIndex(ToolBarItemAction(item)); index >= 0) {
      ToolBarButtons.push_back(index);
    }
  }
}

void TFrmMain::WatchGutterSeparator() {
  // The filter is taken off the old widget first, so it no longer reports to this window after the
  // bar changes.
  if (GutterSeparator_) GutterSeparator_->removeEventFilter(this);
  GutterSeparator_ = nullptr;
  const QList<QAction*> items = ToolBar_->actions();
  qsizetype gutter = -1;
  // Only the first occurrence of the gutter action counts, even though an action may appear more
  // than once in a layout.
  for (qsizetype i = 0; i < items.size() && gutter < 0; ++i)
    if (ToolBarItemAction(items[i]) == Action("AcShowGutter")) gutter = i;
  if (gutter < 0) return;
  // The one just before it, else the one just after it.
  QAction* separator = nullptr;
  if (gutter > 0 && items[gutter - 1]->isSeparator()) separator = items[gutter - 1];
  else if (gutter + 1 < items.size() && items[gutter + 1]->isSeparator()) separator = items[gutter + 1];
  if (!separator) return;
  // The separator's widget is what receives the tooltip and the events; without one, nothing is
  // watched.
  GutterSeparator_ = ToolBar_->widgetForAction(separator);
  if (!GutterSeparator_) return;
  GutterSeparator_->setToolTip(Action("AcShowGutter")->toolTip());
  GutterSeparator_->installEventFilter(this);
}

// The flag is a dynamic property of the bar; as long as it has never been set, this returns false.
bool TFrmMain::ToolBarFlat() const { return ToolBar_->property("Flat").toBool(); }

void TFrmMain::SetToolBarFlat(bool flat) {
  ToolBar_->setProperty("Flat", flat);
  // Existing buttons are updated here; buttons created later read ToolBarFlat in BuildToolbar.
  for (QToolButton* button : ToolBar_->findChildren<QToolButton*>()) button->setAutoRaise(flat);
}

}  // namespace velmora
