// Tests for the chain of key handlers in front of the owner's key events.
#include "editor/CodeKbdHandler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace velmora {
namespace {

class KbdHandler : public ::testing::Test {
 protected:
  // A key-down handler that logs its name and consumes the key it is told to.
  TKeyEvent Logger(std::string name, TVirtualKey consumes = 0) {
    return [this, name, consumes](TCustomCodeEditor*, TVirtualKey& key, TShiftState) {
      log.push_back(name);
      if (key == consumes) key = 0;
    };
  }

  TCodeKbdHandler h;
  std::vector<std::string> log;
};

// Handlers run newest first and the owner's OnKeyDown runs last, each with the same key; no
// handler here consumes 'A', so it comes back unchanged.
TEST_F(KbdHandler, NewestFirstThenOwner) {
  h.AddKeyDownHandler(Logger("old"));
  h.AddKeyDownHandler(Logger("new"));
  h.OnKeyDown = Logger("owner");
  TVirtualKey key = 'A';
  h.ExecuteKeyDown(nullptr, key, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"new", "old", "owner"}));
  EXPECT_EQ(key, 'A');
}

// The newest handler zeroes VK_TAB, and a zero key stops the walk, so neither the older handler
// nor the owner is called and the caller sees 0.
TEST_F(KbdHandler, ConsumedKeyEndsTheChain) {
  h.AddKeyDownHandler(Logger("old"));
  h.AddKeyDownHandler(Logger("new", VK_TAB));
  h.OnKeyDown = Logger("owner");
  TVirtualKey key = VK_TAB;
  h.ExecuteKeyDown(nullptr, key, 0);
  EXPECT_EQ(log, std::vector<std::string>{"new"});
  EXPECT_EQ(key, 0);
}

// Traced for 'a': the newest handler sees 'a' and turns it into 'q', the older one sees 'q' and
// zeroes it, and the owner never runs. For 'b' all three see 'b' unchanged, so the key a handler
// leaves is the one the next handler gets.
TEST_F(KbdHandler, KeyPressChainWorksTheSameWay) {
  h.AddKeyPressHandler([this](TCustomCodeEditor*, char& key) {
    log.push_back(std::string("first saw ") + key);
    if (key == 'q') key = '\0';
  });
  h.AddKeyPressHandler([this](TCustomCodeEditor*, char& key) {
    log.push_back(std::string("second saw ") + key);
    key = static_cast<char>(key == 'a' ? 'q' : key);
  });
  h.OnKeyPress = [this](TCustomCodeEditor*, char& key) { log.push_back(std::string("owner saw ") + key); };
  char a = 'a';
  h.ExecuteKeyPress(nullptr, a);
  char b = 'b';
  h.ExecuteKeyPress(nullptr, b);
  EXPECT_EQ(log, (std::vector<std::string>{"second saw a", "first saw q", "second saw b",
                                           "first saw b", "owner saw b"}));
  EXPECT_EQ(a, '\0');
}

// RemoveKeyDownHandler takes the id that AddKeyDownHandler returned, so "gone" is dropped while
// "kept" still runs.
TEST_F(KbdHandler, RemovedHandlersAreNotCalled) {
  const auto id = h.AddKeyDownHandler(Logger("gone"));
  h.AddKeyDownHandler(Logger("kept"));
  h.RemoveKeyDownHandler(id);
  TVirtualKey key = 'A';
  h.ExecuteKeyDown(nullptr, key, 0);
  EXPECT_EQ(log, std::vector<std::string>{"kept"});

  // Removing one while the chain runs takes effect at once.
  log.clear();
  // victim is added before the remover, so the remover, being newest, runs first and takes victim
  // out before the walk reaches it; "kept" still runs after.
  TCodeKbdHandler::THandlerId victim = h.AddKeyDownHandler(Logger("victim"));
  h.AddKeyDownHandler([&](TCustomCodeEditor*, TVirtualKey&, TShiftState) {
    log.push_back("remover");
    h.RemoveKeyDownHandler(victim);
  });
  h.ExecuteKeyDown(nullptr, key, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"remover", "kept"}));
}

// The nested ExecuteKeyDown inside a running chain returns without calling anything, so "outer" is
// logged once and the call does not recurse.
TEST_F(KbdHandler, NoReentryWhileAChainRuns) {
  h.AddKeyDownHandler([&](TCustomCodeEditor*, TVirtualKey&, TShiftState) {
    log.push_back("outer");
    TVirtualKey inner = 'B';
    h.ExecuteKeyDown(nullptr, inner, 0);  // ignored
  });
  TVirtualKey key = 'A';
  h.ExecuteKeyDown(nullptr, key, 0);
  EXPECT_EQ(log, std::vector<std::string>{"outer"});
}

// The exception reaches the caller of ExecuteKeyDown, yet the handler stays registered and the
// chain can run again, so the second call runs it and logs a second "called".
TEST_F(KbdHandler, ErrorInAHandlerDoesNotBlockLaterChains) {
  bool fail = true;
  h.AddKeyDownHandler([&](TCustomCodeEditor*, TVirtualKey&, TShiftState) {
    log.push_back("called");
    if (fail) throw std::runtime_error("boom");
  });
  TVirtualKey key = 'A';
  EXPECT_THROW(h.ExecuteKeyDown(nullptr, key, 0), std::runtime_error);
  fail = false;
  h.ExecuteKeyDown(nullptr, key, 0);
  EXPECT_EQ(log, (std::vector<std::string>{"called", "called"}));
}

}  // namespace
}  // namespace velmora
