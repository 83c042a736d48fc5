#include "base/VPathTree.h"

#include <stdexcept>
#include <vector>

namespace velmora {

// --- TVPathTree ---

TVPathTree::TVPathTree() : Root_(new TVPathNode{}) {}

TVPathTree::~TVPathTree() {
  ReleaseChildren();
  delete Root_;
}

TVPathNode* TVPathTree::NewChild(TVPathNode* parent, int position) {
  if (position < 1 || position > TVPathNode::kLinks)
    throw std::out_of_range("TVPathTree: child position " + std::to_string(position));
  TVPathNode*& link = parent->Link(position);
  if (!link) {
    link = new TVPathNode{};
    ++NodeCount_;
  }
  return link;
}

void TVPathTree::MarkNode(TVPathNode* node) {
  if (node->Marker) return;
  node->Marker = 1;
  ++MarkedCount_;
}

void TVPathTree::ReleaseNodeData(TVPathNode*) {}
void TVPathTree::WriteNodeData(TVPathNode*, TVTreeWriter&) {}
void TVPathTree::ReadNodeData(TVPathNode*, TVTreeReader&) {}

void TVPathTree::ReleaseChildren() {
  // An explicit stack instead of recursion: a path may be very deep.
  struct Frame {
    TVPathNode* Node;
    int Next;  // index into Links of the next link to look at
  };
  std::vector<Frame> stack{{Root_, 0}};
  while (true) {
    Frame& top = stack.back();
    while (top.Next < TVPathNode::kLinks && !top.Node->Links[top.Next]) ++top.Next;
    if (top.Next < TVPathNode::kLinks) {
      TVPathNode* child = top.Node->Links[top.Next];
      stack.push_back({child, 0});
      continue;
    }
    // Every child of top is gone: release top itself from its parent's link.
    TVPathNode* node = top.Node;
    stack.pop_back();
    if (stack.empty()) break;  // the root stays
    Frame& parent = stack.back();
    if (node->Marker) --MarkedCount_;
    ReleaseNodeData(node);
    delete node;
    parent.Node->Links[parent.Next] = nullptr;
    --NodeCount_;
    ++parent.Next;
  }
}

// --- TVStringTree ---

TVStringTree::~TVStringTree() {
  ReleaseChildren();
  // The root gets no data from the walk; free it here should a reader have given it some.
  ReleaseNodeData(Root());
}

std::string TVStringTree::NodeText(const TVPathNode* node) {
  return node->Data ? *static_cast<const std::string*>(node->Data) : std::string();
}

void TVStringTree::ReleaseNodeData(TVPathNode* node) {
  delete static_cast<std::string*>(node->Data);
  node->Data = nullptr;
}

void TVStringTree::WriteNodeData(TVPathNode* node, TVTreeWriter& writer) {
  writer.WriteString(NodeText(node));
}

void TVStringTree::ReadNodeData(TVPathNode* node, TVTreeReader& reader) {
  std::string s = reader.ReadString();
  if (s.empty()) return;
  auto* text = new std::string(std::move(s));
  delete static_cast<std::string*>(node->Data);
  node->Data = text;
}

}  // namespace velmora
