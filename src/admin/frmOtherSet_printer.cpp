// The settings dialog's printer setup and layout preview.
#include <memory>
#include <string>

#include "admin/frmOtherSet.h"
#include "admin/frmPrinterSetup.h"
#include "app/printdispatch.h"

namespace admin {

namespace {

// Preview paper of a print format, in centimetres.
struct PreviewPaper {
  double width, height;
};

PreviewPaper previewPaper(const std::string& layout) {
  if (layout == "actPurchaseCard") return {21, 29.7};
  if (layout == "Dy5") return {5.5, 11.6};
  if (layout == "dy6") return {23, 9.32};
  if (layout == "Dy7") return {23, 14};
  return {22, 9.32};
}

}  // namespace

void frmOtherSet::Command3_Click() {
  auto& c = ctx();
  app::ApplyDocumentPrinter(c, Test);
  auto& setup = forms().instance<frmPrinterSetup>("frmPrinterSetup");
  setup.Device = Test.printer().deviceName;
  setup.PaperCode = Test.printer().paperSize();
  setup.Accepted = false;
  setup.show(ui::Modal);
  if (setup.Accepted) {
    Test.printer().deviceName = setup.Device;
    Test.printer().setPaperSize(setup.PaperCode);
  }
  showPaperSize();
  txtPrinterName.setText(Test.printer().deviceName);
}

void frmOtherSet::Command4_Click() {
  int format = SelectedOption(Option3);
  std::string name = app::StockListLayoutName(format, ctx().SystemMode);
  if (name.empty()) return;
  std::unique_ptr<reports::Report> layout = ctx().layouts.create(name, ctx());
  if (!layout) return;
  // The preview has its own printer: the holder's paper stays as it was.
  PreviewPaper paper = previewPaper(name);
  layout->printer().deviceName.clear();
  layout->printer().setCustomPaper(reports::cmToTwips(paper.width), reports::cmToTwips(paper.height));
  layout->show(ctx().reportOutput());
}

}  // namespace admin
