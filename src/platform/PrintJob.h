// One print job on a printer or into a file: its page geometry, a canvas to
// measure on before it starts, and a canvas per page while it runs.
#pragma once

#include <string>

#include "platform/Canvas.h"

namespace velmora {

// The paper in device pixels; the canvas origin is the corner of the
// printable area.
struct TPrintGeometry {
  int PhysicalWidth = 2481;
  int PhysicalHeight = 3507;
  int PrintableWidth = 2358;
  int PrintableHeight = 3407;
  int LeftOffset = 65;
  int TopOffset = 50;
  int DpiX = 300;
  int DpiY = 300;
  friend bool operator==(const TPrintGeometry&, const TPrintGeometry&) = default;
};

// A printer as page layout sees it: its paper and a canvas that measures
// fonts at its resolution. The print preview lays out on one, jobs are one.
class TPrintDevice {
 public:
  virtual ~TPrintDevice() = default;
  virtual TPrintGeometry Geometry() const = 0;
  // Measures at the printer's resolution; draws nothing.
  virtual TCanvas& MeasureCanvas() = 0;
};

class TPrintJob : public TPrintDevice {
 public:
  // Starts the job; false when the printer or the file refused it (ErrorText says why).
  virtual bool Begin(const std::string& title) = 0;
  // The canvas of the current page, between Begin and End.
  virtual TCanvas& Canvas() = 0;
  virtual bool NewPage() = 0;
  // Finishes the job; false when its output could not be completed.
  virtual bool End() = 0;
  // Drops the job; a file being written is removed, an old one stays.
  virtual void Abort() = 0;
  virtual std::string ErrorText() const { return {}; }
};

}  // namespace velmora
