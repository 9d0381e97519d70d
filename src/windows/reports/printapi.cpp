/*
 * Carries one print from template choice to finished report. PrintDanJu and PrintBaoBiao ask
 * ChooseMuBan for a template, then combine its answer with the caller's XML into a job.
 * RunDanJuPrint or RunBaoBiaoPrint creates the window by class name, sets the template fields,
 * loads the packets and hands over to Run, which prints at once or previews. The window is held by
 * a unique_ptr, so it is destroyed when that call returns.
 */
#include "windows/reports/printapi.h"

#include "widgets/foundation/cdshelpers.h"
#include "widgets/foundation/formregistry.h"
#include "widgets/foundation/modalrun.h"
#include "windows/reports/frmdanjumubanxuanze.h"
#include "windows/reports/frmdayinbase.h"

#include <memory>

namespace {

// Null when the registry yields no widget or one of another type. The cast is tested before
// release(), so a widget of the wrong type still belongs to w and is destroyed on return.
template <class T>
std::unique_ptr<T> CreatePrintWindow(const QString& className, QWidget* owner) {
  TFormArgs args;
  args.Owner = owner;
  args.fIsShowModal = true;
  std::unique_ptr<QWidget> w(FormRegistry::Create(className, args));
  if (!dynamic_cast<T*>(w.get())) return nullptr;
  return std::unique_ptr<T>(static_cast<T*>(dynamic_cast<T*>(w.release())));
}

// Preview (modal) or direct print; true when it printed.
bool Run(TFrmDaYinBase& w, bool zhiJieDaYin) {
  if (zhiJieDaYin) return w.ZhiJieDaYin();
  RunModal(&w);
  return w.HasPrinted;
}

}  // namespace

TMuBanXuanZe ChooseMuBan(const QString& muBanLeiXin, QWidget* owner) {
  TfrmDanJuMuBanXuanZe chooser(owner);
  chooser.MuBanLeiXin = muBanLeiXin;
  RunModal(&chooser);
  TMuBanXuanZe r;
  r.JieGuo = chooser.XuanZeJieGuo;
  // After a cancel the template fields stay empty, so callers test JieGuo before using them.
  if (r.JieGuo != MbXzQx) {
    r.MuBanMin = chooser.MuBanMin;
    r.MubanFileName = chooser.MubanFileName;
  }
  return r;
}

bool RunDanJuPrint(const TDanJuPrintJob& job, QWidget* owner) {
  auto w = CreatePrintWindow<TFrmDanJuDaYinBase>(job.PrintClass, owner);
  if (!w) return false;
  w->MuBanLeiXin = job.MuBanLeiXin;
  w->MuBanMin = job.MuBanMin;
  w->MuBanFile = job.MuBanFile;
  if (!LoadPacketXml(*w->CdsZb, job.ZbXml)) return false;
  if (w->HasConBiao && !LoadPacketXml(*w->CdsCb, job.CbXml)) return false;
  return Run(*w, job.ZhiJieDaYin);
}

bool RunBaoBiaoPrint(const TBaoBiaoPrintJob& job, QWidget* owner) {
  auto w = CreatePrintWindow<TFrmBaoBiaoDaYinBase>(job.PrintClass, owner);
  if (!w) return false;
  w->MuBanLeiXin = job.MuBanLeiXin;
  w->MuBanMin = job.MuBanMin;
  w->MuBanFile = job.MuBanFile;
  if (!LoadPacketXml(*w->Cds1, job.RowsXml)) return false;
  if (!LoadPacketXml(*w->CdsTonJiTiaoJian, job.TiaoJianXml)) return false;
  // Set after the load, when the rows are there; a null SortBy leaves the index alone.
  if (job.SortBy) SetCdsSortIndex(*w->Cds1, *job.SortBy);
  w->SetOtherCds();
  return Run(*w, job.ZhiJieDaYin);
}

TMuBanXuanZeJieGuo PrintDanJu(QWidget* owner, const QString& printClass, const QString& muBanLeiXin,
                              const QString& zbXml, const QString& cbXml) {
  const TMuBanXuanZe mb = ChooseMuBan(muBanLeiXin, owner);
  if (mb.JieGuo == MbXzQx) return MbXzQx;
  // MbXzDy becomes ZhiJieDaYin = true; MbXzYl, the answer left after the cancel test, becomes a
  // preview.
  RunDanJuPrint({printClass, muBanLeiXin, mb.MuBanMin, mb.MubanFileName, zbXml, cbXml, mb.JieGuo == MbXzDy}, owner);
  return mb.JieGuo;
}

TMuBanXuanZeJieGuo PrintBaoBiao(QWidget* owner, const QString& printClass, const QString& muBanLeiXin,
                                const QString& rowsXml, const QString& tiaoJianXml, const TCols_zv* sortBy) {
  const TMuBanXuanZe mb = ChooseMuBan(muBanLeiXin, owner);
  if (mb.JieGuo == MbXzQx) return MbXzQx;
  RunBaoBiaoPrint(
      {printClass, muBanLeiXin, mb.MuBanMin, mb.MubanFileName, rowsXml, tiaoJianXml, sortBy, mb.JieGuo == MbXzDy},
      owner);
  return mb.JieGuo;
}
