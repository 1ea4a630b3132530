// Paper, margins and the printer a layout prints on. Paper codes are the
// printing interface's: 1 Letter, 9 A4, 256 a custom width and height.
#pragma once

#include <string>

#include "reports/style.h"

namespace reports {

constexpr int kPaperLetter = 1;
constexpr int kPaperA4 = 9;
constexpr int kPaperCustom = 256;

enum class Orientation { Portrait, Landscape };

struct Margins {
  Twips left = 1440, right = 1440, top = 1440, bottom = 1440;
};

// The report's printer: device name, paper code and paper size. Chosen
// before the report runs; layouts read the paper at ReportStart.
class Printer {
 public:
  // Device name of the printer; empty means the system's default printer.
  // Set it only to a name the desktop lists as installed (printerInstalled).
  std::string deviceName;

  // Paper code; a code set to 0 reads as 9 (A4).
  int paperSize() const { return paperSize_; }
  // Takes any code unchanged (0 becomes 9); unknown codes print on A4 paper.
  void setPaperSize(int code);
  // Custom paper of the given size; the code becomes 256.
  void setCustomPaper(Twips width, Twips height);

  // Size of the sheet in portrait, in twips (A4 is 11906 x 16838).
  Twips paperWidth() const;
  Twips paperHeight() const;

 private:
  int paperSize_ = kPaperA4;
  Twips customWidth_ = 0, customHeight_ = 0;
};

}  // namespace reports
