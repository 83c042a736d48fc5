// The keyboard handler between an editor and its owner's key events.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "editor/CodeKeys.h"

namespace velmora {

class TCustomCodeEditor;

using TKeyEvent =
    std::function<void(TCustomCodeEditor* sender, TVirtualKey& key, TShiftState shift)>;
using TKeyPressEvent = std::function<void(TCustomCodeEditor* sender, char& key)>;

// Runs the additional handlers newest first and the owner's event last;
// whoever sets the key to 0 consumes it and ends the chain.
class TCodeKbdHandler {
 public:
  using THandlerId = int;

  // The owner's events, published by the editor as its OnKeyDown and OnKeyPress.
  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;

  THandlerId AddKeyDownHandler(TKeyEvent handler);
  void RemoveKeyDownHandler(THandlerId id);
  THandlerId AddKeyPressHandler(TKeyPressEvent handler);
  void RemoveKeyPressHandler(THandlerId id);

  // A call made while the same kind of chain runs does nothing.
  void ExecuteKeyDown(TCustomCodeEditor* sender, TVirtualKey& key, TShiftState shift);
  void ExecuteKeyPress(TCustomCodeEditor* sender, char& key);

 private:
  template <typename TEvent>
  struct THandler {
    THandlerId Id;
    TEvent Event;
  };
  template <typename TEvent>
  using THandlerList = std::vector<THandler<TEvent>>;

  template <typename TEvent, typename TKey, typename... TArgs>
  static void RunChain(bool& running, const THandlerList<TEvent>& handlers,
                       const TEvent& ownerEvent, TCustomCodeEditor* sender, TKey& key,
                       TArgs... args);

  THandlerList<TKeyEvent> FKeyDownHandlers;
  THandlerList<TKeyPressEvent> FKeyPressHandlers;
  bool FInKeyDown = false;
  bool FInKeyPress = false;
  THandlerId FNextId = 1;
};

}  // namespace velmora
