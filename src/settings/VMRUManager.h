// The list of recently closed files and the presenters attached to it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "settings/VPlacement.h"

namespace velmora {

enum TVMRUManagerOption : std::uint8_t { moSaveMaxItems = 1, moLoadMaxItems = 2 };
using TVMRUManagerOptions = std::uint8_t;

class TVMRUManager;

// Something that shows the list and wants to hear of every change.
class TVMRUClient {
 public:
  TVMRUClient() = default;
  virtual ~TVMRUClient();
  TVMRUClient(const TVMRUClient&) = delete;
  TVMRUClient& operator=(const TVMRUClient&) = delete;

  TVMRUManager* MRUManager() const { return Manager_; }
  void SetMRUManager(TVMRUManager* manager);
  virtual void ManagerChanged() {}

 private:
  friend class TVMRUManager;
  TVMRUManager* Manager_ = nullptr;
};

class TVMRUManager : public TVPlacementClient {
 public:
  using TNotifyEvent = std::function<void(TVMRUManager& sender)>;
  using TClickItemEvent = std::function<void(TVMRUManager& sender, const std::string& itemFileName)>;

  TVMRUManager() = default;
  ~TVMRUManager() override;

  // Puts the file first: a known entry moves up with its stored spelling.
  void AddFile(const std::string& fileName);
  void ClearFiles();
  // Tells OnClickItem, then drops the entry (looked up again by name, since
  // the handler may have changed the list).
  void ClickItem(int index);
  int FileCount() const { return static_cast<int>(Files_.size()); }
  const std::string& FileAt(int index) const;
  const std::vector<std::string>& Files() const { return Files_; }

  int MaxItems() const { return MaxItems_; }
  void SetMaxItems(int maxItems);

  void AttachMRUClient(TVMRUClient* client);
  void DetachMRUClient(TVMRUClient* client);

  bool DeleteItemOnClick = true;
  std::string KeyPrefix = "MRU.";
  TVMRUManagerOptions Options = moSaveMaxItems | moLoadMaxItems;
  bool ShowFullPath = true;  // for the menus; the manager does not use it
  // File names on Linux differ by letter case, so entries match exactly
  // unless this is set; then letter case is ignored under the user's locale.
  bool IgnoreCase = false;
  TNotifyEvent OnChange;
  TClickItemEvent OnClickItem;

 protected:
  void DoLoad(TVPlacement& placement) override;
  void DoSave(TVPlacement& placement) override;

 private:
  int IndexOfFile(const std::string& fileName) const;
  bool Trim();
  void Changed();

  std::vector<std::string> Files_;  // most recent first
  std::vector<TVMRUClient*> Clients_;
  int MaxItems_ = 5;
};

// Caption of entry `index` in a menu: the name (or full path), after an
// accelerator prefix "&1  " .. "&9  ", "&A  " .. and "   " beyond 100.
// An ampersand in the name is doubled so that it shows as itself.
std::string MRUMenuCaption(const std::string& fileName, int index, bool showFullPath,
                           bool showItemNumbers, std::uint32_t startNumber);

}  // namespace velmora
