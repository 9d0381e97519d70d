#pragma once
// One way for every date edit: shown as "yyyy-MM-dd" ("yyyy-MM-dd HH:mm:ss" with a time), and Tab,
// Shift+Tab, Enter move between fields as in the other edits instead of stepping through the date's
// parts (the parts are reached with the arrow keys and by clicking).

class QDateTimeEdit;
class QWidget;

inline constexpr char16_t kDateDisplayFormat[] = u"yyyy-MM-dd";
inline constexpr char16_t kDateTimeDisplayFormat[] = u"yyyy-MM-dd HH:mm:ss";

void UseDateConventions(QDateTimeEdit* edit);
// Every date edit inside the widget (the base window does this when it is shown).
void ApplyDateConventions(QWidget* root);
