/*
 * Supplies the designer's wording for bands and the stems of generated object names; a band's
 * caption is its type's caption, extended by the dataset or the group condition.
 */
#include "widgets/report/designercommon.h"

using namespace Qt::StringLiterals;

const std::vector<TRptBandType>& RptDesignBandTypes() {
  // Built on first use and then shared, so the returned reference stays valid. The band dialog
  // uses positions in this list as combo indexes and reads the type back by them.
  static const std::vector<TRptBandType> kTypes = {
      TRptBandType::ReportTitle, TRptBandType::PageHeader, TRptBandType::ColumnHeader,
      TRptBandType::MasterData,  TRptBandType::DetailData, TRptBandType::GroupHeader,
      TRptBandType::GroupFooter, TRptBandType::Summary,    TRptBandType::PageFooter};
  return kTypes;
}

QString RptDesignBandTypeCaption(TRptBandType type) {
  switch (type) {
    case TRptBandType::ReportTitle: return u"报表标题"_s;
    case TRptBandType::PageHeader: return u"页眉"_s;
    case TRptBandType::ColumnHeader: return u"列标题"_s;
    case TRptBandType::MasterData: return u"主数据"_s;
    case TRptBandType::DetailData: return u"明细数据"_s;
    case TRptBandType::GroupHeader: return u"分组头"_s;
    case TRptBandType::GroupFooter: return u"分组尾"_s;
    case TRptBandType::Summary: return u"报表合计"_s;
    case TRptBandType::PageFooter: return u"页脚"_s;
  }
  return {};
}

QString RptDesignBandCaption(const TRptBand& band) {
  QString s = RptDesignBandTypeCaption(band.Type());
  // A blank dataset or condition adds nothing: a master band over Orders reads "主数据 - Orders", one
  // without a dataset just "主数据".
  if (IsRptDataBand(band.Type()) && !band.DataSet().isEmpty()) s += u" - "_s + band.DataSet();
  if (band.Type() == TRptBandType::GroupHeader && !band.Condition().isEmpty()) s += u" - "_s + band.Condition();
  return s;
}

QString RptDesignObjectPrefix(TRptObjectKind kind) {
  switch (kind) {
    case TRptObjectKind::Text: return u"Memo"_s;
    case TRptObjectKind::Line: return u"Line"_s;
    case TRptObjectKind::Rect: return u"Shape"_s;
    case TRptObjectKind::Picture: return u"Picture"_s;
  }
  return {};
}
