// The store over one key of the registry.
#include "settings/VRegistryPlacement.h"

namespace velmora {

namespace {
// Maps the enum to the registry root; an unlisted value falls back to the current user.
TRegRoot RootOf(TVRegRootKey key) {
  switch (key) {
    case rrk_HKEY_CURRENT_USER: return TRegRoot::CurrentUser;
    case rrk_HKEY_USERS: return TRegRoot::Users;
    case rrk_HKEY_CLASSES_ROOT: return TRegRoot::ClassesRoot;
    case rrk_HKEY_DYN_DATA: return TRegRoot::DynData;
    case rrk_HKEY_LOCAL_MACHINE: return TRegRoot::LocalMachine;
    case rrk_HKEY_CURRENT_CONFIG: return TRegRoot::CurrentConfig;
  }
  return TRegRoot::CurrentUser;
}
}  // namespace

// Closing writes what is pending; an error from that is swallowed, since a destructor must not
// raise.
TVRegistryPlacement::~TVRegistryPlacement() {
  try {
    if (IsOpen()) CloseStore();
  } catch (...) {
  }
}

bool TVRegistryPlacement::OpenStore() {
  // Each open builds a fresh registry object for the chosen root.
  Registry_ = std::make_unique<TRegistry>(RootOf(RegRootKey));
  // A key that cannot be opened still counts as open: reads give their
  // defaults and writes fail.
  return Registry_->OpenKey(RegKey, CanCreateKey && !TRegHive::NormalizePath(RegKey).empty());
}

void TVRegistryPlacement::CloseStore() {
  // Moving the object out first makes IsOpen false even if CloseKey raises.
  std::unique_ptr<TRegistry> registry = std::move(Registry_);
  if (registry) registry->CloseKey();
}

std::string TVRegistryPlacement::ReadString(const std::string& name, const std::string& def) {
  // The bracket opens the key if no caller holds it open; Close lets a failed commit raise, while
  // a failing read ends the bracket quietly in the destructor.
  TVPlacementAccess access(*this);
  // A missing value gives the default instead of asking the registry to read it.
  std::string value = Registry_->ValueExists(name) ? Registry_->ReadString(name) : def;
  access.Close();
  return value;
}

std::int32_t TVRegistryPlacement::ReadInteger(const std::string& name, std::int32_t def) {
  TVPlacementAccess access(*this);
  std::int32_t value = Registry_->ValueExists(name) ? Registry_->ReadInteger(name) : def;
  access.Close();
  return value;
}

bool TVRegistryPlacement::ReadBool(const std::string& name, bool def) {
  TVPlacementAccess access(*this);
  bool value = Registry_->ValueExists(name) ? Registry_->ReadBool(name) : def;
  access.Close();
  return value;
}

double TVRegistryPlacement::ReadFloat(const std::string& name, double def) {
  TVPlacementAccess access(*this);
  double value = Registry_->ValueExists(name) ? Registry_->ReadFloat(name) : def;
  access.Close();
  return value;
}

void TVRegistryPlacement::WriteString(const std::string& name, const std::string& value) {
  TVPlacementAccess access(*this);
  // The write reaches the file only when the outermost bracket closes, here or in a caller's
  // bracket.
  Registry_->WriteString(name, value);
  access.Close();
}

void TVRegistryPlacement::WriteInteger(const std::string& name, std::int32_t value) {
  TVPlacementAccess access(*this);
  Registry_->WriteInteger(name, value);
  access.Close();
}

void TVRegistryPlacement::WriteBool(const std::string& name, bool value) {
  TVPlacementAccess access(*this);
  Registry_->WriteBool(name, value);
  access.Close();
}

void TVRegistryPlacement::WriteFloat(const std::string& name, double value) {
  TVPlacementAccess access(*this);
  Registry_->WriteFloat(name, value);
  access.Close();
}

bool TVRegistryPlacement::ValueExists(const std::string& name) {
  TVPlacementAccess access(*this);
  // Testing needs the key open as well, so it takes the same bracket as the reads.
  bool exists = Registry_->ValueExists(name);
  access.Close();
  return exists;
}

}  // namespace velmora
