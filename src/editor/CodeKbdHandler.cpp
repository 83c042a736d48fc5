// The keyboard handler between an editor and its owner's key events.
#include "editor/CodeKbdHandler.h"

#include <algorithm>

namespace velmora {

namespace {

template <typename TList>
void RemoveById(TList& list, int id) {
  std::erase_if(list, [id](const auto& h) { return h.Id == id; });
}

}  // namespace

TCodeKbdHandler::THandlerId TCodeKbdHandler::AddKeyDownHandler(TKeyEvent handler) {
  FKeyDownHandlers.push_back({FNextId, std::move(handler)});
  return FNextId++;
}

void TCodeKbdHandler::RemoveKeyDownHandler(THandlerId id) { RemoveById(FKeyDownHandlers, id); }

TCodeKbdHandler::THandlerId TCodeKbdHandler::AddKeyPressHandler(TKeyPressEvent handler) {
  FKeyPressHandlers.push_back({FNextId, std::move(handler)});
  return FNextId++;
}

void TCodeKbdHandler::RemoveKeyPressHandler(THandlerId id) { RemoveById(FKeyPressHandlers, id); }

template <typename TEvent, typename TKey, typename... TArgs>
void TCodeKbdHandler::RunChain(bool& running, const THandlerList<TEvent>& handlers,
                               const TEvent& ownerEvent, TCustomCodeEditor* sender, TKey& key,
                               TArgs... args) {
  if (running) return;
  running = true;
  struct TResetFlag {
    bool& Flag;
    ~TResetFlag() { Flag = false; }
  } reset{running};

  // A handler may add or remove handlers: the chain walks the ids present at
  // its start and skips those removed meanwhile. Each event is copied before
  // the call, so removing or replacing it inside the call is harmless.
  std::vector<THandlerId> ids;
  ids.reserve(handlers.size());
  for (const auto& h : handlers) ids.push_back(h.Id);
  for (auto id = ids.rbegin(); id != ids.rend() && key != 0; ++id) {
    auto found = std::find_if(handlers.begin(), handlers.end(),
                              [id](const auto& h) { return h.Id == *id; });
    if (found == handlers.end() || !found->Event) continue;
    TEvent event = found->Event;
    event(sender, key, args...);
  }
  if (key != 0 && ownerEvent) {
    TEvent event = ownerEvent;
    event(sender, key, args...);
  }
}

void TCodeKbdHandler::ExecuteKeyDown(TCustomCodeEditor* sender, TVirtualKey& key,
                                     TShiftState shift) {
  RunChain(FInKeyDown, FKeyDownHandlers, OnKeyDown, sender, key, shift);
}

void TCodeKbdHandler::ExecuteKeyPress(TCustomCodeEditor* sender, char& key) {
  RunChain(FInKeyPress, FKeyPressHandlers, OnKeyPress, sender, key);
}

}  // namespace velmora
