/*
 * Plays a print job for tests. Begin either refuses, following the Refuse flag, or starts a fresh
 * list of pages with one recording canvas. NewPage appends another canvas, and End only marks the
 * state.
 */
#include "platform/RecordingPrintJob.h"

namespace velmora {

TRecordingPrintJob::TRecordingPrintJob(int charWidth, int lineHeight, TPrintGeometry geometry)
    : CharWidth_(charWidth), LineHeight_(lineHeight), Geometry_(geometry),
      Measure_(charWidth, lineHeight) {}

bool TRecordingPrintJob::Begin(const std::string& title) {
  if (Refuse) {
    State_ = TState::Refused;
    return false;
  }
  // Only accepted jobs are counted. A refused Begin leaves the count and the pages from the
  // previous job untouched.
  ++Jobs_;
  Title_ = title;
  // Pages from the previous job are dropped, so Page() only shows the latest job.
  Pages_.clear();
  Pages_.push_back(std::make_unique<TRecordingCanvas>(CharWidth_, LineHeight_));
  State_ = TState::Running;
  return true;
}

bool TRecordingPrintJob::NewPage() {
  Pages_.push_back(std::make_unique<TRecordingCanvas>(CharWidth_, LineHeight_));
  return true;
}

bool TRecordingPrintJob::End() {
  State_ = TState::Ended;
  return true;
}

}  // namespace velmora
