#pragma once
// Names of the program's temporary files, and how the start-up cleanup recognises them.

#include <QString>

// A hidden temporary name beside `target`, "." + name + ".ledger-tmp-<pid>-<random>", that the
// program recognises as its own (IsProgramTempFile). No file of that name exists when it returns.
QString ProgramTempName(const QString& target);
// Whether a file name is one of the program's temporary files (ProgramTempName, or the
// "<name>.XXXXXX" of earlier versions beside the settings and layout files).
bool IsProgramTempFile(const QString& name);
// Whether a temporary file of the program is stale: its writer process is gone, or (a name without
// the process) it is older than an hour.
bool IsStaleProgramTempFile(const QString& path);
