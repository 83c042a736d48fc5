/*
 * Execute copies the stored texts, options and histories into a TFindFormState and lets ShowForm
 * edit that copy. On OK, it keeps only the option bits the form has controls for, adds the replace
 * bits itself and reports the result. FindNext and ReplaceNext repeat the stored search without
 * showing the form, each with adjusted options.
 */
#include "find/VFindReplaceDialog.h"

namespace velmora {

namespace {
// The options the form has a control for; everything else is set by the
// dialog itself.
constexpr TVFindReplaceOptions kFormOptions =
    soCaseSensitive | soWholeWord | soRegularExpression | soSearchAllDocuments | soPrompt |
    soBackward | soWholeText | soMarkedText | soStartAtBeginning;
}  // namespace

// The form edits this copy, so Cancel leaves the dialog's own fields untouched.
TFindFormState TVFindReplaceDialog::FormState() const {
  TFindFormState state;
  state.Kind = Kind;
  state.DialogOptions = DialogOptions;
  state.FindText = FindText;
  state.ReplaceText = ReplaceText;
  state.FindHistory = FindHistory;
  state.ReplaceHistory = ReplaceHistory;
  state.Options = FindOptions;
  return state;
}

bool TVFindReplaceDialog::Execute() {
  if (!ShowForm) return false;
  TFindFormState state = FormState();
  if (!ShowForm(state)) return false;
  // The mask removes the soReplace and soReplaceAll bits left over from an earlier Execute. Only
  // the Kind and the closing button set them again.
  FindOptions = TVFindReplaceOptions(state.Options & kFormOptions);
  FindText = state.FindText;
  ReplaceText = state.ReplaceText;
  // Example: in replace kind, "Alle ersetzen" reports soReplace|soReplaceAll plus the options from
  // the form.
  if (Kind == TVFindReplaceDialogKind::dkReplace) FindOptions |= soReplace;
  if (state.ReplaceAll) FindOptions |= soReplaceAll;
  if (OnFindReplace) OnFindReplace(*this, FindText, ReplaceText, FindOptions);
  return true;
}

void TVFindReplaceDialog::FindNext() {
  // The repeat continues from the cursor instead of restarting at the beginning, and the replace
  // bits are cleared so it only finds.
  if (OnFindReplace)
    OnFindReplace(*this, FindText, ReplaceText,
                  TVFindReplaceOptions(FindOptions & ~(soStartAtBeginning | soReplace | soReplaceAll)));
}

void TVFindReplaceDialog::ReplaceNext() {
  // The repeat continues from the cursor and forces soReplace. All other stored bits are passed on
  // as they are.
  if (OnFindReplace)
    OnFindReplace(*this, FindText, ReplaceText,
                  TVFindReplaceOptions((FindOptions & ~soStartAtBeginning) | soReplace));
}

}  // namespace velmora
