// The purchase statistics windows' common design.
#include "forms/rangebar.h"
#include "stats/purchasestats.h"

namespace stats {

// Lays out what all three purchase windows share. Each subclass's design calls it first and then
// places its own search control to the right of Label3, which starts at 5500; for example,
// frmSingleStats puts txtFrugScan at 6700.
void PurchaseStatsForm::designCommon(const char* caption, const char* buttonCaption, const char* scanCaption) {
  setCaption(caption);
  setBorderStyle(ui::bsFixedSingle);
  setMaxButton(false);
  setShowInTaskbar(false);
  setStartUpPosition(ui::spCenterScreen);
  move(0, 0, 11400, 7600);
  forms::DesignRangeBar({Toolbar1, Label1, Label2, dtpStart, dtpEnd, Command1, Picture2}, 11400, buttonCaption);
  Label3.setCaption(scanCaption);
  Label3.setTransparent(true);
  Label3.move(5500, 810, 1200, 255);
  mshResult.move(120, 1260, 11100, 5900);
  mshResult.setFixedRows(1);
  mshResult.setFixedCols(1);
}

}  // namespace stats
