#pragma once
// How windows show their modal children. Tests replace the runner to answer a
// child window without an event loop of its own.

#include <QDialog>
#include <functional>

using TModalRunner = std::function<int(QDialog*)>;

// The runner now in use; the default calls exec().
int RunModal(QDialog* dialog);
// Installs a runner; an empty one restores exec().
void SetModalRunner(TModalRunner runner);
