// The dialog "Dateierweiterungen": every extension the system knows, with
// whether Velmora is offered for it or opens it by default, changed through
// the list's context menu.
#pragma once

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "desktop/ShellIntegration.h"

class QAction;
class QMenu;
class QTimer;
class QTreeView;

namespace velmora {

class TDialogService;
class TExtensionModel;

class TFrmExt : public QDialog {
  Q_OBJECT

 public:
  // What the dialog reads and changes; the main window hands these in.
  struct THost {
    std::function<std::vector<std::string>()> Extensions;
    std::function<TExtensionInfo(const std::string&)> Info;
    std::function<void(const std::string& extension, bool doRegister, bool makeDefault)> RegisterExtension;
    TDialogService* Dialogs = nullptr;
  };
  TFrmExt(THost host, QWidget* owner);
  ~TFrmExt() override;

  QTreeView* LVKeys() const { return LVKeys_; }
  QMenu* PopupMenu1() const { return PopupMenu1_; }
  // Reads the extensions once the dialog shows.
  void TimerReadTimer();
  // Checks the menu items for the selected row; false when none is selected.
  bool PopupMenu1Popup();
  void Registriert1Click();
  void Standard1Click();
  // The image list: 1 marks a registered extension, 2 a default one.
  static const std::vector<QIcon>& ImageList1();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  int SelectedRow() const;
  void Register(bool doRegister, bool makeDefault);

  THost Host_;
  TExtensionModel* Model_ = nullptr;
  QTreeView* LVKeys_ = nullptr;
  QMenu* PopupMenu1_ = nullptr;
  QAction* Registriert1_ = nullptr;
  QAction* Standard1_ = nullptr;
  QTimer* TimerRead_ = nullptr;
  // The items' checks when the menu opened (a click toggles them first).
  bool RegisteredChecked_ = false;
  bool DefaultChecked_ = false;
  bool Centred_ = false;
};

}  // namespace velmora
