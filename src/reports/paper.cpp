#include "reports/paper.h"

namespace reports {
namespace {

struct PaperDims {
  int code;
  Twips width, height;
};

// Sizes in twips (an inch is 1440, a millimetre 1440 / 25.4).
constexpr PaperDims kPapers[] = {
    {1, 12240, 15840},   // Letter 8.5 x 11 in
    {5, 12240, 20160},   // Legal 8.5 x 14 in
    {8, 16838, 23811},   // A3
    {9, 11906, 16838},   // A4
    {11, 8391, 11906},   // A5
    {13, 10319, 14572},  // B5 (JIS)
};

PaperDims dims(int code) {
  for (const PaperDims& p : kPapers)
    if (p.code == code) return p;
  return kPapers[3];
}

}  // namespace

void Printer::setPaperSize(int code) { paperSize_ = code == 0 ? kPaperA4 : code; }

void Printer::setCustomPaper(Twips width, Twips height) {
  paperSize_ = kPaperCustom;
  customWidth_ = width;
  customHeight_ = height;
}

Twips Printer::paperWidth() const {
  if (paperSize_ == kPaperCustom && customWidth_ > 0) return customWidth_;
  return dims(paperSize_).width;
}

Twips Printer::paperHeight() const {
  if (paperSize_ == kPaperCustom && customHeight_ > 0) return customHeight_;
  return dims(paperSize_).height;
}

}  // namespace reports
