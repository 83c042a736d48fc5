// Placement stores: the access bracket, the registry store's typed values and
// defaults, and clients that load and save through a store.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "settings/SettingsTestSupport.h"

namespace velmora {
namespace {

using test::TMemoryPlacement;
using test::TSettingsHomeTest;

class PlacementTest : public TSettingsHomeTest {
 protected:
  // The base SetUp runs first, then the main store is configured.
  void SetUp() override {
    TSettingsHomeTest::SetUp();
    ConfigureMainStore(Store);
  }
  TVRegistryPlacement Store;
};

TEST_F(PlacementTest, NestedBracketsOpenOnceAndCloseAtTheOutermostEnd) {
  // Two Begins and one End keep the store open. The outermost End closes it. An extra End leaves
  // the count at 0, not -1.
  EXPECT_FALSE(Store.IsOpen());
  Store.BeginAccess();
  Store.BeginAccess();
  Store.EndAccess();
  EXPECT_TRUE(Store.IsOpen());
  EXPECT_TRUE(Store.InAccess());
  Store.EndAccess();
  EXPECT_FALSE(Store.IsOpen());
  Store.EndAccess();  // one too many does nothing
  EXPECT_EQ(Store.AccessCount(), 0);
  EXPECT_FALSE(Store.IsOpen());
}

TEST_F(PlacementTest, AMissingValueGivesItsDefaultAndOnlyTheKeyIsCreated) {
  // A missing value returns the given default without creating a value. Reading still creates the
  // key path down to the store's own key, as the hive text shows.
  EXPECT_EQ(Store.ReadString("Font.Name", "Courier New"), "Courier New");
  EXPECT_EQ(Store.ReadInteger("Font.Size", 10), 10);
  EXPECT_TRUE(Store.ReadBool("CloseOnEsc", true));
  EXPECT_DOUBLE_EQ(Store.ReadFloat("Zoom", 0.5), 0.5);
  EXPECT_FALSE(Store.ValueExists("Font.Name"));
  EXPECT_EQ(ReadUserHive(),
            "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software]\n\n"
            "[HKEY_CURRENT_USER\\Software\\Tarvos]\n\n[HKEY_CURRENT_USER\\Software\\Tarvos\\Velmora]\n");
}

TEST_F(PlacementTest, WithoutCanCreateKeyAMissingKeyReadsDefaultsAndRefusesWrites) {
  // With key creation off, reads fall back to defaults, and the failed write throws. The store
  // ends closed and no hive file is written.
  Store.CanCreateKey = false;
  EXPECT_EQ(Store.ReadInteger("Font.Size", 10), 10);
  try {
    Store.WriteInteger("Font.Size", 12);
    ADD_FAILURE() << "write into a missing key";
  } catch (const ERegistryException& e) {
    EXPECT_STREQ(e.what(), "Konnte Daten für 'Font.Size' nicht setzen");
  }
  EXPECT_FALSE(Store.IsOpen());
  EXPECT_FALSE(std::filesystem::exists(UserHive()));
}

TEST_F(PlacementTest, TypedValuesTravelAsTheirRegistryTypes) {
  // Booleans become dwords of 1 or 0, and a float is stored as a binary value rather than a dword
  // or string.
  Store.WriteBool("On", true);
  Store.WriteBool("Off", false);
  Store.WriteInteger("Count", -7);
  Store.WriteFloat("Zoom", 2.5);
  Store.WriteString("Name", "Wert");
  const std::string text = ReadUserHive();
  EXPECT_NE(text.find("\"On\"=dword:00000001\n"), std::string::npos);
  EXPECT_NE(text.find("\"Off\"=dword:00000000\n"), std::string::npos);
  EXPECT_NE(text.find("\"Zoom\"=hex:00,00,00,00,00,00,04,40\n"), std::string::npos);

  // A second store on the same hive reads the values, so writes outside a bracket reach the file
  // at once.
  TVRegistryPlacement other;
  ConfigureMainStore(other);
  EXPECT_TRUE(other.ReadBool("On", false));
  EXPECT_EQ(other.ReadInteger("Count", 0), -7);
  EXPECT_DOUBLE_EQ(other.ReadFloat("Zoom", 0), 2.5);
  EXPECT_EQ(other.ReadString("Name", ""), "Wert");
  // A value of another type is replaced.
  other.WriteString("Count", "sieben");
  EXPECT_EQ(Store.ReadString("Count", ""), "sieben");
}

TEST_F(PlacementTest, ReadsAcceptOnlyTheirTypes) {
  WriteUserHive(
      "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Tarvos\\Velmora]\n"
      "\"Seven\"=dword:00000007\n\"Text\"=\"12\"\n\"Expand\"=hex(2):41,00,00,00\n\"Four\"=hex:00,00,80,3f\n");
  // A nonzero dword reads as true, and an expandable string reads as a string.
  EXPECT_TRUE(Store.ReadBool("Seven", false));
  EXPECT_EQ(Store.ReadString("Expand", ""), "A");
  struct TCase {
    std::function<void()> read;
    const char* message;
  } cases[] = {
      {[&] { Store.ReadInteger("Text", 0); }, "Ungültiger Datentyp für 'Text'"},
      {[&] { Store.ReadBool("Text", false); }, "Ungültiger Datentyp für 'Text'"},
      {[&] { Store.ReadString("Seven", ""); }, "Ungültiger Datentyp für 'Seven'"},
      {[&] { Store.ReadFloat("Four", 0); }, "Ungültiger Datentyp für 'Four'"},
  };
  // Each read of the wrong type must throw its message and must leave the access bracket closed.
  for (const TCase& c : cases) {
    try {
      c.read();
      ADD_FAILURE() << c.message << ": no error";
    } catch (const ERegistryException& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
    EXPECT_FALSE(Store.IsOpen()) << "the bracket must end on the error path";
  }
}

TEST_F(PlacementTest, WritesInsideABracketReachTheFileTogether) {
  // Within the bracket, writes can be read back but the file appears only at the outermost
  // EndAccess.
  Store.BeginAccess();
  Store.WriteString("A", "1");
  Store.WriteString("B", "2");
  EXPECT_EQ(Store.ReadString("A", ""), "1");
  EXPECT_FALSE(std::filesystem::exists(UserHive()));
  Store.EndAccess();
  EXPECT_NE(ReadUserHive().find("\"B\"=\"2\""), std::string::npos);
}

class TLoggingClient : public TVPlacementClient {
 public:
  // Log must be set before a load or save, since DoLoad and DoSave write through it.
  std::vector<std::string>* Log = nullptr;

 protected:
  void DoLoad(TVPlacement&) override { Log->push_back("DoLoad"); }
  void DoSave(TVPlacement&) override { Log->push_back("DoSave"); }
};

TEST(PlacementClientTest, LoadAndSaveAreWrappedInTheirEvents) {
  TMemoryPlacement store;
  std::vector<std::string> log;
  TLoggingClient client;
  client.Log = &log;
  // The Before event receives the store passed to LoadFrom. Each step runs as Before, Do, After.
  client.OnBeforeLoad = [&](TVPlacement& p) { log.push_back(&p == &store ? "BeforeLoad" : "?"); };
  client.OnAfterLoad = [&](TVPlacement&) { log.push_back("AfterLoad"); };
  client.OnBeforeSave = [&](TVPlacement&) { log.push_back("BeforeSave"); };
  client.OnAfterSave = [&](TVPlacement&) { log.push_back("AfterSave"); };
  client.LoadFrom(store);
  client.SaveTo(store);
  EXPECT_EQ(log, (std::vector<std::string>{"BeforeLoad", "DoLoad", "AfterLoad", "BeforeSave", "DoSave", "AfterSave"}));
}

TEST(PlacementClientTest, StoreAndClientForgetEachOtherWhenEitherGoes) {
  auto store = std::make_unique<TMemoryPlacement>();
  TMemoryPlacement other;
  auto a = std::make_unique<TLoggingClient>();
  TLoggingClient b;
  // Setting the same placement twice registers once, so the count is 2 with b. Destroying a client
  // unregisters it, and switching stores moves the registration.
  a->SetPlacement(store.get());
  a->SetPlacement(store.get());
  b.SetPlacement(store.get());
  EXPECT_EQ(store->ClientCount(), 2);
  a.reset();
  EXPECT_EQ(store->ClientCount(), 1);
  EXPECT_EQ(store->ClientAt(0), &b);
  b.SetPlacement(&other);
  EXPECT_EQ(store->ClientCount(), 0);
  b.SetPlacement(store.get());
  // When the store is destroyed, the client's placement pointer is cleared.
  store.reset();
  EXPECT_EQ(b.Placement(), nullptr);
}

TEST(PlacementClientTest, TheAbstractStoreGivesDefaultsAndKeepsNothing) {
  // The base store keeps nothing: writes are dropped, reads give defaults, and BeginAccess opens
  // nothing, though EndAccess still balances the count.
  TVPlacement store;
  store.WriteString("A", "x");
  store.BeginAccess();
  EXPECT_FALSE(store.IsOpen());
  EXPECT_EQ(store.ReadString("A", "d"), "d");
  EXPECT_EQ(store.ReadInteger("A", 3), 3);
  EXPECT_FALSE(store.ValueExists("A"));
  store.EndAccess();
  EXPECT_FALSE(store.InAccess());
}

}  // namespace
}  // namespace velmora
