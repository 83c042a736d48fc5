// Test helpers: a private settings folder per test and an in-memory store.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "platform/Registry.h"
#include "settings/VPlacement.h"
#include "settings/VRegistryPlacement.h"
#include "support/TempDir.h"

namespace velmora::test {

// Every test gets its own VELMORA_HOME, so the registry files are its own.
class TSettingsHomeTest : public ::testing::Test {
 protected:
  // setenv overrides the folder set by the global test environment. Draining the problem queue
  // throws away reports left by earlier tests, so each test's counts start at zero.
  void SetUp() override {
    ::setenv("VELMORA_HOME", Home.Path().c_str(), 1);
    TakeRegistryProblems();
  }

  // Only builds the path; the file exists only once something writes it.
  std::string UserHive() const { return Home.File("HKEY_CURRENT_USER.reg"); }
  std::string ReadUserHive() const { return TTempDir::Read(UserHive()); }
  void WriteUserHive(const std::string& text) const { Home.Write("HKEY_CURRENT_USER.reg", text); }

  // The program's own store: HKEY_CURRENT_USER\Software\Tarvos\Velmora.
  static void ConfigureMainStore(TVRegistryPlacement& store) {
    store.RegRootKey = rrk_HKEY_CURRENT_USER;
    store.CanCreateKey = true;
    store.RegKey = "\\Software\\Tarvos\\Velmora";
  }

  // Destroyed with the fixture, taking this test's registry files with it.
  TTempDir Home;
};

// Values in a map, and every write in order.
class TMemoryPlacement : public TVPlacement {
 public:
  using TValue = std::variant<std::string, std::int32_t, bool, double>;

  // Every read records its name, also when it falls back to the default.
  std::string ReadString(const std::string& name, const std::string& def) override { return Get(name, def); }
  std::int32_t ReadInteger(const std::string& name, std::int32_t def) override { return Get(name, def); }
  bool ReadBool(const std::string& name, bool def) override { return Get(name, def); }
  double ReadFloat(const std::string& name, double def) override { return Get(name, def); }
  void WriteString(const std::string& name, const std::string& v) override { Put(name, v); }
  void WriteInteger(const std::string& name, std::int32_t v) override { Put(name, v); }
  void WriteBool(const std::string& name, bool v) override { Put(name, v); }
  void WriteFloat(const std::string& name, double v) override { Put(name, v); }
  bool ValueExists(const std::string& name) override { return Values.count(name) != 0; }

  // A std::map compares names exactly, unlike the registry, which matches them regardless of case.
  std::map<std::string, TValue> Values;
  // Keeps every write in order, repeats included, so tests can check the order in which values are
  // saved.
  std::vector<std::string> Written;
  std::vector<std::string> Read;

 private:
  template <class T>
  T Get(const std::string& name, T def) {
    Read.push_back(name);
    auto it = Values.find(name);
    // A stored value of another type counts as absent. For example Values["X"] = 1 is an int32, so
    // ReadBool("X", false) returns false, not true.
    return it != Values.end() && std::holds_alternative<T>(it->second) ? std::get<T>(it->second) : def;
  }
  void Put(const std::string& name, TValue v) {
    Written.push_back(name);
    // Overwrites any earlier value, even one of another type.
    Values[name] = std::move(v);
  }
};

}  // namespace velmora::test
