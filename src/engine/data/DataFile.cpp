// The only place that sees yaml-cpp: YAML text in, DataNode out.
#include "engine/data/DataNode.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <fstream>
#include <sstream>

namespace tartlet {
namespace {

// Copies a YAML node and everything below it, depth first. All nodes of one parse share a single
// file name string through the shared_ptr, so recording the place costs no text copy per node.
DataNode Convert(const YAML::Node& node, const std::shared_ptr<const std::string>& file) {
    DataNode out;
    out.file = file;
    // yaml-cpp counts lines from 0, messages from 1.
    out.line = node.Mark().line + 1;
    switch (node.Type()) {
    case YAML::NodeType::Null:
    case YAML::NodeType::Undefined: out.kind = DataNode::Kind::Null; break;
    case YAML::NodeType::Scalar:
        out.kind = DataNode::Kind::Scalar;
        out.scalar = node.Scalar();
        // yaml-cpp tags a quoted scalar "!" and a plain one "?", so "5" in quotes is marked as
        // text while a bare 5 is not.
        out.quoted = node.Tag() == "!";
        break;
    case YAML::NodeType::Sequence:
        out.kind = DataNode::Kind::Sequence;
        out.items.reserve(node.size());
        for (const auto& item : node) out.items.push_back(Convert(item, file));
        break;
    case YAML::NodeType::Map:
        out.kind = DataNode::Kind::Map;
        for (const auto& entry : node) {
            std::string key = entry.first.Scalar();
            if (out.Get(key)) {
                // The key is converted just for its line, so the message points at the second
                // occurrence.
                DataNode place = Convert(entry.first, file);
                place.Fail("key '" + key + "' appears twice");
            }
            out.entries.push_back({std::move(key), Convert(entry.second, file)});
        }
        break;
    }
    return out;
}

DataNode Parse(std::istream& in, const std::string& name) {
    auto file = std::make_shared<const std::string>(name);
    try {
        return Convert(YAML::Load(in), file);
    } catch (const YAML::Exception& error) {
        throw DataError(fmt::format("{}:{}: {}", name, error.mark.line + 1, error.msg));
    }
}

}  // namespace

DataNode ParseYamlFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw DataError(path + ": cannot open");
    return Parse(in, path);
}

DataNode ParseYamlText(std::string_view text, const std::string& name) {
    std::istringstream in{std::string(text)};
    return Parse(in, name);
}

}  // namespace tartlet
