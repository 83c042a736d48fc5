/*
 * Tests TVPathTree, a tree that starts with a lone root, where each node has child slots numbered
 * 1 to kLinks. NewChild returns the existing child in a slot or creates one. The tree keeps a node
 * count and a marked count, and marking a node twice counts once. When the tree goes, each node's
 * data passes to the virtual ReleaseNodeData, children before parents; TRecordingTree logs that
 * order. TVStringTree keeps a heap string per node, read, written and freed through TVTreeReader
 * and TVTreeWriter, while the plain tree's hooks do nothing.
 */
#include "base/VPathTree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

// Records the order in which node data is released.
class TRecordingTree : public TVPathTree {
 public:
  explicit TRecordingTree(std::vector<std::string>* log) : Log_(log) {}
  // Released here rather than in the base destructor, because once the base destructor runs the
  // override is no longer dispatched to and nothing would be logged.
  ~TRecordingTree() override { ReleaseChildren(); }

  // Logs the node's name, node count and marked count at the moment of release, then frees the
  // string that Name allocated.
  void ReleaseNodeData(TVPathNode* node) override {
    Log_->push_back(TVStringTree::NodeText(node) + "/" + std::to_string(NodeCount()) + "/" +
                    std::to_string(MarkedCount()));
    // Data holds the std::string that Name allocated with new, so the delete matches it.
    delete static_cast<std::string*>(node->Data);
    node->Data = nullptr;
  }

  void Name(TVPathNode* node, const char* name) { node->Data = new std::string(name); }

 private:
  std::vector<std::string>* Log_;
};

TEST(TVPathTreeTest, StartsWithAnEmptyRoot) {
  TVPathTree tree;
  EXPECT_EQ(tree.NodeCount(), 1);
  EXPECT_EQ(tree.MarkedCount(), 0);
  TVPathNode* root = tree.Root();
  EXPECT_EQ(root->Marker, 0);
  EXPECT_EQ(root->Data, nullptr);
  // Link takes a slot number from 1 to kLinks, not a zero-based index.
  for (int p = 1; p <= TVPathNode::kLinks; ++p) EXPECT_EQ(root->Link(p), nullptr);
}

TEST(TVPathTreeTest, BuildsNodesAndCountsMarks) {
  TVPathTree tree;
  TVPathNode* a = tree.NewChild(tree.Root(), 1);
  // Asking again for slot 1 returns the same node, so the count below stays 3.
  EXPECT_EQ(tree.NewChild(tree.Root(), 1), a);
  tree.NewChild(a, 116);
  tree.MarkNode(a);
  tree.MarkNode(a);
  EXPECT_EQ(tree.NodeCount(), 3);
  EXPECT_EQ(tree.MarkedCount(), 1);
  // Slots 0 and 117 are both refused; with 1 and 116 accepted, slot numbers run from 1 to 116.
  EXPECT_THROW(tree.NewChild(a, 0), std::out_of_range);
  EXPECT_THROW(tree.NewChild(a, 117), std::out_of_range);
}

TEST(TVPathTreeTest, ReleaseWalksChildrenBeforeParentsInLinkOrder) {
  std::vector<std::string> log;
  {
    TRecordingTree tree(&log);
    TVPathNode* root = tree.Root();
    // Children are created out of slot order (50 before 2, 116 before 1), so the log shows that
    // release follows slot number, not creation order.
    TVPathNode* b = tree.NewChild(root, 50);
    TVPathNode* a = tree.NewChild(root, 2);
    TVPathNode* a1 = tree.NewChild(a, 116);
    TVPathNode* a0 = tree.NewChild(a, 1);
    tree.Name(a, "a");
    tree.Name(b, "b");
    tree.Name(a0, "a0");
    tree.Name(a1, "a1");
    tree.MarkNode(a0);
    tree.MarkNode(b);
    ASSERT_EQ(tree.NodeCount(), 5);
    ASSERT_EQ(tree.MarkedCount(), 2);
  }
  // Each entry: name / node count / marked count as seen when its data goes;
  // the marker is counted off before, the node itself after.
  EXPECT_EQ(log, (std::vector<std::string>{"a0/5/1", "a1/4/1", "a/3/1", "b/2/0"}));
}

TEST(TVPathTreeTest, DeepPathsAreReleased) {
  TVPathTree tree;
  TVPathNode* node = tree.Root();
  // Builds a single chain 100001 nodes deep, cycling through the slots. Destroying the tree at the
  // end must release all of it.
  for (int i = 0; i < 100000; ++i) node = tree.NewChild(node, 1 + i % TVPathNode::kLinks);
  EXPECT_EQ(tree.NodeCount(), 100001);
}

class TScriptedReader : public TVTreeReader {
 public:
  std::vector<std::string> Texts;
  // Hands out the queued texts front first. Calling it with none left is undefined, so each test
  // queues exactly as many as it reads.
  std::string ReadString() override {
    std::string s = Texts.front();
    Texts.erase(Texts.begin());
    return s;
  }
};

class TRecordingWriter : public TVTreeWriter {
 public:
  std::vector<std::string> Written;
  void WriteString(const std::string& s) override { Written.push_back(s); }
};

TEST(TVStringTreeTest, NodeDataIsAStringThatIsReadWrittenAndReleased) {
  TVStringTree tree;
  TVPathNode* a = tree.NewChild(tree.Root(), 3);
  TVPathNode* b = tree.NewChild(a, 4);
  TScriptedReader reader;
  reader.Texts = {"first", "", "second"};
  tree.ReadNodeData(a, reader);
  tree.ReadNodeData(b, reader);  // empty: nothing stored
  EXPECT_EQ(b->Data, nullptr);
  tree.ReadNodeData(tree.Root(), reader);
  TRecordingWriter writer;
  tree.WriteNodeData(a, writer);
  // b has no data, yet it is written as an empty string, mirroring the empty text it was read
  // from.
  tree.WriteNodeData(b, writer);
  tree.WriteNodeData(tree.Root(), writer);
  EXPECT_EQ(writer.Written, (std::vector<std::string>{"first", "", "second"}));
  // Releasing frees the string and nulls Data, so the later read stores afresh.
  tree.ReleaseNodeData(a);
  EXPECT_EQ(a->Data, nullptr);
  reader.Texts = {"third"};
  tree.ReadNodeData(a, reader);
  EXPECT_EQ(TVStringTree::NodeText(a), "third");
  // Destruction frees every string, the root's too (seen by the leak checker).
}

TEST(TVStringTreeTest, PlainTreeHooksDoNothing) {
  TVPathTree tree;
  TScriptedReader reader;
  reader.Texts = {"x"};
  TRecordingWriter writer;
  tree.ReadNodeData(tree.Root(), reader);
  tree.WriteNodeData(tree.Root(), writer);
  tree.ReleaseNodeData(tree.Root());
  // The plain tree neither consumes reader input nor writes anything.
  EXPECT_EQ(reader.Texts.size(), 1u);
  EXPECT_TRUE(writer.Written.empty());
  EXPECT_EQ(tree.Root()->Data, nullptr);
}

}  // namespace
}  // namespace velmora
