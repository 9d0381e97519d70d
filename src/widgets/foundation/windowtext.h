#pragma once
// Bulk operations over the edit-like widgets of a window (line edits, editable combo boxes, text edits,
// spin and date edits); labels and buttons are never touched.

class QWidget;

void TrimAllText(QWidget* window);
void ClearAllText(QWidget* window);
void SetAllReadOnly(QWidget* window);
