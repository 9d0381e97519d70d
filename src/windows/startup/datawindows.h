#pragma once
// The windows of account sets, login and update as the program uses them.

class QWidget;
class TDm1;

// Gives the data module its detail dialog and update window.
void InstallDataWindows(TDm1& dm);
// The chooser, modal; true when an account set was chosen (ZtInfo then names it).
bool XuanZeZangTao(QWidget* owner);
// The login window, modal; true when the operator logged in.
bool DenLu(QWidget* owner);
// The update window, modal, with the addresses and certificate of the program's settings; true
// when an update was installed.
bool ShowUpdateForm(QWidget* owner);
