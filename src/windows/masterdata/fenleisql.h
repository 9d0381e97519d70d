#pragma once

#include <QString>

// Inserts a category row (new serial key, name, parent key or null, depth) through the data module
// with notice 1131 and the row re-read into it. `key` receives the new key; the data module's result
// and `err` are returned as they are.
bool InsertCategory(const QString& flTb, const QString& name, const QString& parentKey, int depth, int pos,
                    int formHandle, QString& key, QString& err);
