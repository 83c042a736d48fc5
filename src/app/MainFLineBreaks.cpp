// The line breaks of the active document: the status-bar panel that names
// their style and the "Zeilenumbrüche" menu that converts them.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "app/MainF.h"
#include "editor/CodeEditor.h"
#include "editor/DocumentFile.h"

namespace velmora {

namespace {

// One row per line-break command: Name is the catalogue key that Action() looks the action up by,
// Style is the target passed to ConvertLineBreaks, and Caption and Hint are handed to AddAction.
struct TLineBreakCommand {
  const char* Name;
  TLineBreakStyle Style;
  const char* Caption;
  const char* Hint;
};

// The order here is both the order of the menu items and the order in which the actions join the
// catalogue.
const TLineBreakCommand kLineBreakCommands[] = {
    {"AcLineBreaksToLF", lbsLF, "In LF umwandeln",
     "In LF umwandeln|Beendet jede Zeile mit LF, wie unter Linux üblich"},
    {"AcLineBreaksToCRLF", lbsCRLF, "In CR LF umwandeln",
     "In CR LF umwandeln|Beendet jede Zeile mit CR LF, wie unter Windows üblich"},
};

}  // namespace

void TFrmMain::CreateLineBreakCommands() {
  // They come after the highlighter actions: stored tool-bar layouts name
  // the older actions by their position.
  LineBreakMenu = new QMenu(QStringLiteral("Zeilenumbrüche"), this);
  LineBreakMenu->setObjectName(QStringLiteral("MenuLineBreaks"));
  for (const TLineBreakCommand& command : kLineBreakCommands) {
    QAction* action = AddAction(command.Name, "Bearbeiten", command.Caption, "", -1, command.Hint);
    action->setCheckable(true);
    // The style is copied into the lambda, so each action keeps its own target after the loop
    // variable is gone.
    connect(action, &QAction::triggered, this, [this, style = command.Style] {
      RunCommand([this, style] { ConvertLineBreaks(style); });
      UpdateActions();
      FocusActiveEditor();
    });
    LineBreakMenu->addAction(action);
  }
  // Enabled and checked states are refreshed each time the menu opens, so they follow whichever
  // document is active at that moment.
  connect(LineBreakMenu, &QMenu::aboutToShow, this, [this] { LineBreaksUpdate(); });
  // In "Bearbeiten", right after "Kodierung".
  if (auto* edit = MainMenu()->findChild<QMenu*>(QStringLiteral("MenuEdit"))) {
    const QList<QAction*> items = edit->actions();
    // insertMenu places the menu before the item that follows "Kodierung"; if "Kodierung" is
    // missing or is the last item, the menu is appended instead.
    const qsizetype at = EncodingMenu ? items.indexOf(EncodingMenu->menuAction()) : -1;
    if (at >= 0 && at + 1 < items.size())
      edit->insertMenu(items[at + 1], LineBreakMenu);
    else
      edit->addMenu(LineBreakMenu);
  }
}

void TFrmMain::ConvertLineBreaks(TLineBreakStyle style) {
  TCodeMemo* editor = ActiveEditor();
  // Without an active editor, or with a read-only one, nothing is changed and the status is not
  // refreshed.
  if (!editor || editor->ReadOnly()) return;
  editor->ConvertLineBreaks(style);
  MemoStatusChange();
}

void TFrmMain::LineBreaksUpdate() {
  TCodeMemo* editor = ActiveEditor();
  const TDocumentLineBreaks breaks = editor ? DocumentLineBreaks(editor->Lines()) : TDocumentLineBreaks{};
  for (const TLineBreakCommand& command : kLineBreakCommands) {
    QAction* action = Action(command.Name);
    action->setEnabled(editor && !editor->ReadOnly());
    // A document with mixed line breaks checks neither item; one that ends every line with CR LF
    // checks only the CR LF item.
    action->setChecked(editor && !breaks.Mixed && breaks.Style == command.Style);
  }
}

std::string TFrmMain::LineBreakPanelText() const {
  TCodeMemo* editor = ActiveEditor();
  // Without an active editor the panel text is empty.
  return editor ? std::string(DocumentLineBreaksName(editor->Lines())) : std::string();
}

}  // namespace velmora
