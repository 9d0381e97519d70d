/*
 * Holds the process-wide map from class name to window factory and the pointer to the form host.
 * Both are statics inside functions, created on first use, so a registration during static
 * initialisation finds the map ready. Nothing here locks.
 */
#include "widgets/foundation/formregistry.h"

#include <QHash>

namespace {
QHash<QString, TFormFactory>& Factories() {
  static QHash<QString, TFormFactory> map;
  return map;
}
IFormHost*& HostSlot() {
  static IFormHost* host = nullptr;
  return host;
}
}  // namespace

IFormHost* FormHost() { return HostSlot(); }
void SetFormHost(IFormHost* host) { HostSlot() = host; }

namespace FormRegistry {

void Register(const QString& className, TFormFactory factory) {
  // Create calls the stored factory without testing it, so an empty one is not let in; an earlier
  // registration stays.
  if (!factory) return;
  Factories().insert(className, std::move(factory));
}

void Unregister(const QString& className) { Factories().remove(className); }

bool IsRegistered(const QString& className) { return Factories().contains(className); }

QWidget* Create(const QString& className, const TFormArgs& args) {
  const auto it = Factories().constFind(className);
  if (it == Factories().constEnd()) return nullptr;
  return (*it)(args);
}

QStringList Names() {
  QStringList names = Factories().keys();
  // QHash gives its keys in no fixed order.
  names.sort();
  return names;
}

}  // namespace FormRegistry
