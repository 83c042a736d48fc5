// The main window: its creation in order, its lifetime events, the keys it
// sees before its controls, and files dropped onto it.
#include "app/MainF.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "app/ActionUpdateScheduler.h"
#include "app/CommandLine.h"
#include "app/DiskChangePrompt.h"
#include "app/InstanceManager.h"
#include "desktop/ShellIntegration.h"
#include "editor/CodeEditor.h"
#include "editor/qt/CodeEditorWidget.h"
#include "editor/qt/QtKeyMap.h"
#include "export/CodeExportHTML.h"
#include "export/CodeExportRTF.h"
#include "extras/VersionInfo.h"
#include "highlight/CodeHighlighter.h"
#include "platform/Clipboard.h"
#include "platform/Files.h"
#include "platform/Registry.h"
#include "print/CodePrint.h"
#include "print/qt/CodePrintPreview.h"
#include "recovery/RecoveryFolder.h"
#include "recovery/qt/DocumentJournals.h"
#include "settings/VMRUManager.h"
#include "settings/VRegistryPlacement.h"
#include "settings/qt/VMRUMenu.h"
#include "settings/qt/VStoreFormPos.h"
#include "workspace/VMultiEdit.h"

namespace velmora {

namespace {
const char* const kFileFilter = "Alle Dateien (*.*)|*.*|Textdateien (*.txt)|*.txt";

// width > 0: a panel of that width; otherwise one that takes the rest of the
// bar and is at least -width wide. Either grows with its text (SetPanelText).
QLabel* MakePanel(QStatusBar* bar, int width, Qt::Alignment alignment, const char* name) {
  auto* panel = new QLabel(bar);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setAlignment(alignment | Qt::AlignVCenter);
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setProperty("DesignedWidth", width);
  if (width > 0) panel->setFixedWidth(width);
  else panel->setMinimumWidth(-width);
  bar->addWidget(panel, width > 0 ? 0 : 1);
  return panel;
}
}  // namespace

TFrmMain::TFrmMain(TDialogService& dialogs, std::vector<std::string> arguments, QWidget* parent)
    : QMainWindow(parent), Dialogs_(dialogs), Arguments_(std::move(arguments)) {
  ActionUpdates_ = std::make_unique<TActionUpdateScheduler>([this] { RunUpdatePass(); });
  // The window as designed.
  CreateLayout();
  CreateActions();
  CreatePopupMenus();
  CreateMenus();
  CreateToolBar();
  RecordToolbarLayout();
  ConfigureMultiEdit();
  ConfigureDiskChanges();
  Journals_ = std::make_unique<TDocumentJournals>(*MultiEdit_, *this, Dialogs_, RecoveryFolder());
  ConfigureFindDialog();
  CreateHighlighters();
  CreateSettingsComponents();
  ConnectSettingsExtensions();

  // Hand-overs from later starts come here.
  InstanceManager().OnCommandLineReceived = [this] { CommandLineReceived(); };
  MultiEdit_->SetOnReplaceText([this](TCustomCodeEditor& sender, const std::string& search,
                                      const std::string& replace, int line, int column,
                                      TCodeReplaceAction& action) {
    MemoReplaceText(sender, search, replace, line, column, action);
  });
  MultiEdit_->SetOnStatusChange([this](TCustomCodeEditor&, TCodeStatusChanges) {
    MemoStatusChange();
    RequestActionUpdate();
  });
  MultiEdit_->SetAllowMultiEdit(true);
  MultiEdit_->SetEditStyle(TTabStyle::tsTabs);
  // The editors' own bookmark tiles serve as the window's bookmark images.
  MultiEdit_->SetBookmarkImages(nullptr);
  BuildVersionText();
  PlaceOnFirstStart();
  CreateHighlighterActions();
  CreateHighlighterMenu();
  CreateLineBreakCommands();
  AddDesktopKeys();
  BuildShortCutMap();
  // A later start during this start (say while an error about a command-line
  // file is shown) hands its files to this window, which opens them once it
  // is complete; the stored settings decide for the starts after that.
  InstanceManager().SingleInstance = true;
  // Files named on the command line open with several documents allowed and
  // before the stored settings apply.
  ProcessCommandLine(Arguments_);
  setAcceptDrops(true);
  Notebook_->setCurrentIndex(0);
  CreatePrintComponents();
  CreatePrintPreview();
  MemoStatusChange();
  ShowApplicationHint(std::string());
  AttachRecentFilesToOpenButton();
  LoadSettings();

  qApp->installEventFilter(this);
  WatchActionDependencies();
  UpdateActions();
  Created_ = true;
  RunDeferredCommands();
  if (CommandLinesPending())
    QMetaObject::invokeMethod(this, [this] { ProcessPendingCommandLines(); }, Qt::QueuedConnection);
  // Work a crash left behind is offered once the window and its files are there.
  QMetaObject::invokeMethod(this, [this] { Journals_->OfferRecovery(); }, Qt::QueuedConnection);
}

TFrmMain::~TFrmMain() {
  qApp->removeEventFilter(this);
  SetClipboardChangeListener(nullptr);
  InstanceManager().OnCommandLineReceived = nullptr;
  // The editors refer to the window's highlighters, the recent-file menus to
  // the menus: they go first.
  FileMRUMenu_.reset();
  PopupMRUMenu_.reset();
  Journals_.reset();  // a clean end: the journals go while their documents are still there
  delete Notebook_;
  Notebook_ = nullptr;
  MultiEdit_ = nullptr;
}

void TFrmMain::CreateLayout() {
  setObjectName(QStringLiteral("FrmMain"));
  Notebook_ = new QStackedWidget(this);
  Notebook_->setObjectName(QStringLiteral("Notebook"));
  setCentralWidget(Notebook_);

  auto* edit = new QWidget(Notebook_);
  edit->setObjectName(QStringLiteral("Edit"));
  auto* editLayout = new QVBoxLayout(edit);
  editLayout->setContentsMargins(0, 0, 0, 0);
  editLayout->setSpacing(0);
  ToolBar_ = new QToolBar(edit);
  ToolBar_->setObjectName(QStringLiteral("ToolBar"));
  ToolBar_->setIconSize(QSize(16, 16));
  MultiEdit_ = new TVMultiEdit(Dialogs_, edit);
  StatusBar_ = new QStatusBar(edit);
  StatusBar_->setObjectName(QStringLiteral("StatusBar"));
  Panels_[0] = MakePanel(StatusBar_, 100, Qt::AlignHCenter, "Panel0");
  Panels_[1] = MakePanel(StatusBar_, 75, Qt::AlignLeft, "Panel1");
  Panels_[2] = MakePanel(StatusBar_, 90, Qt::AlignLeft, "Panel2");
  Panels_[3] = MakePanel(StatusBar_, 65, Qt::AlignHCenter, "Panel3");
  Panels_[4] = MakePanel(StatusBar_, -50, Qt::AlignLeft, "Panel4");
  // The document's encoding; a double click offers the "Kodierung" menu.
  Panels_[5] = MakePanel(StatusBar_, 75, Qt::AlignHCenter, "Panel5");
  Panels_[5]->installEventFilter(this);
  // The document's line breaks; a double click offers "Zeilenumbrüche".
  Panels_[6] = MakePanel(StatusBar_, 60, Qt::AlignHCenter, "Panel6");
  Panels_[6]->installEventFilter(this);
  editLayout->addWidget(ToolBar_);
  editLayout->addWidget(MultiEdit_, 1);
  editLayout->addWidget(StatusBar_);
  Notebook_->addWidget(edit);

  // The print preview with its tool bar and status bar.
  auto* preview = new QWidget(Notebook_);
  preview->setObjectName(QStringLiteral("PrintPreview"));
  auto* previewLayout = new QVBoxLayout(preview);
  previewLayout->setContentsMargins(0, 0, 0, 0);
  previewLayout->setSpacing(0);
  ToolBar1_ = new QToolBar(preview);
  ToolBar1_->setObjectName(QStringLiteral("ToolBar1"));
  ToolBar1_->setIconSize(QSize(16, 16));
  PrintPreview_ = new TCodePrintPreview(preview);
  StatusBarPrintPreview_ = new QStatusBar(preview);
  StatusBarPrintPreview_->setObjectName(QStringLiteral("StatusBarPrintPreview"));
  PreviewPanels_[0] = MakePanel(StatusBarPrintPreview_, 100, Qt::AlignLeft, "Panel0");
  PreviewPanels_[1] = MakePanel(StatusBarPrintPreview_, -50, Qt::AlignLeft, "Panel1");
  previewLayout->addWidget(ToolBar1_);
  previewLayout->addWidget(PrintPreview_, 1);
  previewLayout->addWidget(StatusBarPrintPreview_);
  Notebook_->addWidget(preview);

  OpenDialog.Title = "Öffnen";
  OpenDialog.Filter = kFileFilter;
  OpenDialog.DefaultExt = "txt";
  OpenDialog.CreatePrompt = true;
  DLGSave.Title = "Speichern unter";
  DLGSave.Filter = kFileFilter;
  DLGSave.DefaultExt = "txt";
  DLGSave.OverwritePrompt = true;
}

void TFrmMain::ConfigureMultiEdit() {
  TVMultiEdit& edit = *MultiEdit_;
  edit.SetAllowMultiEdit(false);
  edit.SetEditorBkColor(clWindow);
  edit.EditorBreakLinesBefore = 80;
  edit.SetEditorDeleteOldLineBreaks(true);
  edit.SetEditorFont(TCanvasFont{"Courier New", 10, 0}, clWindowText);
  // The character set starts as ANSI in every session; it is not stored.
  SetEightBitPage(Windows1252());
  edit.SetEditorPopUp(PopupEditor);
  edit.SetEditorTabsToSpaces(true);
  edit.SetEditStyle(TTabStyle::tsTabs);
  edit.SetLineNumDigits(5);
  edit.SaveDialog = DLGSave;
  edit.SetShowGutter(false);
  edit.SetShowLineNumbers(false);
  edit.SetShowTabs(true);
  edit.SetOnCloseFile([this](TVMultiEditTab&, const std::string& name) { MultiEditCloseFile(name); });
  edit.OnPageChange = [this](TVMultiEdit&) { MultiEditPageChange(); };
  edit.OnLoadProgress = [this](int percent) { ShowLoadProgress(percent); };

  // The context menu of the tab strip works on the tab it was opened on.
  QTabBar* tabs = edit.tabBar();
  tabs->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(tabs, &QWidget::customContextMenuRequested, this, [this, tabs](const QPoint& pos) {
    const int index = tabs->tabAt(pos);
    if (index >= 0 && index != MultiEdit_->currentIndex()) {
      MultiEdit_->setCurrentIndex(index);
    }
    UpdateActions();
    PopUpTab->popup(tabs->mapToGlobal(pos));
  });
}

void TFrmMain::ConfigureDiskChanges() {
  DiskChangePrompt_ = std::make_unique<TDiskChangePrompt>(*MultiEdit_, Dialogs_, *this);
  DiskChangePrompt_->CanAsk = [this] {
    return !MultiEdit_->Loading() && !PrintBusy_ && !CipherRunning_ && !PrintPreviewShown();
  };
  DiskChangePrompt_->OnReloaded = [this](TVMultiEditTab&) {
    MemoStatusChange();
    RequestActionUpdate();
  };
  // The tab shows the change at once; the question follows the next pass.
  MultiEdit_->OnDiskChange = [this](TVMultiEditTab&) { RequestActionUpdate(); };
}

void TFrmMain::PlaceOnFirstStart() {
  // A stored placement, read with the settings, wins over this.
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) {
    resize(696, 480);
    return;
  }
  const QRect available = screen->availableGeometry();
  QRect frame(QPoint(), available.size() * 2 / 3);
  frame.moveCenter(available.center());
  setGeometry(frame);
}

