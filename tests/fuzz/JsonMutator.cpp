// Changing bytes nearly always breaks a JSON text, so most mutations change its tree instead.

#include <nlohmann/json.hpp>

#include <cstring>
#include <random>

// Supplied by libFuzzer: its ordinary mutation of bytes, within the given room.
extern "C" size_t LLVMFuzzerMutate(uint8_t* bytes, size_t size, size_t room);

namespace {

using Node = nlohmann::json;

constexpr unsigned ONE_IN_SO_MANY_CHANGES_BYTES = 4;
constexpr size_t SMALL_NUMBERS = 12;
constexpr size_t LONGEST_SAFE_NESTING = 64;

// Makes one random change to a JSON tree. The seed fixes all the choices, so the same tree and
// seed give the same result.
class TreeMutator {
public:
    explicit TreeMutator(unsigned seed) : random(seed) {}

    // Half of the draws, 3 to 5, copy another node. The collected pointers hold for a single
    // change, since replacing or resizing a node can free others, so they are gathered anew on
    // each call.
    void Mutate(Node& root) {
        nodes.clear();
        Collect(root, 0);
        Node& node = AnyNode();
        switch (Below(6)) {
        case 0: node = Extreme(); break;
        case 1: Resize(node); break;
        case 2: ChangeScalar(node); break;
        default: CopyFromSameKind(node); break;
        }
    }

private:
    size_t Below(size_t bound) { return random() % bound; }

    // The root is added first, so the list is never empty and AnyNode never divides by zero. Nodes
    // at depth 64 are still added, but not their children, which bounds the recursion.
    void Collect(Node& node, size_t depth) {
        nodes.push_back(&node);
        if (!node.is_structured() || depth == LONGEST_SAFE_NESTING) return;
        for (Node& child : node) Collect(child, depth + 1);
    }

    Node& AnyNode() { return *nodes[Below(nodes.size())]; }

    Node Extreme() {
        static const Node EXTREMES = Node::parse(R"([null, true, "", [], {}, -1, 0, 100, 1000, 100000, 2147483647,
                                                     -2147483648, 4294967296, 0.5, 3e38, -3e38, 1e300])");
        return EXTREMES[Below(EXTREMES.size())];
    }

    void Resize(Node& node) {
        // An empty container has no item to pick, and Below(0) would divide by zero.
        if (!node.is_structured() || node.empty()) return;
        const auto item = std::next(node.begin(), static_cast<ptrdiff_t>(Below(node.size())));
        if (node.is_array() && Below(2) == 0) {
            // Copies the item before the array grows, because growing may move its elements.
            node.push_back(Node(*item));
        } else {
            node.erase(item);
        }
    }

    void ChangeScalar(Node& node) {
        if (node.is_boolean()) {
            node = !node.get<bool>();
        } else if (node.is_primitive()) {
            // Null, strings and numbers all become a number from 0 to 11; arrays and objects are
            // left as they are.
            node = Below(SMALL_NUMBERS);
        }
    }

    void CopyFromSameKind(Node& node) {
        const Node& other = AnyNode();
        if (other.type() == node.type()) {
            // The other node may lie inside this one, so it is copied before the old value is
            // dropped.
            node = Node(other);
        } else {
            ChangeScalar(node);
        }
    }

    std::mt19937 random;
    std::vector<Node*> nodes;
};

} // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* bytes, size_t size, size_t room, unsigned seed) {
    Node tree = Node::parse(bytes, bytes + size, nullptr, false);
    // Texts that are not JSON, and one seed in four, get the byte mutation. The parse above
    // reports failure by a discarded value, not by an exception.
    if (tree.is_discarded() || seed % ONE_IN_SO_MANY_CHANGES_BYTES == 0) return LLVMFuzzerMutate(bytes, size, room);
    TreeMutator(seed).Mutate(tree);
    const std::string text = tree.dump();
    // Nothing has been written yet, so returning the old size leaves the input unchanged.
    if (text.size() > room) return size;
    std::memcpy(bytes, text.data(), text.size()); // NOLINT(bugprone-not-null-terminated-result)
    return text.size();
}
