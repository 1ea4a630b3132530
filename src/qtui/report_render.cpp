/*
 * Turns report pages, whose positions and sizes are in twips, into QPainter calls, and supplies
 * the fonts and paper layout shared by screen, PDF and printer. paintReportPage draws a page's
 * items in their stored order, scaled by device pixels per twip. paintDocument drives it page by
 * page on a device whose paper reportPageLayout has already set. writeReportPdf and printReport
 * set paper and title before painting, while the preview calls paintReportPage directly.
 */
#include "qtui/report_render.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace qtui {
namespace {

// The value is read as a QRgb with alpha ignored, so every drawn colour is opaque. Transparency is
// tested separately by transparent().
QColor toColor(reports::Color c) { return QColor::fromRgb(static_cast<QRgb>(c)); }

bool transparent(reports::Color c) { return c == reports::kTransparent; }

QPen toPen(const reports::Pen& pen, double scale) {
  if (pen.style == reports::LineStyle::None) return Qt::NoPen;
  QPen p(toColor(pen.color));
  // Width scales with the page but never falls below one device pixel. For example, 10 twips at
  // scale 0.067 is 0.67 px and is drawn 1 px wide.
  p.setWidthF(std::max(pen.width * scale, 1.0));
  switch (pen.style) {
    case reports::LineStyle::Dash: p.setStyle(Qt::DashLine); break;
    case reports::LineStyle::Dot: p.setStyle(Qt::DotLine); break;
    default: p.setStyle(Qt::SolidLine); break;
  }
  return p;
}

QRectF rectOf(const reports::Item& item, double scale) {
  return QRectF(item.left * scale, item.top * scale, item.width * scale, item.height * scale);
}

void paintText(QPainter& painter, const reports::Item& item, double scale) {
  QRectF rect = rectOf(item, scale);
  // Background, then frame, then text, so the text lies over both.
  if (!transparent(item.backColor)) painter.fillRect(rect, toColor(item.backColor));
  if (item.pen.style != reports::LineStyle::None) {
    painter.setPen(toPen(item.pen, scale));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
  }
  // An empty text still gets its background and frame.
  if (item.text.empty()) return;
  QFont font = reportFont(item.font, scale, painter);
  painter.setFont(font);
  painter.setPen(toColor(item.foreColor));
  // Text is always top-aligned; align chooses only the horizontal place.
  int flags = Qt::AlignTop;
  switch (item.align) {
    case reports::Align::Left: flags |= Qt::AlignLeft; break;
    case reports::Align::Center: flags |= Qt::AlignHCenter; break;
    case reports::Align::Right: flags |= Qt::AlignRight; break;
  }
  if (item.wordWrap) flags |= Qt::TextWordWrap;
  // Text stays within its width, as the designer sized it; a line of a font
  // taller than the box is not cut at the bottom.
  QRectF clip = rect;
  // A box 200 twips high at scale 0.067 is 13.3 px. If the font's line is 16 px, the clip grows to
  // 16 px so the first line stays whole.
  clip.setHeight(std::max(rect.height(), QFontMetricsF(font, painter.device()).height()));
  // save and restore confine the clip to this item, so later items are not cut by it.
  painter.save();
  painter.setClipRect(clip, Qt::IntersectClip);
  painter.drawText(clip, flags, QString::fromStdString(item.text));
  painter.restore();
}

}  // namespace

QStringList reportFontFamilies(const std::string& name) {
  if (name == "宋体" || name == "新宋体" || name == "SimSun" || name == "NSimSun")
    return {"AR PL UMing CN", "Noto Serif CJK SC", "WenQuanYi Micro Hei"};
  if (name == "楷体_GB2312" || name == "楷体" || name == "KaiTi_GB2312" || name == "KaiTi")
    return {"AR PL UKai CN", "AR PL UMing CN", "WenQuanYi Micro Hei"};
  // Names not listed above, an empty name included, get the sans list.
  return {"WenQuanYi Micro Hei", "Noto Sans CJK SC", "AR PL UMing CN"};
}

