/*
 * Lays out Dy4 on FormBLayout with Dy2's section structure but its own column table. The heading
 * labels come from the same kLeft table as the detail fields, so each heading and its field start
 * at the same x. It overrides no fill step, so the header, lines and footer are filled entirely by
 * the base class.
 */
#include "printing/Dy4.h"

#include <string>

namespace printing {

namespace {

constexpr reports::Twips kWidth = 11250;
constexpr reports::Twips kRules[] = {750, 2835, 4110, 4677, 5386, 6136, 6945, 9213, 10205};
// The tables are sized by the base class's field count, giving one entry per field.
constexpr int kFields = FormBLayout::kLineFields;
constexpr reports::Twips kLeft[kFields] = {0, 850, 2835, 4110, 4677, 5386, 6136, 6945, 9213, 10205};
constexpr reports::Twips kFieldWidth[kFields] = {709, 1985, 1275, 567, 709, 850, 809, 2268, 992, 992};

}  // namespace

Dy4::Dy4(app::AppContext& ctx) : FormBLayout("Dy4", ctx, {6, true, 22, 6, {1050, 470, 1280}}) {
  margins = {250, 200, 150, 0};
  reports::Section& header = pageHeader();
  header.height = 1050;
  header.label("labTitle", 3118, 0, 7937, 425).font = {"宋体", 14.25, true};
  header.label("LabProvider", 0, 425, 4677, 284);
  header.label("labPrint", 4819, 425, 3118, 284);
  header.label("labListNumber", 8220, 425, 2835, 284);
  header.box("Shape1", 0, 705, kWidth, 375);
  // Labels as Dy2 names them: Label7 the pack size (规格), Label12 the factory.
  const char* const kHeadingNames[kLineFields] = {"Label5",  "Label6",  "Label7",  "Label8",  "Label9",
                                                  "Label10", "Label11", "Label12", "Label14", "Label13"};
  const char* const headings[kLineFields] = {"检索", "产品名称", "", "单位", "数量", "单价", "金额", "生产厂家", "生产批号", "有效期至"};
  for (int k = 0; k < kLineFields; ++k) {
    // Each heading runs to the next column's left edge, and the last one runs to the page width:
    // from 10205 to 11250, so 1045 wide.
    const reports::Twips right = k + 1 < kLineFields ? kLeft[k + 1] : kWidth;
    header.label(kHeadingNames[k], kLeft[k], 709, right - kLeft[k], 283, headings[k]);
  }
  // The header rules span the heading band from 705 to 1080.
  for (int k = 0; k < 9; ++k) header.line("Line" + std::to_string(k + 1), kRules[k], 705, kRules[k], 1080);

  reports::Section& line = detail();
  line.height = 480;
  line.box("Shape2", 0, 0, kWidth, 480);
  for (int k = 1; k <= kLineFields; ++k) {
    // Fields start 100 twips down in the 480-high line.
    line.field(fieldName(k), kLeft[k - 1], 100, kFieldWidth[k - 1], 283);
    fontFields.push_back(fieldName(k));
  }
  for (int k : {5, 6, 7}) control(fieldName(k)).align = reports::Align::Right;
  for (int k = 0; k < 9; ++k) line.line("Line" + std::to_string(k + 11), kRules[k], 0, kRules[k], 480);
  FitFieldsToRules(line, kRules);

  reports::Section& footer = pageFooter();
  footer.height = 1005;
  footer.box("Shape3", 0, 0, kWidth, 320);
  footer.label("Label21", 0, 0, 2551, 320, "本单合计金额（大写）:").font.size = 12;
  footer.label("Field11", 2693, 0, 3543, 320).font.size = 12;
  footer.label("Label22", 5811, 0, 426, 320, "￥:").font.size = 12;
  footer.label("Field12", 6236, 0, 3118, 320).font.size = 12;
  addSignatures(footer);
}

}  // namespace printing
