// Running a layout: records are fetched one by one and the sections placed
// top to bottom; a section that does not fit starts a new page, each page
// gets its page header and footer, and page counts are filled in at the end.
#include <string>
#include <vector>

#include "reports/report.h"

namespace reports {

class Runner {
 public:
  explicit Runner(Report& report) : r_(report), doc_(report.document_) {}

  void run() {
    if (!r_.initialized_) {
      r_.initialized_ = true;
      r_.initialize();
    }
    r_.tools_.clear();
    doc_ = {};
    r_.pageNumber_ = 0;
    r_.activate();
    r_.reportStart();
    snapshotPaper();

    startPage();
    runRecords();
    place(*r_.reportFooter_);
    finishPage();
    r_.reportEnd();

    for (auto [page, item] : countSlots_)
      doc_.pages[page].items[item].text = std::to_string(doc_.pages.size());
    doc_.caption = printedTitle();
  }

 private:
  // The title label as printed on the first page (labTitle, else the text in
  // the largest font); the layout's name when the first page has no text.
  std::string printedTitle() const {
    auto blank = [](const std::string& t) { return t.find_first_not_of(" \t\r\n") == std::string::npos; };
    if (doc_.pages.empty()) return r_.name_;
    const Page& first = doc_.pages.front();
    if (const Item* t = first.find("labTitle"); t && !blank(t->text)) return t->text;
    const Item* best = nullptr;
    for (const Item& it : first.items)
      if (it.kind == ItemKind::Text && !blank(it.text) && (!best || it.font.size > best->font.size)) best = &it;
    return best ? best->text : r_.name_;
  }

  void snapshotPaper() {
    const Printer& p = r_.printer_;
    doc_.title = r_.name_;
    doc_.printerName = p.deviceName;
    doc_.paperSize = p.paperSize();
    doc_.paperWidth = p.paperWidth();
    doc_.paperHeight = p.paperHeight();
    doc_.orientation = r_.orientation;
    doc_.margins = r_.margins;
  }

  void runRecords() {
    const auto& groups = r_.groups_;
    std::vector<std::string> keys(groups.size());
    bool any = false;
    for (;;) {
      bool eof = false;
      r_.fetchData(eof);
      if (eof) break;
      std::vector<std::string> next(groups.size());
      size_t changed = groups.size();
      for (size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].header->groupKey) next[i] = groups[i].header->groupKey();
        if (changed == groups.size() && (!any || next[i] != keys[i])) changed = i;
      }
      if (any)
        for (size_t j = groups.size(); j-- > changed;) place(*groups[j].footer);
      for (size_t j = changed; j < groups.size(); ++j) place(*groups[j].header);
      keys = std::move(next);
      any = true;
      place(*r_.detail_);
    }
    if (any)
      for (size_t j = groups.size(); j-- > 0;) place(*groups[j].footer);
  }

  void startPage() {
    r_.pageNumber_ = static_cast<int>(doc_.pages.size()) + 1;
    doc_.pages.emplace_back().number = r_.pageNumber_;
    bodyPlaced_ = false;
    y_ = doc_.margins.top;
    r_.pageStart();
    const Section& footer = *r_.pageFooter_;
    bodyBottom_ = doc_.pageHeight() - doc_.margins.bottom - (footer.visible ? footer.height : 0);
    if (r_.pageNumber_ == 1) {
      Section& header = *r_.reportHeader_;
      if (placeFixed(header, y_)) {
        y_ += header.height;
        breakPending_ = header.newPage == NewPage::After || header.newPage == NewPage::BeforeAfter;
      }
    }
    if (placeFixed(*r_.pageHeader_, y_)) y_ += r_.pageHeader_->height;
  }

  void finishPage() {
    Section& footer = *r_.pageFooter_;
    placeFixed(footer, doc_.pageHeight() - doc_.margins.bottom - footer.height);
    r_.pageEnd();
  }

  // A section at a fixed place (report and page headers, page footer).
  bool placeFixed(Section& s, Twips y) {
    if (s.onFormat) s.onFormat();
    if (!s.visible) return false;
    if (s.onBeforePrint) s.onBeforePrint();
    put(s, y);
    return true;
  }

  // A section in the flow of the page body; moves to a new page when it does
  // not fit or a page break is due. A section taller than an empty page is
  // placed all the same, running into the footer.
  void place(Section& s) {
    if (s.onFormat) s.onFormat();
    if (!s.visible || s.empty()) return;
    bool before = s.newPage == NewPage::Before || s.newPage == NewPage::BeforeAfter;
    bool overflow = y_ + s.height > bodyBottom_;
    if (breakPending_ || (bodyPlaced_ && (before || overflow))) {
      finishPage();
      startPage();
    }
    breakPending_ = false;
    if (s.onBeforePrint) s.onBeforePrint();
    put(s, y_);
    y_ += s.height;
    bodyPlaced_ = true;
    breakPending_ = s.newPage == NewPage::After || s.newPage == NewPage::BeforeAfter;
  }

  void put(const Section& s, Twips y) {
    Page& page = doc_.pages.back();
    const Twips x = doc_.margins.left;
    for (const Control& c : s.controls()) {
      if (!c.visible) continue;
      Item item;
      item.name = c.name;
      item.pen = c.pen;
      item.backColor = c.backColor;
      if (c.kind == ControlKind::Line) {
        item.kind = ItemKind::Line;
        item.x1 = x + c.x1;
        item.y1 = y + c.y1;
        item.x2 = x + c.x2;
        item.y2 = y + c.y2;
      } else {
        item.kind = c.kind == ControlKind::Box ? ItemKind::Box : ItemKind::Text;
        item.left = x + c.left;
        item.top = y + c.top;
        item.width = c.width;
        item.height = c.height;
      }
      if (c.isText()) {
        item.text = c.kind == ControlKind::PageNumber ? std::to_string(page.number) : c.text;
        item.font = c.font;
        item.align = c.align;
        item.wordWrap = c.wordWrap;
        item.foreColor = c.foreColor;
        if (c.kind == ControlKind::PageCount) {
          item.text.clear();
          countSlots_.emplace_back(doc_.pages.size() - 1, page.items.size());
        }
      }
      page.items.push_back(std::move(item));
    }
  }

  Report& r_;
  Document& doc_;
  Twips y_ = 0;
  Twips bodyBottom_ = 0;
  bool bodyPlaced_ = false;
  bool breakPending_ = false;
  std::vector<std::pair<size_t, size_t>> countSlots_;  // page, item
};

const Document& Report::run() {
  Runner(*this).run();
  return document_;
}

}  // namespace reports
