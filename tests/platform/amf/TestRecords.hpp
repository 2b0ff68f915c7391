/*
 * Defines the records the codec tests encode and decode, with members listed in X macros that the
 * record macros expand. TNode links to another TNode through next, so tests can build shared
 * references and cycles, and TLeaf adds further kinds of member. TNode travels under the name
 * "test.Node" only after registerTestAliases() has run.
 */
#pragma once
#include "platform/amf/ClassAliasRegistry.hpp"
#include "platform/reflect/RecordMacros.hpp"

// Small records of the codec tests' own.
namespace amftest {

struct ITNode : public virtual ::platform::reflect::Reflectable {
    static constexpr const char* QUALIFIED_NAME = "test::ITNode";
    static void collectInterfaces(std::vector<const char*>& out) { out.push_back(QUALIFIED_NAME); }
};

// FIELD can be read and written, GET is read-only with its getter written by hand below, and
// FIELD_SET is write-only, so tests read secret through secretValue().
#define TEST_MEMBERS_TNode(X)            \
    X(FIELD, TEXT, name, Name)           \
    X(FIELD, INT, count, Count)          \
    X(FIELD, REF(::amftest::TNode), next, Next) \
    X(GET, TEXT, label, Label)           \
    X(FIELD_SET, INT, secret, Secret)

class TNode : public ::platform::reflect::Record, public virtual ITNode {
    TUMLET_ROOT_RECORD(TNode, ITNode, "test", TEST_MEMBERS_TNode)
    int32_t secretValue() const { return secret_; }
};
inline ::platform::reflect::Text TNode::getLabel() const { return std::string("label"); }

#define TEST_MEMBERS_TLeaf(X)            \
    X(FIELD, UINT, mask, Mask)           \
    X(FIELD, NUM, ratio, Ratio)          \
    X(FIELD, BOOL, flag, Flag)           \
    X(FIELD, LIST, items, Items)         \
    X(FIELD, OBJ, extra, Extra)          \
    X(FIELD, ANY, any, Any)              \
    X(FIELD, LOCAL(int), local, Local)

// A record on TNode; its class has no alias unless a test gives it one.
class TLeaf : public TNode {
    TUMLET_RECORD(TLeaf, TNode, ::platform::reflect::NoInterface, "test", TEST_MEMBERS_TLeaf)
};

inline void registerTestAliases() {
    ::platform::amf::ClassAliasRegistry::instance().registerClassAlias<TNode>("test.Node");
}

}  // namespace amftest
