/*
 * Checks the Printer paper model. Paper codes map to sheet sizes in twips: an unset code reads as
 * A4, and an unknown code is kept but sized as A4. Custom paper is set through cmToTwips, a new
 * printer starts on the default device with A4, and printer names are matched exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "reports/output.h"
#include "reports/paper.h"

using reports::Printer;

namespace {

// Paper width in centimetres, as layouts compare it (rounded to 0.01).
double widthCm(const Printer& p) { return std::round(p.paperWidth() / 1440 * 2.54 * 100) / 100; }

TEST(Paper, CodesGiveTheirSheetSizes) {
  struct Case {
    int code;
    // readsAs is what paperSize() reports after the code is set; it differs from the code only for
    // 0.
    int readsAs;
    double width, height;
  } cases[] = {
      {9, 9, 11906, 16838},  // A4
      {0, 9, 11906, 16838},  // unset reads as A4
      {1, 1, 12240, 15840},  // Letter
      {77, 77, 11906, 16838},  // unknown code kept, printed on A4
  };
  for (const Case& c : cases) {
    Printer p;
    p.setPaperSize(c.code);
    EXPECT_EQ(p.paperSize(), c.readsAs) << c.code;
    EXPECT_DOUBLE_EQ(p.paperWidth(), c.width) << c.code;
    EXPECT_DOUBLE_EQ(p.paperHeight(), c.height) << c.code;
  }
}

TEST(Paper, WidthInCentimetresMatchesTheLayoutsPaperRules) {
  Printer p;
  // Twips to centimetres: 11906 / 1440 × 2.54 = 21.00 for A4, and Letter's 12240 gives 21.59.
  EXPECT_DOUBLE_EQ(widthCm(p), 21.00);
  p.setPaperSize(reports::kPaperLetter);
  EXPECT_DOUBLE_EQ(widthCm(p), 21.59);
  p.setCustomPaper(reports::cmToTwips(22), reports::cmToTwips(9.32));
  EXPECT_EQ(p.paperSize(), reports::kPaperCustom);
  EXPECT_DOUBLE_EQ(widthCm(p), 22.00);
  // 9.32 cm is 9.32 / 2.54 × 1440 ≈ 5283.8 twips.
  EXPECT_NEAR(p.paperHeight(), 5283.8, 0.1);
}

TEST(Paper, NewPrinterIsTheDefaultDeviceOnA4) {
  Printer p;
  EXPECT_EQ(p.deviceName, "");
  EXPECT_EQ(p.paperSize(), reports::kPaperA4);
}

TEST(Paper, PrinterInstalledComparesNamesExactly) {
  std::vector<std::string> installed = {"HP LaserJet", "EPSON LQ-630K"};
  EXPECT_TRUE(reports::printerInstalled(installed, "EPSON LQ-630K"));
  // Case and prefix differences both fail, and an empty list never matches.
  EXPECT_FALSE(reports::printerInstalled(installed, "epson LQ-630K"));
  EXPECT_FALSE(reports::printerInstalled(installed, "EPSON"));
  EXPECT_FALSE(reports::printerInstalled({}, "HP LaserJet"));
}

}  // namespace
