#pragma once
// What field codecs need from whoever drives them: the scene loader (read,
// with references resolved in a second pass), template copies (references
// inside the copied subtree re-pointed) and the inspector or test
// expectations (write).
#include <functional>
#include <string>

#include "platform/core/node.h"

namespace plat {

class Handled;
class SceneObject;

class ReadContext {
 public:
  virtual ~ReadContext() = default;
  virtual void error(const Node& at, const std::string& message) = 0;
  // Resolves a reference once every object exists. `assign` receives the
  // object the node names (null for none) and returns false when that object
  // lacks what the field needs (`wanted` names it for the error).
  virtual void deferReference(const Node& at, std::string wanted, std::function<bool(SceneObject*)> assign) = 0;
};

class CopyContext {
 public:
  virtual ~CopyContext() = default;
  // The copy of `original` when it lies inside the copied subtree, else itself.
  virtual Handled* remap(Handled* original) = 0;
};

class WriteContext {
 public:
  virtual ~WriteContext() = default;
  virtual Node reference(const SceneObject* target, int componentIndex) = 0;
};

// Writes references as "Root/Child" paths (for logs, inspection and tests).
class PathWriteContext : public WriteContext {
 public:
  Node reference(const SceneObject* target, int componentIndex) override;
};

}  // namespace plat
