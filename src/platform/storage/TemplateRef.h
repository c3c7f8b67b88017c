#pragma once
// A cheap shared handle to a loaded template (a prefab file such as
// "balls/red"). Copying it copies a pointer; the template itself is parsed
// once and shared by every handle.
#include <memory>
#include <string>

namespace engine {

class PreparedTemplate;

class TemplateRef {
public:
    TemplateRef() = default;
    explicit TemplateRef(std::shared_ptr<const PreparedTemplate> prepared) : prepared_(std::move(prepared)) {}

    // True when the handle names a template that loaded (possibly with
    // reported field errors, but with a tree to build).
    explicit operator bool() const;
    // The resource path the template was loaded under ("balls/red"); empty
    // for an empty handle.
    const std::string& path() const;
    // The name of the template's root node ("red").
    const std::string& rootName() const;

    const PreparedTemplate* get() const { return prepared_.get(); }
    // A handle that does not keep the template alive (templates refer to
    // each other this way; see FieldCodec<TemplateRef>).
    std::weak_ptr<const PreparedTemplate> weak() const { return prepared_; }
    bool operator==(const TemplateRef& o) const { return prepared_ == o.prepared_; }

private:
    std::shared_ptr<const PreparedTemplate> prepared_;
};

}  // namespace engine
