// A character-indexed tree of fixed-size nodes, and its variant whose nodes
// carry a string.
#pragma once

#include <cstdint>
#include <string>

#include "base/VObject.h"

namespace velmora {

// One node: a marker byte, a data word and child links at positions 1 to 116.
struct TVPathNode {
  static constexpr int kLinks = 116;

  std::uint8_t Marker = 0;
  void* Data = nullptr;
  TVPathNode* Links[kLinks] = {};

  TVPathNode*& Link(int position) { return Links[position - 1]; }
};

// Where node data is streamed to and from.
class TVTreeWriter {
 public:
  virtual ~TVTreeWriter() = default;
  virtual void WriteString(const std::string& s) = 0;
};

class TVTreeReader {
 public:
  virtual ~TVTreeReader() = default;
  virtual std::string ReadString() = 0;
};

class TVPathTree : public TVObject {
 public:
  TVPathTree();
  ~TVPathTree() override;
  TVPathTree(const TVPathTree&) = delete;
  TVPathTree& operator=(const TVPathTree&) = delete;

  TVPathNode* Root() const { return Root_; }
  int NodeCount() const { return NodeCount_; }
  int MarkedCount() const { return MarkedCount_; }

  // Builds the tree: the child at a position (1 to 116) of a node, created
  // empty when missing.
  TVPathNode* NewChild(TVPathNode* parent, int position);
  // Sets a node's marker and counts it once.
  void MarkNode(TVPathNode* node);

  // Node data hooks; a plain tree keeps no data.
  virtual void ReleaseNodeData(TVPathNode* node);
  virtual void WriteNodeData(TVPathNode* node, TVTreeWriter& writer);
  virtual void ReadNodeData(TVPathNode* node, TVTreeReader& reader);

 protected:
  // Frees every node below the root, depth first, children before their
  // parent. A class that overrides ReleaseNodeData calls it from its own
  // destructor, since the base destructor no longer reaches the override.
  void ReleaseChildren();

 private:
  TVPathNode* Root_;
  int NodeCount_ = 1;
  int MarkedCount_ = 0;
};

// A tree whose node data word points to a separately allocated string.
class TVStringTree : public TVPathTree {
 public:
  TVStringTree() = default;
  ~TVStringTree() override;

  // The node's string, empty when none.
  static std::string NodeText(const TVPathNode* node);

  void ReleaseNodeData(TVPathNode* node) override;
  void WriteNodeData(TVPathNode* node, TVTreeWriter& writer) override;
  // Stores a non-empty string read; an empty one leaves the node as it is.
  void ReadNodeData(TVPathNode* node, TVTreeReader& reader) override;
};

}  // namespace velmora
