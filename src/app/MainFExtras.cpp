// Auxiliary windows of the main window: text statistics, the colour value
// converter, the about box, the feedback form and the community links.
#include <QAction>
#include <QDialog>

#include "app/ActionUpdateScheduler.h"
#include "app/MainF.h"
#include "editor/CodeEditor.h"
#include "extras/CommunityLinks.h"
#include "extras/TextStats.h"
#include "extras/VersionInfo.h"
#include "extras/qt/FrmColorValueConvert.h"
#include "extras/qt/FrmFeedback.h"
#include "extras/qt/FrmInfo.h"
#include "extras/qt/FrmTextStats.h"
#include "platform/Shell.h"
#include "workspace/VMultiEdit.h"

namespace velmora {

namespace {

// Commands that each open a community link. ExtrasHandlers gives every name here a handler, and
// CommunityLink picks the link by that name.
const char* const kCommunityActions[] = {
    "AcNewsletterSubscribe",  "AcNewsletterUnsubscribe",    "AcSubscribeMailinglist",
    "AcUnsubscribeMailinglist", "AcUnsubscribeDomeusML",    "AcVisitMailinglistHomepage",
    "AcHomepage",             "AcMailToAutor",
};

// How a document's bytes make characters: its encoding decides.
TCharUnit CharUnitOf(const TCodeStringList& lines) {
  return lines.Encoding().IsUtf8() ? TCharUnit::cuUtf8 : TCharUnit::cuByte;
}

}  // namespace

// The four window commands are fixed entries. The community commands are added in the loop, so a
// new link command needs only a new name in kCommunityActions.
std::map<std::string, std::function<void()>> TFrmMain::ExtrasHandlers() {
  std::map<std::string, std::function<void()>> handlers = {
      {"AcShowTextStats", [this] { AcShowTextStatsExecute(); }},
      {"AcColorValueConvert", [this] { AcColorValueConvertExecute(); }},
      {"AcInfo", [this] { AcInfoExecute(); }},
      {"AcSendFeedback", [this] { AcSendFeedbackExecute(); }},
  };
  for (const char* name : kCommunityActions)
    handlers[name] = [this, name = std::string(name)] {
      OpenLink(CommunityLink(name, CommunityAddresses(), VersionText));
    };
  return handlers;
}

// The converter command's check mark follows whether a converter window exists at the moment. An
// open converter also has its insert buttons refreshed, because they depend on the active editor.
void TFrmMain::ExtrasUpdate() {
  Action("AcShowTextStats")->setEnabled(ActiveEditor() != nullptr);
  TFrmColorValueConvert* converter = TFrmColorValueConvert::Instance();
  Action("AcColorValueConvert")->setChecked(converter != nullptr);
  if (converter) converter->UpdateInsertButtons();
}

// When ExecDialog is set, it runs the dialog in place of exec and its result is returned.
int TFrmMain::RunModal(QDialog& dialog) { return ExecDialog ? ExecDialog(dialog) : dialog.exec(); }

bool TFrmMain::OpenLink(const std::string& link) { return velmora::OpenLink(Shell(), Dialogs_, link); }

// Gives empty statistics without a tab or an editor. Each line is counted together with a flag
// saying whether a line break follows it. For lines "a" and "b" the flags are true and false, and
// both are true when the text ends in a line break.
TTextStats TFrmMain::ActiveTextStats() const {
  TVMultiEditTab* tab = ActiveTab();
  TCodeMemo* editor = ActiveEditor();
  if (!tab || !editor) return {};
  const TCodeStringList& lines = editor->Lines();
  TTextStatsCounter counter(CharUnitOf(lines));
  for (int i = 0, count = lines.Count(); i < count; ++i)
    counter.AddLine(lines.LineView(i), i + 1 < count || lines.HasFinalLineBreak());
  return counter.Result();
}

void TFrmMain::AcShowTextStatsExecute() {
  if (!ActiveEditor()) return;
  TFrmTextStats form(ActiveTextStats(), this);
  RunModal(form);
}

// The command toggles the converter: a second call closes the open window instead of opening
// another.
void TFrmMain::AcColorValueConvertExecute() {
  if (TFrmColorValueConvert* open = TFrmColorValueConvert::Instance()) {
    open->close();
    return;
  }
  TFrmColorValueConvert::THost host;
  host.Dialogs = &Dialogs_;
  host.CustomColors = &UserDefinedColors;
  // Both callbacks look up the active editor at the time they are called, so the converter follows
  // tab switches. Insert is a no-op when no editor is open.
  host.CanInsert = [this] { return ActiveEditor() != nullptr; };
  host.Insert = [this](const std::string& text) {
    if (TCodeMemo* editor = ActiveEditor()) editor->SetSelectedText(text);
    UpdateActions();
  };
  // It deletes itself when closed.
  auto* converter = new TFrmColorValueConvert(std::move(host), this);
  // Closing it unchecks its command. The scheduler is the connection's
  // context: the window's own teardown deletes the converter after the
  // scheduler is gone, and must not reach it then.
  connect(converter, &QObject::destroyed, ActionUpdates_.get(), [this] { RequestActionUpdate(); });
  converter->show();
  converter->raise();
  converter->activateWindow();
}

void TFrmMain::AcInfoExecute() {
  TFrmInfo form(TVVersionInfo::Program(), CommunityAddresses(), [this](const std::string& link) { OpenLink(link); },
                this);
  RunModal(form);
}

void TFrmMain::AcSendFeedbackExecute() {
  TFrmFeedback form(TVVersionInfo::Program(), CommunityAddresses(),
                    [this](const std::string& link) { return OpenLink(link); }, this);
  RunModal(form);
}

}  // namespace velmora