void TFrmMain::BuildVersionText() {
  VersionText = velmora::BuildVersionText(TVVersionInfo::Program());
}

TVMultiEditTab* TFrmMain::ActiveTab() const { return MultiEdit_ ? MultiEdit_->ActiveTab() : nullptr; }

TCodeMemo* TFrmMain::ActiveEditor() const { return MultiEdit_ ? MultiEdit_->ActiveEditor() : nullptr; }

void TFrmMain::FocusActiveEditor() {
  TVMultiEditTab* tab = ActiveTab();
  if (!tab || Notebook_->currentIndex() != 0) return;
  QWidget& editor = tab->EditorWidget();
  if (!editor.hasFocus()) editor.setFocus(Qt::OtherFocusReason);
}

// --- documents ---

bool TFrmMain::OpenDocument(const std::string& fileName) {
  // Quotes around names come from typed commands; a file whose name really
  // holds one (allowed here) is opened as it is.
  std::string name = fileName;
  if (!FileExists(fileName) && !DirectoryExists(fileName)) {
    name.clear();
    for (char c : fileName)
      if (c != '"') name.push_back(c);
  }
  return OpenNamedDocument(name);
}

bool TFrmMain::OpenNamedDocument(const std::string& name) {
  TVMultiEditTab* tab = MultiEdit_->OpenFile(name);
  if (tab) tab->Editor().SetHighlighter(HighlighterForTab(*tab));
  UpdateMainCaption();
  MemoStatusChange();
  FocusActiveEditor();
  return tab && tab->FileName() == name;
}

