#pragma once
// The fields each report window sums in its grid's footer, by template type. The windows show
// these sums and the default templates print the same; a report without footer sums has none.
// No widgets here (the build's template generator links this file too).

#include <QString>
#include <QStringList>

// Field names as the window's columns name them (compare without regard to case); empty when the
// report has no footer sums.
QStringList ReportFooterSums(const QString& muBanLeiXin);
