// The store over one key of the registry.
#pragma once

#include <memory>
#include <string>

#include "platform/Registry.h"
#include "settings/VPlacement.h"

namespace velmora {

enum TVRegRootKey : std::uint8_t {
  rrk_HKEY_CURRENT_USER,
  rrk_HKEY_USERS,
  rrk_HKEY_CLASSES_ROOT,
  rrk_HKEY_DYN_DATA,
  rrk_HKEY_LOCAL_MACHINE,
  rrk_HKEY_CURRENT_CONFIG,
};

// Each read, write and test opens and closes the key unless the caller holds
// an access bracket; writes reach the file when the outermost bracket ends.
class TVRegistryPlacement : public TVPlacement {
 public:
  TVRegistryPlacement() = default;
  ~TVRegistryPlacement() override;

  bool OpenStore() override;
  // Writes what is pending; raises ERegistryException when that failed.
  void CloseStore() override;
  bool IsOpen() const override { return Registry_ != nullptr; }
  std::string ReadString(const std::string& name, const std::string& def) override;
  std::int32_t ReadInteger(const std::string& name, std::int32_t def) override;
  bool ReadBool(const std::string& name, bool def) override;
  double ReadFloat(const std::string& name, double def) override;
  void WriteString(const std::string& name, const std::string& value) override;
  void WriteInteger(const std::string& name, std::int32_t value) override;
  void WriteBool(const std::string& name, bool value) override;
  void WriteFloat(const std::string& name, double value) override;
  bool ValueExists(const std::string& name) override;

  bool CanCreateKey = false;
  TVRegRootKey RegRootKey = rrk_HKEY_CURRENT_USER;
  std::string RegKey;

 private:
  std::unique_ptr<TRegistry> Registry_;
};

}  // namespace velmora
