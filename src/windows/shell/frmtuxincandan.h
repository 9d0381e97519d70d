#pragma once
// The graphical start page: five coloured selector panels, five pages of picture buttons.

#include "widgets/foundation/frmbase.h"
#include "windows/shell/windowcatalogue.h"

#include <QColor>
#include <vector>

class QLabel;
class QTabWidget;
class QToolButton;
class TFrmZuCuangKou;

struct TStartButtonDef {
  int Page;  // 0 系统维护, 1 购销管理, 2 钱流管理, 3 仓库管理, 4 资料管理
  QString Caption;
  QString ClassName;
  int Pos;
  TStartButtonKind Kind;
  QString Section;  // Entry: ini section of the entry window; Rule: the rule name
  bool ForceModal = false;
  bool Hidden = false;
  QString Heading;  // Rule: heading of the editor
};

// The buttons of the window catalogue, page by page in their order.
const std::vector<TStartButtonDef>& StartPageTable();

class TFrmTuXinCanDan : public TFrmBase {
  Q_OBJECT
 public:
  explicit TFrmTuXinCanDan(TFrmZuCuangKou* mainWindow, QWidget* parent = nullptr);
  ~TFrmTuXinCanDan() override;

  static const QColor kSelectedColor;  // $80FFFF
  static const QColor kUnselectedColor;  // $E4E4E4

  void ChuShiZhi() override;
  // Saved system settings (notice 1138, applied by the data module first): the new company name.
  void ExecuteCmd(const TCommandInfo& cmd) override;
  // Makes page `index` active and colours the panels.
  void SelectPage(int index);
  int CurrentPage() const;
  QColor PanelColor(int index) const;
  // The button of `def` (same order as StartPageTable()).
  QToolButton* Button(int tableIndex) const { return buttons_[static_cast<size_t>(tableIndex)]; }
  void ClickButton(const TStartButtonDef& def);
  // Opens an entry window: modal (owner the start page) or as a child window of the main window.
  void OpenEntry(int pos, const QString& section, bool forceModal, const QString& className);
  // Enables the buttons whose window class is registered.
  void UpdateButtonState();
  // lbl1 gets the company name; lbl5 moves to its right edge.
  void SetCompanyName(const QString& name);
  // Lets the window go when the program ends.
  void AllowClose() { allowClose_ = true; }

  QLabel* lbl1;
  QLabel* lbl5;
  QLabel* img1;

 protected:
  void done(int result) override;
  void FormShow() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RecolorPanels();

  TFrmZuCuangKou* main_;
  QTabWidget* pgc1_;
  QLabel* panels_[5];
  std::vector<QToolButton*> buttons_;
  bool allowClose_ = false;
  bool shown_ = false;
};

extern TFrmTuXinCanDan* FrmTuXinCanDan;
