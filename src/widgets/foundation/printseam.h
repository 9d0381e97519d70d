#pragma once
// How documents reach printing without linking the print windows: the template chooser and each
// document's print window are created by class name through the form registry and spoken to through
// the two interfaces below, which the print library's windows implement. A class that is not
// registered (or does not implement its interface) counts as a cancelled choice: nothing is printed.

#include "core/foundation/records.h"

#include <QString>

class QDialog;
class QWidget;

// Class name of the template chooser in the form registry.
inline const QString kDanJuMuBanXuanZeClass = QStringLiteral("TfrmDanJuMuBanXuanZe");

// The template chooser: given the template type, shown modally, then read.
class IDanJuMuBanXuanZe {
 public:
  virtual ~IDanJuMuBanXuanZe() = default;
  virtual void SetMuBanLeiXin(const QString& muBanLeiXin) = 0;
  // MbXzDy (print), MbXzYl (preview) or MbXzQx (cancelled).
  virtual TMuBanXuanZeJieGuo XuanZeJieGuo() const = 0;
  virtual QString MuBanMin() const = 0;  // name of the chosen template
  virtual QString MubanFileName() const = 0;  // its file
};

// A document's print window: the template and the data packets, then preview (shown modally) or print.
class IDanJuDaYin {
 public:
  virtual ~IDanJuDaYin() = default;
  virtual void SetMuBan(const QString& muBanLeiXin, const QString& muBanMin, const QString& muBanFile) = 0;
  // Master packet (one row) and detail packet (empty text for documents without details), as XML.
  virtual void SetData(const QString& zbXml, const QString& cbXml) = 0;
  virtual void ZhiJieDaYin() = 0;
};

struct TMuBanXuanZe {
  TMuBanXuanZeJieGuo JieGuo = MbXzQx;
  QString MuBanMin;
  QString MubanFileName;
};

// Runs the registered chooser modally (owner `owner`) for the template type; MbXzQx when the chooser
// is not registered or was cancelled.
TMuBanXuanZe ChooseDanJuMuBan(QWidget* owner, const QString& muBanLeiXin);

// Creates the print window `className` (owner `owner`), hands it the template and the packets, then
// previews it (MbXzYl, shown modally) or prints it (MbXzDy); the window is freed afterwards. False when
// the class is not registered or is no print window.
bool RunDanJuDaYin(QWidget* owner, const QString& className, const QString& muBanLeiXin, const TMuBanXuanZe& muBan,
                   const QString& zbXml, const QString& cbXml);
