// One document of the tab control: a file name and an editor, on the first
// of three inner pages ("Editor", "Hex", "Table").
#pragma once

#include <QStackedWidget>
#include <QWidget>
#include <functional>
#include <string>

#include "editor/CodeEditor.h"

namespace velmora {

class TCodeEditorWidget;
class TVMultiEdit;
class TVMultiEditTab;

enum TVMultiEditTabPage { metpTextEditor = 0, metpHexEditor = 1, metpTableEditor = 2 };

using TCloseFileEvent = std::function<void(TVMultiEditTab& sender, const std::string& fileName)>;

class TVMultiEditTab : public QWidget {
  Q_OBJECT

 public:
  explicit TVMultiEditTab(TVMultiEdit& owner);
  ~TVMultiEditTab() override;

  const std::string& FileName() const { return FileName_; }
  // Takes the name and loads the file when it exists (errors propagate).
  void SetFileName(const std::string& fileName);
  // The document's file was moved to a new name: take the name, keep the
  // text, its edits and its undo history.
  void FileRenamed(const std::string& fileName);
  TCodeMemo& Editor();
  TCodeEditorWidget& EditorWidget() { return *EditorWidget_; }

  bool Modified() const;
  void SetModified(bool modified);
  int NotebookIndex() const;
  void SetNotebookIndex(int index);
  TVMultiEditTabPage TabPage() const;
  void SetTabPage(TVMultiEditTabPage page);
  // The editor's lines while the editor page shows; null otherwise.
  TCodeStringList* Lines();

  void Copy();
  void Cut();
  void Paste();
  void Undo();
  void Redo();

  // Asks to save a modified document; false keeps the tab open.
  bool CloseQuery();
  // Saves under the file name, or asks for one. True when the text was written.
  bool Save();
  bool SaveToFile(const std::string& fileName);
  void Clear();
  void Reload();
  void BreakLines(int width);
  void UpdateCaption();
  void ApplySettings();
  std::string Caption() const;

  bool DeleteOldLineBreaksBeforeBreak = true;
  // The caption of a document without a file, when not "Unbenannt".
  std::string Title;
  TCloseFileEvent CloseFileHandler;

 private:
  friend class TVMultiEdit;
  // A document without a file yet: its lines will end as new documents' do.
  void StartNewDocument();
  // No file on disk, no text, no edits: still as a new document starts.
  bool HoldsNewDocument() const;
  void LoadLines(const std::string& fileName);
  void TextReset();
  void RememberDiskState();
  bool ChangedOnDisk(const std::string& fileName) const;
  // Asked once per document when typed or pasted text holds characters its
  // 8-bit code page lacks: true makes it UTF-8; a "Nein" is kept.
  bool AskForUtf8(const std::string& chars);

  TVMultiEdit& Owner_;
  std::string FileName_;
  QStackedWidget* Notebook_;
  TCodeEditorWidget* EditorWidget_;
  // The file as it was when it was last read or written.
  std::string DiskName_;
  long long DiskTime_ = 0;
  long long DiskSize_ = -1;
  bool Utf8Declined_ = false;
};

}  // namespace velmora
