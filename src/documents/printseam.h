#pragma once
// Printing a document through the window-class registry: the template chooser
// "TfrmDanJuMuBanXuanZe" and the document's print window are created by class name, so documents
// do not link the print windows. Nothing happens when the chooser is not registered.
//
// The windows exchange their values as Qt properties:
//   chooser in:       MuBanLeiXin (QString)
//   chooser out:      XuanZeJieGuo (int, TMuBanXuanZeJieGuo: 0 print, 1 preview, 2 cancel; missing = cancel),
//                     MuBanMin, MuBanFile (QString)
//   print window in:  MuBanLeiXin, MuBanMin, MuBanFile, CdsZbXml, CdsCbXml (XML data packets)
//   print window:     shown modally for a preview; invokable ZhiJieDaYin() prints at once.

#include "foundation/core/records.h"

#include <QString>

class QWidget;

inline constexpr const char16_t* kMuBanXuanZeClass = u"TfrmDanJuMuBanXuanZe";

struct TMuBanChoice {
  TMuBanXuanZeJieGuo JieGuo = MbXzQx;
  QString MuBanMin;
  QString MuBanFile;
};

// Shows the chooser for the template type; the choice (MbXzQx when cancelled or not registered).
TMuBanChoice ChooseMuBan(QWidget* owner, const QString& muBanLeiXin);
// Creates the print window by class name with the packets, previews it or prints it at once.
// False when the class is not registered.
bool RunDanJuDaYin(QWidget* owner, const QString& daYinClass, const QString& muBanLeiXin, const TMuBanChoice& choice,
                   const QString& zbXml, const QString& cbXml);
