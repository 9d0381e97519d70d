#pragma once
// Numbering rule editor of one document type (table bhgz, keyed by the master view name).

#include "core/foundation/records.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFrmBianHaoBuiZe : public QDialog {
  Q_OBJECT
 public:
  explicit TFrmBianHaoBuiZe(QWidget* parent = nullptr);

  QString RuleName;  // master view name, e.g. "xsdzbst"
  void SetRule(const QString& ruleName, const QString& heading);

  // Reads the stored rule into the controls; false when the query failed.
  bool LoadRule();
  // The rule as the controls give it; combos that the rule forces to "0" are set so.
  TBianHaoGuiZeInfo RuleFromControls();
  // Shows `rule` in the controls.
  void ShowRule(const TBianHaoGuiZeInfo& rule);
  // The sample number: the first number this rule would give today.
  void RefreshSample();
  void btnSaveClick();
  // The four digits saved in bhw.
  static QString BhwOf(const TBianHaoGuiZeInfo& rule);

  QLabel* lbl1;
  QLineEdit* edtBhqz;
  QComboBox* cbbNws;
  QComboBox* cbbYws;
  QComboBox* cbbRws;
  QComboBox* cbbSxhws;
  QLineEdit* edtSl;
  QPushButton* btnSave;
  QPushButton* btnCancel;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool loading_ = false;
  bool loaded_ = false;
};