QFont reportFont(const reports::Font& font, double scale, const QPainter& painter) {
  QFont f;
  f.setFamilies(reportFontFamilies(font.name));
  // One point is 20 twips; pointSizeF is in the device's own points.
  int dpi = painter.device() ? painter.device()->logicalDpiY() : 96;
  // font.size is in points: times 20 gives twips, times scale gives device pixels, times 72/dpi
  // gives device points. For example, 9 pt at scale 96/1440 on a 96 dpi device is
  // 9*20*0.0667*72/96 = 9 pt, and at zoom 2 it becomes 18.
  f.setPointSizeF(std::max(font.size * 20 * scale * 72 / dpi, 0.5));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setStyleStrategy(QFont::PreferAntialias);
  return f;
}

QPageLayout reportPageLayout(const reports::Document& document) {
  QSizeF mm(document.paperWidth / 1440 * 25.4, document.paperHeight / 1440 * 25.4);
  // Twips over 1440 are inches, and times 25.4 they are millimetres. FuzzyMatch lets a size close
  // to a standard sheet be taken as that sheet.
  QPageSize size(mm, QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
  auto orientation =
      document.orientation == reports::Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
  // With zero margins, item positions are measured from the paper's top left corner.
  return QPageLayout(size, orientation, QMarginsF(0, 0, 0, 0));
}

void paintReportPage(QPainter& painter, const reports::Page& page, double scale) {
  // The hints are set on the caller's painter and stay set after the call.
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  for (const reports::Item& item : page.items) {
    switch (item.kind) {
      case reports::ItemKind::Line:
        // A line without a pen style draws nothing, whereas a box without one still fills its back
        // colour because toPen gives NoPen.
        if (item.pen.style == reports::LineStyle::None) break;
        painter.setPen(toPen(item.pen, scale));
        painter.drawLine(QPointF(item.x1 * scale, item.y1 * scale), QPointF(item.x2 * scale, item.y2 * scale));
        break;
      case reports::ItemKind::Box:
        painter.setPen(toPen(item.pen, scale));
        painter.setBrush(transparent(item.backColor) ? QBrush(Qt::NoBrush) : QBrush(toColor(item.backColor)));
        painter.drawRect(rectOf(item, scale));
        // The brush is reset so the items after this one are not filled with it.
        painter.setBrush(Qt::NoBrush);
        break;
      case reports::ItemKind::Text:
        paintText(painter, item, scale);
        break;
    }
  }
}

namespace {

// Paints every page on a device already set to the document's paper.
template <typename Device>
bool paintDocument(const reports::Document& document, Device& device) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  // resolution() is in dots per inch, so dividing by 1440 gives device units per twip; at the
  // PDF's 1200 dpi that is 0.833.
  const double scale = device.resolution() / 1440.0;
  for (size_t i = 0; i < document.pages.size(); ++i) {
    // Each page after the first starts a new sheet. A failing newPage stops painting and returns
    // false.
    if (i > 0 && !device.newPage()) return false;
    paintReportPage(painter, document.pages[i], scale);
  }
  // A document with no pages just begins and ends the painter.
  return painter.end();
}

}  // namespace

bool writeReportPdf(const reports::Document& document, const QString& path) {
  QPdfWriter writer(path);
  writer.setPageLayout(reportPageLayout(document));
  // This resolution fixes the scale that paintDocument computes.
  writer.setResolution(1200);
  // The caption names the PDF, or the title when the caption is empty.
  writer.setTitle(QString::fromStdString(document.caption.empty() ? document.title : document.caption));
  writer.setCreator(QStringLiteral("qzr"));
  return paintDocument(document, writer);
}

bool printReport(const reports::Document& document, QPrinter& printer) {
  // Full page puts the painter's origin at the paper's corner, not the printable area's, to match
  // the zero margins.
  printer.setFullPage(true);
  printer.setPageLayout(reportPageLayout(document));
  printer.setDocName(QString::fromStdString(document.caption.empty() ? document.title : document.caption));
  return paintDocument(document, printer);
}

}  // namespace qtui
