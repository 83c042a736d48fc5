// A find/replace form that answers as a test says and remembers what it was
// shown.
#pragma once

#include <string>
#include <vector>

#include "find/VFindReplaceDialog.h"

namespace velmora::test {

struct TFindFormAnswer {
  std::string Find;
  std::string Replace;
  TVFindReplaceOptions Options = 0;
  bool ReplaceAll = false;
  bool Ok = true;
};

inline TFindFormRunner ScriptedFindForm(std::vector<TFindFormState>& shown, TFindFormAnswer answer) {
  return [&shown, answer](TFindFormState& state) {
    shown.push_back(state);
    state.FindText = answer.Find;
    state.ReplaceText = answer.Replace;
    state.Options = answer.Options;
    state.ReplaceAll = answer.ReplaceAll;
    return answer.Ok;
  };
}

// Answers in turn; once they are used up, the form is cancelled.
inline TFindFormRunner ScriptedFindForm(std::vector<TFindFormState>& shown, std::vector<TFindFormAnswer> answers) {
  return [&shown, answers, next = std::size_t(0)](TFindFormState& state) mutable {
    if (next >= answers.size()) {
      shown.push_back(state);
      return false;
    }
    return ScriptedFindForm(shown, answers[next++])(state);
  };
}

}  // namespace velmora::test
