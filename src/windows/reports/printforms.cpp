// Registration of the print windows and the template chooser, with the document print seam.

#include "widgets/foundation/formregistry.h"
#include "widgets/foundation/printseam.h"
#include "windows/reports/frmdanjumubanxuanze.h"
#include "windows/reports/frmdayinbase.h"

namespace {

// The chooser as the document seam speaks to it.
class TfrmDanJuMuBanXuanZeForm : public TfrmDanJuMuBanXuanZe, public IDanJuMuBanXuanZe {
 public:
  using TfrmDanJuMuBanXuanZe::TfrmDanJuMuBanXuanZe;
  void SetMuBanLeiXin(const QString& v) override { TfrmDanJuMuBanXuanZe::MuBanLeiXin = v; }
  // This method has the same name as the field of the base class and hides it, so the qualified
  // name is what reads the field. The two getters below do the same.
  TMuBanXuanZeJieGuo XuanZeJieGuo() const override { return TfrmDanJuMuBanXuanZe::XuanZeJieGuo; }
  QString MuBanMin() const override { return TfrmDanJuMuBanXuanZe::MuBanMin; }
  QString MubanFileName() const override { return TfrmDanJuMuBanXuanZe::MubanFileName; }
};

// A document print window as the document seam speaks to it.
class TFrmDanJuDaYinForm : public TFrmDanJuDaYin, public IDanJuDaYin {
 public:
  using TFrmDanJuDaYin::TFrmDanJuDaYin;
  void SetMuBan(const QString& muBanLeiXin, const QString& muBanMin, const QString& muBanFile) override {
    MuBanLeiXin = muBanLeiXin;
    MuBanMin = muBanMin;
    MuBanFile = muBanFile;
  }
  void SetData(const QString& zbXml, const QString& cbXml) override {
    LoadPacketXml(*CdsZb, zbXml);
    // A window without details never touches CdsCb, whatever cbXml holds.
    if (HasConBiao) LoadPacketXml(*CdsCb, cbXml);
  }
  // Qualified because the plain name would call this override again without end. The bool of the
  // base method is dropped, as the seam's method returns nothing.
  void ZhiJieDaYin() override { TFrmDanJuDaYin::ZhiJieDaYin(); }
};

}  // namespace

void RegisterPrintForms() {
  FormRegistry::Register(kDanJuMuBanXuanZeClass,
                         [](const TFormArgs& args) -> QWidget* { return new TfrmDanJuMuBanXuanZeForm(args.Owner); });
  for (const TPrintWindowDef& def : PrintWindowDefs()) {
    // The factories run long after this loop, so they capture a pointer to the table entry and not
    // the loop reference. The pointer stays good because PrintWindowDefs returns a static vector
    // that is const once built.
    const TPrintWindowDef* d = &def;
    if (def.Kind == TPrintKind::DanJu) {
      FormRegistry::Register(def.Class(),
                             [d](const TFormArgs& args) -> QWidget* { return new TFrmDanJuDaYinForm(*d, args.Owner); });
    } else {
      FormRegistry::Register(def.Class(),
                             [d](const TFormArgs& args) -> QWidget* { return new TFrmBaoBiaoDaYin(*d, args.Owner); });
    }
  }
}
