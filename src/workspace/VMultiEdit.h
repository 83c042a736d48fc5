// The document area: a page control whose tabs each hold one file in one
// editor; opens, saves, reloads and closes documents with their prompts and
// gives every editor the same appearance settings.
#pragma once

#include <QMenu>
#include <QTabWidget>
#include <functional>
#include <memory>
#include <string>

#include "editor/CodeEditor.h"
#include "platform/DialogService.h"
#include "workspace/DocumentFileWatcher.h"
#include "workspace/VMultiEditTab.h"

namespace velmora {

enum class TTabStyle { tsTabs, tsButtons, tsFlatButtons };

class TVMultiEdit : public QTabWidget {
  Q_OBJECT

 public:
  explicit TVMultiEdit(TDialogService& dialogs, QWidget* parent = nullptr);
  ~TVMultiEdit() override;

  TDialogService& Dialogs() { return Dialogs_; }

  // --- documents ---
  TVMultiEditTab* OpenFile(const std::string& fileName);
  TVMultiEditTab* NewDocument();
  TVMultiEditTab* AddTab(const std::string& fileName);
  TVMultiEditTab* FindTabByFileName(const std::string& fileName) const;
  bool CloseActive();
  bool CloseTab(TVMultiEditTab* tab);
  bool CloseAll();
  void SaveAll();
  void ReloadActive();
  void BreakActiveLines();
  TCodeStringList* ActiveLines();
  void ApplyEditorSettings();

  int TabCount() const { return count(); }
  // A file is being loaded into a tab (the window may process events meanwhile).
  bool Loading() const { return Loading_ > 0; }
  TVMultiEditTab* Tab(int index) const;
  TVMultiEditTab* ActiveTab() const;
  void SetActiveTab(TVMultiEditTab* tab);
  TCodeMemo* ActiveEditor() const;

  // --- modes ---
  bool AllowMultiEdit() const { return AllowMultiEdit_; }
  void SetAllowMultiEdit(bool allow);
  bool ShowTabs() const { return ShowTabs_; }
  void SetShowTabs(bool show);
  TTabStyle EditStyle() const { return EditStyle_; }
  void SetEditStyle(TTabStyle style);
  TTabStyle Style() const { return Style_; }

  // --- editor-wide settings (setters apply them to every tab) ---
  TCodeImageList* BookmarkImages() const { return BookmarkImages_; }
  void SetBookmarkImages(TCodeImageList* images);
  TColor EditorBkColor() const { return EditorBkColor_; }
  void SetEditorBkColor(TColor color);
  TColor EditorCurrLineBK() const { return EditorCurrLineBK_; }
  void SetEditorCurrLineBK(TColor color);
  bool EditorDeleteOldLineBreaks() const { return EditorDeleteOldLineBreaks_; }
  void SetEditorDeleteOldLineBreaks(bool del);
  // The break the lines of new documents end in (files keep their own).
  // Setting it also changes the documents that are still new and empty.
  TLineBreakStyle EditorNewLineBreak() const { return EditorNewLineBreak_; }
  void SetEditorNewLineBreak(TLineBreakStyle style);
  const TCanvasFont& EditorFont() const { return EditorFont_; }
  TColor EditorFontColor() const { return EditorFontColor_; }
  void SetEditorFont(const TCanvasFont& font, TColor color);
  // Points added to the font's size on screen only: printing and the
  // settings keep the chosen size. The shown size stays within 6 to 72.
  int FontZoom() const { return FontZoom_; }
  void SetFontZoom(int points);
  TCanvasFont DisplayFont() const;
  QMenu* EditorPopUp() const { return EditorPopUp_; }
  void SetEditorPopUp(QMenu* menu);
  bool EditorShowCurrLineDiffColor() const { return EditorShowCurrLineDiffColor_; }
  void SetEditorShowCurrLineDiffColor(bool show) { EditorShowCurrLineDiffColor_ = show; }
  bool EditorSmartTabs() const { return EditorSmartTabs_; }
  void SetEditorSmartTabs(bool smart);
  bool EditorTabsToSpaces() const { return EditorTabsToSpaces_; }
  void SetEditorTabsToSpaces(bool spaces);
  int EditorTabWidth() const { return EditorTabWidth_; }
  void SetEditorTabWidth(int width);
  int LineNumDigits() const { return LineNumDigits_; }
  void SetLineNumDigits(int digits);
  bool ShowGutter() const { return ShowGutter_; }
  void SetShowGutter(bool show);
  bool ShowLineNumbers() const { return ShowLineNumbers_; }
  void SetShowLineNumbers(bool show);
  int EditorBreakLinesBefore = 80;
  // Asked when an untitled document is saved.
  TFileDialogOptions SaveDialog;
  // Loading a file that takes longer than this reports progress.
  int ProgressDelayMs = 500;

