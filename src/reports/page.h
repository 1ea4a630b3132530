// What running a layout gives: pages of placed items (texts, lines, boxes)
// at twip positions from the paper's top left corner.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reports/paper.h"
#include "reports/style.h"

namespace reports {

enum class ItemKind { Text, Line, Box };

struct Item {
  ItemKind kind = ItemKind::Text;
  std::string name;  // the control it was placed from
  // Texts and boxes.
  Twips left = 0, top = 0, width = 0, height = 0;
  // Lines.
  Twips x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  // Texts.
  std::string text;
  Font font;
  Align align = Align::Left;
  bool wordWrap = false;
  Color foreColor = kBlack;
  Color backColor = kTransparent;
  Pen pen;
};

struct Page {
  int number = 0;  // 1-based
  std::vector<Item> items;

  // First item placed from the named control on this page; nullptr if none.
  const Item* find(std::string_view name) const;
  // Every item placed from the named control, in the order placed.
  std::vector<const Item*> findAll(std::string_view name) const;
};

struct Document {
  std::string title;        // the layout's name
  std::string caption;      // what the preview and the PDF are called: the printed title
  std::string printerName;  // empty: the default printer
  int paperSize = kPaperA4;
  Twips paperWidth = 0, paperHeight = 0;  // portrait
  Orientation orientation = Orientation::Portrait;
  Margins margins;
  std::vector<Page> pages;

  // Size of a page as it is printed (landscape swaps the sides).
  Twips pageWidth() const { return orientation == Orientation::Landscape ? paperHeight : paperWidth; }
  Twips pageHeight() const { return orientation == Orientation::Landscape ? paperWidth : paperHeight; }
};

}  // namespace reports
