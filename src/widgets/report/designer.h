#pragma once
// The template designer: a modal editor on one template file. Objects are selected, moved and sized
// with the mouse or the keyboard (arrows move by the grid step, Shift+arrows size, Delete removes,
// Enter opens the properties); bands and objects are added and removed; every change can be undone.
// Beside the drawing: the datasets with their field aliases and the report functions with their
// descriptions; activating an entry inserts it into the selected text or, without one, into a new
// text of the current band. The file is written only by "保存" (or when leaving with changes and the
// operator agrees), whole or not at all. There is deliberately no command to add or delete pages,
// to start a new report or to preview.

#include "core/report/reportdata.h"
#include "core/report/reportfunctions.h"
#include "core/report/reporttemplate.h"
#include "widgets/report/designerscene.h"

#include <QDialog>
#include <QGraphicsView>
#include <QUndoStack>

#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class TRptDesigner;

// The drawing's view: forwards the editing keys to the designer. objectName "DesignView".
class TRptDesignView : public QGraphicsView {
 public:
  TRptDesignView(TRptDesigner* designer, QGraphicsScene* scene, QWidget* parent = nullptr);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  TRptDesigner* designer_;
};

class TRptDesigner : public QDialog {
  Q_OBJECT

 public:
  struct Selection {
    std::vector<TRptObjRef> objects;
    int band = -1;  // selected band when no object is selected
  };

  // `dataSets` and `functions` (either may be null) must outlive the designer.
  TRptDesigner(const TReportDataSets* dataSets, const TRptFunctionRegistry* functions, QWidget* parent = nullptr);
  ~TRptDesigner() override;

  // Loads the template to edit; false (and nothing to edit) when the file is not a template.
  bool LoadFile(const QString& path, QString* error);
  const QString& FileName() const { return fileName_; }
  const TRptTemplate& Template() const { return tpl_; }
  bool IsModified() const { return !undo_.isClean(); }
  // Writes the file when there are unsaved changes; a failure is shown and returns false.
  bool Save();

  QUndoStack* UndoStack() { return &undo_; }
  TRptDesignScene* Scene() { return scene_; }
  TRptDesignView* View() { return view_; }
  QTreeWidget* DataSetTree() { return treeDataSets_; }
  QTreeWidget* FunctionTree() { return treeFunctions_; }
  // The content of the one selected text, edited in place; insertions go to its cursor.
  QLineEdit* TextEdit() { return edtText_; }

  Selection CurrentSelection() const;
  void Select(const Selection& selection);
  // The band new objects go to: the selected band, the band of the first selected object, or the
  // band last worked on; -1 without bands.
  int CurrentBand() const;

  // Editing commands (the toolbar, the keys and the lists call these).
  void AddObject(TRptObjectKind kind);
  void AddBand(TRptBandType type);
  void DeleteSelection();
  void DeleteBand();
  void MoveBand(int delta);
  void EditProperties();
  void EditObject(TRptObjRef ref);
  void EditBand(int band);
  void EditPage();
  void InsertExpression(const QString& expr);
  void MoveSelection(double dxMm, double dyMm);
  void ResizeSelection(double dwMm, double dhMm);
  void ToggleFontStyle(int which);  // 0 bold, 1 italic, 2 underline
  void SetAlignment(TRptHAlign align);

  void done(int result) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  friend class TRptDesignCommand;
  // BuildUi builds the parts in this order.
  void BuildUi();
  void BuildToolBar(QVBoxLayout* top);
  void BuildTextRow(QVBoxLayout* top);
  void BuildWorkArea(QVBoxLayout* top);
  void ConnectListsAndScene();
  void FillLists();
  // Pushes an undoable change from the current template to `next` (nothing when they save alike).
  void Apply(TRptTemplate next, const Selection& after, const QString& text);
  void SetState(const TRptTemplate& tpl, const Selection& selection);
  void ApplyMoves(const std::vector<TRptObjMove>& moves);
  void ApplyBandHeight(int band, double heightMm);
  void ChangeTexts(const QString& text, const std::function<void(TRptText&)>& change);
  QString UniqueObjectName(const TRptTemplate& tpl, TRptObjectKind kind) const;
  void UpdateStatus();
  void RefreshTextEdit();
  void ApplyTextEdit();
  void FitPageWidth();
  // Where the operator last clicked into the empty body of `band` (mm), if that band.
  std::optional<QPointF> ClickedPlace(int band) const;
  void MarkPlaceholder(int at, const QString& expr);
  void ShowHint(QTreeWidgetItem* item);

  const TReportDataSets* dataSets_;
  const TRptFunctionRegistry* functions_;
  QString fileName_;
  TRptTemplate tpl_;
  QUndoStack undo_;
  int lastBand_ = -1;
  TRptDesignScene* scene_ = nullptr;
  TRptDesignView* view_ = nullptr;
  QTreeWidget* treeDataSets_ = nullptr;
  QTreeWidget* treeFunctions_ = nullptr;
  QLabel* lblHint_ = nullptr;
  QLabel* lblStatus_ = nullptr;
  QLineEdit* edtText_ = nullptr;
  int clickedBand_ = -1;
  QPointF clickedMm_;
  bool fitted_ = false;
  QAction* actSave_ = nullptr;
};

// Runs the designer modally on a template file. False, with `error`, when the file cannot be loaded;
// the file changes only when the operator saved.
bool RunRptDesigner(const QString& path, const TReportDataSets* dataSets, const TRptFunctionRegistry* functions,
                    QWidget* parent, QString* error);