  // --- events ---
  void SetOnCloseFile(TCloseFileEvent handler);
  const TCloseFileEvent& OnCloseFile() const { return OnCloseFile_; }
  void SetOnStatusChange(TStatusChangeEvent handler);
  const TStatusChangeEvent& OnStatusChange() const { return OnStatusChange_; }
  // Asked by every editor before it replaces an occurrence it should confirm.
  void SetOnReplaceText(TReplaceTextEvent handler);
  const TReplaceTextEvent& OnReplaceText() const { return OnReplaceText_; }
  std::function<void(TVMultiEdit& sender)> OnPageChange;
  // A tab's text starts afresh (a file loaded, reloaded or saved, a new
  // document) or the tab goes (closing): what kept its unsaved edits ends.
  std::function<void(TVMultiEditTab& tab, bool closing)> OnTextReset;
  // Percent of a long file load; -1 when it is over.
  std::function<void(int percent)> OnLoadProgress;
  // Another program changed or removed a document's file, or a question
  // about it became due (see DiskWatch).
  std::function<void(TVMultiEditTab& tab)> OnDiskChange;
  // The files of the documents as they are on disk.
  TDocumentFileWatcher& DiskWatch() { return *DiskWatch_; }

  // The handler every editor uses for its special line colours.
  void CurrentLineColors(TCustomCodeEditor& editor, int line, bool& special, TColor& fg, TColor& bg);

 private:
  friend class TVMultiEditTab;
  void LoadIntoFirstTab(TVMultiEditTab* tab, const std::string& fileName);
  void UserChangedTab(int index);
  void ApplyStyle(TTabStyle style);

  TDialogService& Dialogs_;
  bool AllowMultiEdit_ = false;
  bool ShowTabs_ = false;
  TTabStyle EditStyle_ = TTabStyle::tsTabs;
  TTabStyle Style_ = TTabStyle::tsTabs;
  TCodeImageList* BookmarkImages_ = nullptr;
  TColor EditorBkColor_ = clWindow;
  TColor EditorCurrLineBK_ = 0;
  bool EditorDeleteOldLineBreaks_ = true;
  TLineBreakStyle EditorNewLineBreak_ = lbsLF;
  TCanvasFont EditorFont_{"Courier New", 10, 0};
  int FontZoom_ = 0;
  TColor EditorFontColor_ = clWindowText;
  QMenu* EditorPopUp_ = nullptr;
  bool EditorShowCurrLineDiffColor_ = false;
  bool EditorSmartTabs_ = true;
  bool EditorTabsToSpaces_ = true;
  int EditorTabWidth_ = 8;
  int LineNumDigits_ = 5;
  bool ShowGutter_ = false;
  bool ShowLineNumbers_ = false;
  TCloseFileEvent OnCloseFile_;
  TStatusChangeEvent OnStatusChange_;
  TReplaceTextEvent OnReplaceText_;
  bool ChangingByProgram_ = false;
  int Loading_ = 0;
  std::unique_ptr<TDocumentFileWatcher> DiskWatch_;
};

}  // namespace velmora
