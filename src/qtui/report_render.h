// Drawing report pages with QPainter: on screen, to PDF and to printers.
#pragma once

#include <QFont>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include "reports/page.h"

class QPainter;
class QPrinter;

namespace qtui {

// Font families a layout's font name prints in, best first: 宋体/新宋体 a
// CJK serif, 楷体_GB2312 a kai face, any other name a CJK sans.
QStringList reportFontFamilies(const std::string& name);

// The QFont for a layout font on painter's device when one twip is scale
// device pixels.
QFont reportFont(const reports::Font& font, double scale, const QPainter& painter);

// Paper of the document (its sheet, orientation, no margins).
QPageLayout reportPageLayout(const reports::Document& document);

// Paints one page with the paper's top left corner at the painter's origin;
// scale is device pixels per twip.
void paintReportPage(QPainter& painter, const reports::Page& page, double scale);

// Writes every page to a PDF file with the fonts embedded. Needs no
// display (runs on the offscreen platform). False when the file cannot be
// written.
bool writeReportPdf(const reports::Document& document, const QString& path);

// Prints every page on printer, whose device is already chosen; sets its
// paper to the document's. False when the printer cannot be opened.
bool printReport(const reports::Document& document, QPrinter& printer);

}  // namespace qtui
