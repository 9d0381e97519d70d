#pragma once
// Drawing the intermediate document: one painter routine for screen, printer, PDF and images.

#include "core/report/reportdocument.h"

#include <QFont>
#include <QPainter>
#include <QString>

// QFont for a template font at `pointSize` points (on a device of the usual 72-points-per-inch scale).
QFont RptQFont(const TRptFont& font, double pointSize);
// Paints `page` with its top left corner at `origin` (device pixels), `pxPerMm` device pixels per mm.
void PaintRptPage(QPainter& painter, const TRptDocPage& page, double pxPerMm, QPointF origin = {});
// Writes every page to a PDF file (replaced only when complete); fonts are embedded.
bool ExportRptPdf(const TRptDocument& doc, const QString& path, QString* error, const QString& title = {});
