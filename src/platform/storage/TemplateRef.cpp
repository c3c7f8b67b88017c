#include "platform/storage/TemplateRef.h"

#include "platform/storage/PreparedTemplate.h"

namespace engine {
namespace {
const std::string kEmpty;
}

// A template still loading counts as present: that only happens while another
// template that refers to it (directly or in a cycle) is being parsed.
TemplateRef::operator bool() const { return prepared_ && prepared_->state != PreparedTemplate::State::Failed; }

const std::string& TemplateRef::path() const { return prepared_ ? prepared_->resourcePath : kEmpty; }

const std::string& TemplateRef::rootName() const {
    if (!prepared_ || prepared_->roots.empty()) return kEmpty;
    return prepared_->nodes[static_cast<size_t>(prepared_->roots.front())].name;
}

}  // namespace engine