void TFrmMain::OpenDroppedFiles(const std::vector<std::string>& names) {
  ClosePrintPreview();
  for (const std::string& name : names) OpenDocument(name);
}

std::string ExtractFileExt(const std::string& fileName) {
  const std::size_t dot = fileName.rfind('.');
  const std::size_t slash = fileName.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string();
  return fileName.substr(dot);
}

void TFrmMain::MultiEditPageChange() {
  UpdateMainCaption();
  FocusActiveEditor();
}

void TFrmMain::MultiEditCloseFile(const std::string& fileName) {
  if (!fileName.empty()) AddRecentFile(fileName);
  UpdateMainCaption();
}

// --- window events ---

void TFrmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  FocusActiveEditor();
}

void TFrmMain::closeEvent(QCloseEvent* event) {
  // A long load, a print job or an encryption lets the window repaint;
  // closing under it would free the text it is still working on. The user
  // asks again afterwards.
  if (MultiEdit_->Loading() || PrintBusy_ || CipherRunning_) {
    event->ignore();
    return;
  }
  // The first close request only leaves the print preview.
  if (PrintPreviewShown()) {
    ClosePrintPreview();
    event->ignore();
    return;
  }
  // The "close" command has closed the documents and must not write settings.
  if (EndingByCommand_) {
    event->accept();
    return;
  }
  bool closed = false;
  try {
    closed = MultiEdit_->CloseAll();
  } catch (const std::exception& e) {
    // A document that could not be saved keeps the window open.
    Dialogs_.MessageDlg(e.what(), TMsgDlgType::mtError, mbOK);
  }
  if (!closed) {
    UpdateMainCaption();
    MemoStatusChange();
    event->ignore();
    return;
  }
  try {
    SaveSettings();
  } catch (const std::exception& e) {
    // Settings that cannot be stored must not keep the user from leaving;
    // the message names the file and the reason where they are known.
    std::string text;
    for (const std::string& problem : TakeRegistryProblems()) text += (text.empty() ? "" : "\n") + problem;
    if (text.empty()) text = e.what();
    Dialogs_.MessageDlg(text + "\nDie Einstellungen dieser Sitzung werden nicht gespeichert.",
                        TMsgDlgType::mtError, mbOK);
  }
  event->accept();
  // The window is going: later starts must not hand it their files.
  InstanceManager().OnCommandLineReceived = nullptr;
}

