#include "platform/Graphics.h"

namespace velmora {

TColor ColorToRGB(TColor c) {
  if (!IsSystemColor(c)) return c;
  switch (c & 0xFF) {
    case 5: return clWhite;                       // window background
    case 8: return clBlack;                       // window text
    case 12: return RGBColor(0xAB, 0xAB, 0xAB);  // behind documents and pages
    case 13: return RGBColor(0x00, 0x78, 0xD7);  // selection background
    case 14: return clWhite;                      // selection text
    case 15: return RGBColor(0xF0, 0xF0, 0xF0);  // button face
    case 17: return RGBColor(0x6D, 0x6D, 0x6D);  // disabled text
    case 24: return RGBColor(0xFF, 0xFF, 0xE1);  // tool tips
    default: return clBlack;
  }
}

}  // namespace velmora
