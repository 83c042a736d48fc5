// Stores of named, typed values and the components that save themselves in one.
#include "settings/VPlacement.h"

namespace velmora {

// Clearing the back links keeps clients from calling into a destroyed store.
TVPlacement::~TVPlacement() {
  for (int i = 0; i < Clients_.Count(); ++i) ClientAt(i)->Placement_ = nullptr;
}

void TVPlacement::BeginAccess() {
  // Only an unopened store is opened, so a nested bracket reuses the open back end.
  if (!IsOpen()) OpenStore();
  ++AccessCount_;
}

void TVPlacement::EndAccess() {
  // An unmatched EndAccess is ignored, so the count never goes below zero.
  if (AccessCount_ <= 0) return;
  if (--AccessCount_ == 0 && IsOpen()) CloseStore();
}

void TVPlacement::AttachClient(TVPlacementClient* client) {
  // Null and already attached clients are ignored.
  if (client && Clients_.IndexOfItem(static_cast<void*>(client)) < 0) Clients_.Append(static_cast<void*>(client));
}

void TVPlacement::DetachClient(TVPlacementClient* client) {
  int index = Clients_.IndexOfItem(static_cast<void*>(client));
  if (index >= 0) Clients_.DeleteAt(index);
}

TVPlacementClient* TVPlacement::ClientAt(int index) const {
  return static_cast<TVPlacementClient*>(Clients_.ItemAt(index));
}

TVPlacementAccess::~TVPlacementAccess() {
  if (!Store_) return;
  try {
    Store_->EndAccess();
  } catch (...) {
    // Only reached while another error is on its way out.
  }
}

void TVPlacementAccess::Close() {
  // Store_ is cleared first, so if EndAccess raises, the destructor does not end the bracket a
  // second time.
  TVPlacement* store = Store_;
  Store_ = nullptr;
  if (store) store->EndAccess();
}

TVPlacementClient::~TVPlacementClient() {
  if (Placement_) Placement_->DetachClient(this);
}

void TVPlacementClient::SetPlacement(TVPlacement* placement) {
  if (placement == Placement_) return;
  if (Placement_) Placement_->DetachClient(this);
  Placement_ = placement;
  if (Placement_) Placement_->AttachClient(this);
}

void TVPlacementClient::LoadFrom(TVPlacement& placement) {
  // The hooks run around DoLoad in a fixed order, before and after.
  if (OnBeforeLoad) OnBeforeLoad(placement);
  DoLoad(placement);
  if (OnAfterLoad) OnAfterLoad(placement);
}

void TVPlacementClient::SaveTo(TVPlacement& placement) {
  if (OnBeforeSave) OnBeforeSave(placement);
  DoSave(placement);
  if (OnAfterSave) OnAfterSave(placement);
}

}  // namespace velmora
