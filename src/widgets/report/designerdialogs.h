#pragma once
// The designer's edit dialogs: an object's properties, a band's, the page setup. Each works on a
// copy and hands it back only when the operator confirms and the input is valid.

#include "core/report/reporttemplate.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;

// objectName "DlgRptObject".
class TRptObjectDialog : public QDialog {
  Q_OBJECT

 public:
  TRptObjectDialog(const TRptObject& object, QWidget* parent = nullptr);
  // The edited copy (valid after the dialog was accepted).
  const TRptObject& Result() const { return *result_; }
  std::unique_ptr<TRptObject> TakeResult() { return std::move(result_); }

  void accept() override;

 private:
  // The constructor's parts, in the order it builds them.
  QFormLayout* BuildGeneral(const TRptObject& object);
  QGroupBox* BuildTextBox(const TRptText& t);
  QGroupBox* BuildLineBox(const TRptLine& l);
  QGroupBox* BuildPictureBox(const TRptPicture& p);
  QGroupBox* BuildFrameBox(const TRptObject& object);
  bool Collect(QString* error);
  void LoadPicture();

  std::unique_ptr<TRptObject> result_;
  QByteArray imageData_;
  QLineEdit* edtName_;
  QDoubleSpinBox *spnLeft_, *spnTop_, *spnWidth_, *spnHeight_;
  QLineEdit* edtVisible_;
  QCheckBox *chkFrameLeft_, *chkFrameTop_, *chkFrameRight_, *chkFrameBottom_;
  QDoubleSpinBox* spnFrameWidth_;
  QLineEdit *edtFrameColor_, *edtFill_;
  // Text
  QPlainTextEdit* memText_ = nullptr;
  QComboBox* cbbFont_ = nullptr;
  QDoubleSpinBox* spnFontSize_ = nullptr;
  QCheckBox *chkBold_ = nullptr, *chkItalic_ = nullptr, *chkUnderline_ = nullptr;
  QLineEdit* edtFontColor_ = nullptr;
  QComboBox *cbbHAlign_ = nullptr, *cbbVAlign_ = nullptr;
  QCheckBox *chkWordWrap_ = nullptr, *chkStretch_ = nullptr;
  QComboBox *cbbFormatKind_ = nullptr, *cbbFormat_ = nullptr;
  // Line
  QDoubleSpinBox* spnLineWidth_ = nullptr;
  QLineEdit* edtLineColor_ = nullptr;
  // Picture
  QCheckBox* chkKeepAspect_ = nullptr;
};

// objectName "DlgRptBand". `dataSets` fills the dataset list of data bands; `otherNames` are the
// names of the template's other bands (a band's name must be unique).
class TRptBandDialog : public QDialog {
  Q_OBJECT

 public:
  TRptBandDialog(const TRptBand& band, const QStringList& dataSets, const QStringList& otherNames,
                 QWidget* parent = nullptr);
  const TRptBand& Result() const { return result_; }
  void accept() override;

 private:
  TRptBand result_;
  QStringList otherNames_;
  QLineEdit* edtName_;
  QComboBox* cbbType_;
  QDoubleSpinBox* spnHeight_;
  QComboBox* cbbDataSet_;
  QLineEdit* edtCondition_;
  QLineEdit* edtVisible_;
};

// objectName "DlgRptPage": report name, paper, orientation and margins.
class TRptPageDialog : public QDialog {
  Q_OBJECT

 public:
  TRptPageDialog(const QString& reportName, const TRptPageSetup& page, QWidget* parent = nullptr);
  const TRptPageSetup& Page() const { return page_; }
  QString ReportName() const { return name_; }
  void accept() override;

 private:
  TRptPageSetup page_;
  QString name_;
  QLineEdit* edtReportName_;
  QComboBox* cbbPaper_;
  QDoubleSpinBox *spnPaperWidth_, *spnPaperHeight_;
  QComboBox* cbbOrientation_;
  QDoubleSpinBox *spnMarginLeft_, *spnMarginTop_, *spnMarginRight_, *spnMarginBottom_;
};
