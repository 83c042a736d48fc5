// Saves and restores a window's normal rectangle and its maximized state.
#pragma once

#include <QPointer>
#include <QWidget>
#include <string>

#include "settings/VPlacement.h"

namespace velmora {

// The values keep the names of the window placement they always had:
// <FormKeyName>Flags, Length, MaxPos.X/Y, MinPos.X/Y, NormPos.Left/Top/Right/Bottom,
// Visible (written only) and ShowCmd (1 normal, 2 minimized, 3 maximized).
class TVStoreFormPos : public TVPlacementClient {
 public:
  // The form is the first window found from `owner` up its parents.
  explicit TVStoreFormPos(QObject* owner);

  QWidget* Form() const { return Form_; }
  // Prefix of every value name; "<form name>." or "Form." to begin with.
  std::string FormKeyName;

 protected:
  void DoLoad(TVPlacement& placement) override;
  void DoSave(TVPlacement& placement) override;

 private:
  QPointer<QWidget> Form_;
};

}  // namespace velmora
