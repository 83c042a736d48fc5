// The find/replace dialog as a component: it keeps the texts, options and
// histories between searches, shows its form when asked and reports what
// the user chose through OnFindReplace. The form itself is a separate,
// replaceable piece, so the flow works (and is tested) without a window.
#pragma once

#include <functional>
#include <string>

#include "find/FindReplaceOptions.h"
#include "platform/StringList.h"

namespace velmora {

class TVFindReplaceDialog;

// What the form shows when it opens and, after OK, what the user left in it.
struct TFindFormState {
  TVFindReplaceDialogKind Kind = TVFindReplaceDialogKind::dkFind;
  TDialogOptions DialogOptions = 0;
  std::string FindText;
  std::string ReplaceText;
  TStringList FindHistory;
  TStringList ReplaceHistory;
  // In: the options the controls start with. Out: the options the controls
  // show (only those the form has controls for).
  TVFindReplaceOptions Options = 0;
  // Out: "Alle ersetzen" closed the form rather than "Ok".
  bool ReplaceAll = false;
};

// Shows the form modally; true for the OK result ("Ok" or "Alle ersetzen").
using TFindFormRunner = std::function<bool(TFindFormState& state)>;

using TVFindReplaceEvent =
    std::function<void(TVFindReplaceDialog& sender, const std::string& findStr,
                       const std::string& replaceStr, TVFindReplaceOptions options)>;

class TVFindReplaceDialog {
 public:
  TDialogOptions DialogOptions = doDisableRegularExpression | doHideHelpButton;
  TVFindReplaceOptions FindOptions = soWholeText;
  std::string FindText;
  std::string ReplaceText;
  TVFindReplaceDialogKind Kind = TVFindReplaceDialogKind::dkFind;
  TStringList FindHistory;
  TStringList ReplaceHistory;
  int FindHelpContext = 0;
  int ReplaceHelpContext = 0;
  TVFindReplaceEvent OnFindReplace;
  // The form; without one, Execute has nothing to show and returns false.
  TFindFormRunner ShowForm;

  // Shows the form; on OK stores the texts and options and reports them.
  bool Execute();
  // Repeat the stored search as a plain search / as one replacement.
  void FindNext();
  void ReplaceNext();

  // The state the form opens with.
  TFindFormState FormState() const;
};

}  // namespace velmora
