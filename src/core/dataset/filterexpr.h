#pragma once
// The filter expressions of the client dataset: comparisons of fields with literals or fields,
// joined by and / or / not and parentheses.

#include "core/dataset/datapacket.h"

#include <QString>
#include <memory>

namespace filterexpr {

class Node;

class Expression {
 public:
  // Throws DataPacketError with the reason for an expression that does not parse or names an
  // unknown field.
  Expression(const QString& text, const QList<FieldDef>& fields, bool caseInsensitive);
  ~Expression();
  Expression(Expression&&) noexcept;
  bool Matches(const PacketRow& row) const;

 private:
  std::unique_ptr<Node> root_;
};

}  // namespace filterexpr
