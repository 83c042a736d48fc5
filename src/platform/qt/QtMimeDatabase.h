// The shared MIME database as Qt reads it.
#pragma once

#include "platform/MimeDatabase.h"

namespace velmora {

class TQtMimeDatabase : public TMimeDatabase {
 public:
  std::optional<TMimeTypeInfo> TypeForExtension(const std::string& extension) const override;
  std::vector<std::string> Extensions() const override;
};

}  // namespace velmora
