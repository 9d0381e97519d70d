/*
 * Turns band types and object kinds into the Chinese captions and name prefixes shown for them.
 * The band caption builds on the type caption and adds the data set or group condition when there
 * is one.
 */
#include "lib/report/designercommon.h"

const std::vector<TRptBandType>& RptDesignBandTypes() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const std::vector<TRptBandType> kTypes = {
      TRptBandType::ReportTitle, TRptBandType::PageHeader,  TRptBandType::ColumnHeader,
      TRptBandType::MasterData,  TRptBandType::DetailData,  TRptBandType::GroupHeader,
      TRptBandType::GroupFooter, TRptBandType::Summary,     TRptBandType::PageFooter};
  return kTypes;
}

QString RptDesignBandTypeCaption(TRptBandType type) {
  switch (type) {
    case TRptBandType::ReportTitle: return QStringLiteral("报表标题");
    case TRptBandType::PageHeader: return QStringLiteral("页眉");
    case TRptBandType::ColumnHeader: return QStringLiteral("列标题");
    case TRptBandType::MasterData: return QStringLiteral("主数据");
    case TRptBandType::DetailData: return QStringLiteral("明细数据");
    case TRptBandType::GroupHeader: return QStringLiteral("分组头");
    case TRptBandType::GroupFooter: return QStringLiteral("分组尾");
    case TRptBandType::Summary: return QStringLiteral("报表合计");
    case TRptBandType::PageFooter: return QStringLiteral("页脚");
  }
  // Reached only by a value without a case above, so a new band type shows a blank caption until
  // it gets one.
  return {};
}

QString RptDesignBandCaption(const TRptBand& band) {
  QString s = RptDesignBandTypeCaption(band.Type());
  if (IsRptDataBand(band.Type()) && !band.DataSet().isEmpty()) s += QStringLiteral(" - ") + band.DataSet();
  // A group header with condition "Region" and no data set reads "分组头 - Region".
  if (band.Type() == TRptBandType::GroupHeader && !band.Condition().isEmpty()) s += QStringLiteral(" - ") + band.Condition();
  return s;
}

QString RptDesignObjectPrefix(TRptObjectKind kind) {
  switch (kind) {
    case TRptObjectKind::Text: return QStringLiteral("Memo");
    case TRptObjectKind::Line: return QStringLiteral("Line");
    case TRptObjectKind::Rect: return QStringLiteral("Shape");
    case TRptObjectKind::Picture: return QStringLiteral("Picture");
  }
  return {};
}