bool TFrmMain::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    ShowApplicationHint(static_cast<QStatusTipEvent*>(event)->tip().toStdString());
    return true;
  }
  const bool result = QMainWindow::event(event);
  // Back from a dialog (or another program), focus may have been left on the
  // tab strip or on an editor that is gone.
  if (event->type() == QEvent::WindowActivate) {
    FocusActiveEditor();
    // Files on disks that report no changes (network folders) are looked
    // at when the user comes back, and the questions about changed ones
    // may be asked now.
    MultiEdit_->DiskWatch().CheckAll();
    if (ToolBarShowsDesktopStates()) DesktopUpdate();
    RequestActionUpdate();
  }
  return result;
}

bool TFrmMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == GutterSeparator_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    Action("AcShowGutter")->trigger();
    return true;
  }
  if (watched == Panels_[5] && event->type() == QEvent::MouseButtonDblClick && EncodingMenu) {
    EncodingMenu->popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    return true;
  }
  if (watched == Panels_[6] && event->type() == QEvent::MouseButtonDblClick && LineBreakMenu) {
    LineBreakMenu->popup(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    return true;
  }
  if (watched == DropTabBar_ && TabBarDropEvent(event)) return true;
  // Keys and clicks change what the commands can do, not always through a
  // status change of the editor (deleting at the caret empties the redo list).
  if ((event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonRelease) &&
      watched->isWidgetType() && static_cast<QWidget*>(watched)->window() == this)
    RequestActionUpdate();
  if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
    auto* widget = static_cast<QWidget*>(watched);
    // A key travels up to the parents when nobody takes it: look at it once,
    // where it first arrives.
    QWidget* focus = QApplication::focusWidget();
    // Keys that move through the menu bar (Escape leaves it) are its own.
    if (widget->window() == this && (!focus || widget == focus) && !qobject_cast<QMenuBar*>(widget))
      return KeyPreview(static_cast<QKeyEvent*>(event));
  }
  return QMainWindow::eventFilter(watched, event);
}

bool TFrmMain::KeyPreview(QKeyEvent* event) {
  const TShortCut shortCut = ShortCutOf(*event);
  if (shortCut != scNone && ExecuteShortCut(shortCut)) return true;
  if (ZoomKey(*event)) return true;
  if (VirtualKeyOf(*event) == VK_ESCAPE && CloseOnEsc) {
    close();
    return true;
  }
  return false;
}

void TFrmMain::dragEnterEvent(QDragEnterEvent* event) {
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) {
      event->acceptProposedAction();
      return;
    }
  }
}

void TFrmMain::dropEvent(QDropEvent* event) {
  std::vector<std::string> names;
  for (const QUrl& url : event->mimeData()->urls())
    if (url.isLocalFile()) names.push_back(url.toLocalFile().toStdString());
  if (names.empty()) return;
  event->acceptProposedAction();
  OpenDroppedFiles(names);
}

}  // namespace velmora
