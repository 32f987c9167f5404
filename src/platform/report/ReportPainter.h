#pragma once

#include "platform/report/ReportDocument.h"

class QPainter;
class QPagedPaintDevice;

namespace report {

// Draws one page with the painter's origin at the printable area's top-left
// corner, scaled from report pixels to the device's resolution.
void paintPage(QPainter &painter, const ReportPage &page);

// Draws pages from..to (from 1; 0 for all) on a printer or PDF writer that
// the painter has begun on, starting a new sheet between pages.
void paintPages(QPainter &painter, QPagedPaintDevice &device, const ReportDocument &document,
                int fromPage = 0, int toPage = 0);

} // namespace report
