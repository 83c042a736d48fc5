// Stores of named, typed values and the components that save themselves in one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/VList.h"

namespace velmora {

class TVPlacementClient;

// The abstract store: every read gives its default and writes go nowhere.
// Concrete stores open their back end inside the access bracket.
class TVPlacement {
 public:
  TVPlacement() = default;
  // Clients still attached lose their link to the store.
  virtual ~TVPlacement();
  TVPlacement(const TVPlacement&) = delete;
  TVPlacement& operator=(const TVPlacement&) = delete;

  virtual bool OpenStore() { return false; }
  virtual void CloseStore() {}
  virtual bool IsOpen() const { return false; }
  virtual std::string ReadString(const std::string& name, const std::string& def) { (void)name; return def; }
  virtual std::int32_t ReadInteger(const std::string& name, std::int32_t def) { (void)name; return def; }
  virtual bool ReadBool(const std::string& name, bool def) { (void)name; return def; }
  virtual double ReadFloat(const std::string& name, double def) { (void)name; return def; }
  virtual void WriteString(const std::string&, const std::string&) {}
  virtual void WriteInteger(const std::string&, std::int32_t) {}
  virtual void WriteBool(const std::string&, bool) {}
  virtual void WriteFloat(const std::string&, double) {}
  virtual bool ValueExists(const std::string&) { return false; }

  // Nested brackets: the first opens the store, the last one out closes it.
  void BeginAccess();
  void EndAccess();
  bool InAccess() const { return AccessCount_ > 0; }
  int AccessCount() const { return AccessCount_; }

  void AttachClient(TVPlacementClient* client);
  void DetachClient(TVPlacementClient* client);
  int ClientCount() const { return Clients_.Count(); }
  TVPlacementClient* ClientAt(int index) const;

 private:
  TVList Clients_;
  int AccessCount_ = 0;
};

// Keeps a store open for a block. Close() ends the bracket and lets a failed
// commit raise; the destructor ends it quietly on the error paths only.
class TVPlacementAccess {
 public:
  explicit TVPlacementAccess(TVPlacement& store) : Store_(&store) { Store_->BeginAccess(); }
  ~TVPlacementAccess();
  TVPlacementAccess(const TVPlacementAccess&) = delete;
  TVPlacementAccess& operator=(const TVPlacementAccess&) = delete;
  void Close();

 private:
  TVPlacement* Store_;
};

using TVPlacementEvent = std::function<void(TVPlacement& placement)>;

// A component that loads and saves itself through whatever store it is handed.
class TVPlacementClient {
 public:
  TVPlacementClient() = default;
  virtual ~TVPlacementClient();
  TVPlacementClient(const TVPlacementClient&) = delete;
  TVPlacementClient& operator=(const TVPlacementClient&) = delete;

  void LoadFrom(TVPlacement& placement);
  void SaveTo(TVPlacement& placement);

  TVPlacement* Placement() const { return Placement_; }
  // Only the link that keeps the store's client list current.
  void SetPlacement(TVPlacement* placement);

  TVPlacementEvent OnBeforeLoad;
  TVPlacementEvent OnAfterLoad;
  TVPlacementEvent OnBeforeSave;
  TVPlacementEvent OnAfterSave;

 protected:
  virtual void DoLoad(TVPlacement&) {}
  virtual void DoSave(TVPlacement&) {}

 private:
  friend class TVPlacement;
  TVPlacement* Placement_ = nullptr;
};

}  // namespace velmora
