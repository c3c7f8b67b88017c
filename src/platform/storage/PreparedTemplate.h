#pragma once
// A template file after parsing: a flat list of nodes in depth-first order
// (every parent before its children), each with its components already
// matched to their registered types and their field data converted. Building
// an instance walks this list once.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/storage/ComponentRegistry.h"
#include "platform/storage/FieldContext.h"

namespace engine {

struct PreparedComponent {
    std::shared_ptr<const ComponentType> type;
    bool enabled = true;
    std::vector<std::unique_ptr<PreparedField>> fields;
    std::vector<std::string> fieldNames;  // parallel to fields, for error messages
};

struct PreparedNode {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vec3 position{};
    float rotationZ = 0;
    Vec3 scale{1, 1, 1};
    int parent = -1;  // index into the node list; -1 for a root
    std::vector<PreparedComponent> components;
};

class PreparedTemplate {
public:
    enum class State { Loading, Ready, Failed };

    State state = State::Loading;
    std::string resourcePath;  // "balls/red"
    std::string file;          // the file it came from, for messages
    std::vector<PreparedNode> nodes;
    std::vector<std::string> nodePaths;  // "Root/Child", parallel to nodes, for messages
    std::vector<int> roots;              // one for a template; a scene file has several
    std::unordered_map<std::string, int> nodeIndex;  // reference path -> node
    TemplateResolver resolver;           // for custom fields set at instantiation

    int find(const std::string& path) const {
        auto it = nodeIndex.find(path);
        return it == nodeIndex.end() ? -1 : it->second;
    }
};

}  // namespace engine
