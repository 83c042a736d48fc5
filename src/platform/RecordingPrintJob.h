// A print job for tests: the fixed 300-dpi geometry and a recording canvas per page.
#pragma once

#include <memory>
#include <vector>

#include "platform/PrintJob.h"
#include "platform/RecordingCanvas.h"

namespace velmora {

// A print job that draws onto recording canvases, one per page, so tests can inspect what each
// page received.
class TRecordingPrintJob : public TPrintJob {
 public:
  enum class TState { Idle, Running, Ended, Aborted, Refused };

  // The default 25 by 50 cell suits the 300-dpi default geometry.
  explicit TRecordingPrintJob(int charWidth = 25, int lineHeight = 50,
                              TPrintGeometry geometry = {});

  TPrintGeometry Geometry() const override { return Geometry_; }
  // The measure canvas is separate from the pages, so measuring during layout leaves no entries on
  // any page.
  TCanvas& MeasureCanvas() override { return Measure_; }
  bool Begin(const std::string& title) override;
  // This is the page NewPage added last, or the first page right after Begin.
  TCanvas& Canvas() override { return *Pages_.back(); }
  bool NewPage() override;
  bool End() override;
  void Abort() override { State_ = TState::Aborted; }
  // The text follows the Refuse flag, not the state, so it reads "refused" even before Begin is
  // called.
  std::string ErrorText() const override { return Refuse ? "refused" : ""; }

  // Begin fails when set.
  bool Refuse = false;

  TState State() const { return State_; }
  const std::string& Title() const { return Title_; }
  int PageCount() const { return int(Pages_.size()); }
  // Index 0 is the page that Begin created.
  const TRecordingCanvas& Page(int index) const { return *Pages_[std::size_t(index)]; }
  int Jobs() const { return Jobs_; }

 private:
  int CharWidth_;
  int LineHeight_;
  TPrintGeometry Geometry_;
  // Built with the same cell size as the pages, so measurements match what the pages record.
  TRecordingCanvas Measure_;
  std::vector<std::unique_ptr<TRecordingCanvas>> Pages_;
  TState State_ = TState::Idle;
  std::string Title_;
  int Jobs_ = 0;
};

}  // namespace velmora
