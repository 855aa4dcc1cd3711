/*
 * Parses a VS_VERSIONINFO block in two steps. NodeReader turns the bytes into a tree of
 * VersionNode, checking that each node fits inside its parent. readVersionInfo then interprets the
 * tree: the root's value becomes the fixed file information, and the StringFileInfo and
 * VarFileInfo children are picked out by key. Any malformed node empties the whole result; other
 * children appear only in blockKeys or varKeys.
 */
#include "versioninfo.h"

#include "bytereader.h"

namespace Zemlo::Testing {
namespace {

// Every node of the block: length, value length, type (1 text, 0 binary), a NUL-terminated
// UTF-16 key, the value and the children, each starting on a 32-bit boundary.
struct VersionNode
{
    std::u16string key;
    uint16_t type = 0;
    std::vector<uint8_t> value;
    std::vector<VersionNode> children;
};

// Thirteen 32-bit fields; readVersionInfo rejects a root value of any other size.
constexpr size_t kFixedFileInfoSize = 52;
// Bounds recursion, so deeply nested nodes fail instead of recursing on.
constexpr int kMaxDepth = 8;

size_t align4(size_t offset)
{
    // Rounds up to a multiple of 4, e.g. 13 to 16 and 16 to 16.
    return (offset + 3) & ~size_t{3};
}

class NodeReader
{
public:
    explicit NodeReader(const std::vector<uint8_t>& bytes) : in(bytes) {}

    std::optional<VersionNode> readRoot()
    {
        VersionNode root;
        // The whole block is the root's parent, so the root may not overrun it; bytes after the
        // root are ignored.
        if (!readNode(0, in.data().size(), 0, root) || !in.ok())
            return std::nullopt;
        return root;
    }

private:
    bool readNode(size_t start, size_t parentEnd, int depth, VersionNode& node)
    {
        const uint16_t length = in.u16(start);
        const uint16_t valueLength = in.u16(start + 2);
        node.type = in.u16(start + 4);
        const size_t end = start + length;
        // The header words are read before this check, and in.ok() tells whether they lay inside
        // the bytes. A length under 6 cannot hold the header and, at 0, would keep the parent's
        // child loop from advancing.
        if (!in.ok() || depth > kMaxDepth || length < 6 || end > parentEnd)
            return false;

        size_t at = start + 6;
        if (!readKey(at, end, node.key))
            return false;

        at = align4(at);
        // valueLength counts 16-bit units for text nodes and bytes for binary ones; e.g. a text
        // value of length 5 takes 10 bytes.
        const size_t valueBytes = node.type == 1 ? size_t{valueLength} * 2 : valueLength;
        if (valueBytes > 0) {
            // Testing at > end first keeps end - at from wrapping around.
            if (at > end || valueBytes > end - at)
                return false;
            const auto begin = in.data().begin() + static_cast<std::ptrdiff_t>(at);
            node.value.assign(begin, begin + static_cast<std::ptrdiff_t>(valueBytes));
            at += valueBytes;
        }

        for (at = align4(at); at < end;) {
            VersionNode child;
            if (!readNode(at, end, depth + 1, child))
                return false;
            // The next sibling starts at this child's start plus its length, rounded up to 4
            // bytes.
            at = align4(at + in.u16(at));
            node.children.push_back(std::move(child));
        }
        return true;
    }

    // Reads up to the NUL and leaves `at` behind it.
    bool readKey(size_t& at, size_t end, std::u16string& key)
    {
        // A key that reaches end before its NUL fails the node.
        for (; at + 2 <= end; at += 2) {
            const uint16_t unit = in.u16(at);
            if (unit == 0) {
                at += 2;
                return true;
            }
            key.push_back(static_cast<char16_t>(unit));
        }
        return false;
    }

    ByteReader in;
};

FixedFileInfo fixedFileInfo(const std::vector<uint8_t>& value)
{
    ByteReader in(value);
    FixedFileInfo info;
    uint32_t* fields[] = {&info.signature,      &info.structVersion,      &info.fileVersionHigh,
                          &info.fileVersionLow, &info.productVersionHigh, &info.productVersionLow,
                          &info.fileFlagsMask,  &info.fileFlags,          &info.fileOs,
                          &info.fileType,       &info.fileSubtype,        &info.fileDateHigh,
                          &info.fileDateLow};
    size_t offset = 0;
    for (uint32_t* field : fields) {
        *field = in.u32(offset);
        offset += 4;
    }
    return info;
}

VersionString versionString(const VersionNode& node)
{
    VersionString string{node.key, {}, false};
    // The value is read as little-endian UTF-16 in byte pairs; a trailing odd byte and everything
    // after the first NUL are dropped.
    for (size_t i = 0; i + 1 < node.value.size(); i += 2) {
        const auto unit = static_cast<char16_t>(node.value[i] | (node.value[i + 1] << 8));
        if (unit == 0) {
            string.terminated = true;
            break;
        }
        string.value.push_back(unit);
    }
    return string;
}

void readStringFileInfo(const VersionNode& block, VersionInfo& info)
{
    for (const VersionNode& table : block.children) {
        VersionStringTable strings{table.key, {}};
        for (const VersionNode& entry : table.children)
            strings.strings.push_back(versionString(entry));
        info.stringTables.push_back(std::move(strings));
    }
}

void readVarFileInfo(const VersionNode& block, VersionInfo& info)
{
    for (const VersionNode& var : block.children) {
        info.varKeys.push_back(var.key);
        // Only Translation's value is decoded; other keys are just listed.
        if (var.key != u"Translation")
            continue;
        ByteReader in(var.value);
        // Each translation takes 4 bytes: the language, then the code page, 16 bits each.
        for (size_t offset = 0; offset + 4 <= var.value.size(); offset += 4)
            info.translations.push_back({in.u16(offset), in.u16(offset + 2)});
    }
}

} // namespace

std::optional<VersionInfo> readVersionInfo(const std::vector<uint8_t>& block)
{
    const auto root = NodeReader(block).readRoot();
    // A block that parses but whose root value is not exactly the fixed file information's size
    // still answers nothing.
    if (!root || root->value.size() != kFixedFileInfoSize)
        return std::nullopt;

    VersionInfo info;
    info.rootKey = root->key;
    info.fixed = fixedFileInfo(root->value);
    for (const VersionNode& child : root->children) {
        info.blockKeys.push_back(child.key);
        if (child.key == u"StringFileInfo")
            readStringFileInfo(child, info);
        else if (child.key == u"VarFileInfo")
            readVarFileInfo(child, info);
    }
    return info;
}

} // namespace Zemlo::Testing
