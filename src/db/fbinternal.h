#pragma once
// Shared helpers of the database layer (not part of its public interface).

#include "db/fbdatabase.h"

#include <firebird/Interface.h>

namespace fb::detail {

Firebird::IMaster* Master();
Firebird::IUtil* Util();
Firebird::IProvider* Provider();

// An IStatus with its wrapper; Check() throws Error when the last call failed.
class Status {
 public:
  Status();
  ~Status();
  Status(const Status&) = delete;
  Status& operator=(const Status&) = delete;
  Firebird::CheckStatusWrapper* get() { return &wrapper_; }
  bool Failed() const;
  void Check();
  Error MakeError() const;

 private:
  Firebird::IStatus* raw_;
  Firebird::CheckStatusWrapper wrapper_;
};

// Error from a status vector.
Error ErrorFromVector(const intptr_t* vector);

// Connection parameter block for attach, create and services.
QByteArray Utf8(const QString& s);

}  // namespace fb::detail
