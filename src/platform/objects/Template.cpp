/*
 * Maps resource paths to templates and builds objects from them.
 */
#include "platform/objects/Template.h"

#include "platform/core/Time.h"
#include "platform/objects/Lifecycle.h"

#include <map>
#include <stdexcept>

namespace {

auto& Registry() {
    static std::map<std::string, Template, std::less<>> templates;
    return templates;
}

} // namespace

RegisteredTemplate::RegisteredTemplate(std::string_view path, Builder builder) {
    // "Popups/WinPopup" gives the object name "WinPopup". Without a slash, npos + 1 wraps to 0 and
    // the whole path is the name. A path already present keeps its first template.
    Registry().emplace(path, Template(std::string(path.substr(path.rfind('/') + 1)), std::move(builder)));
}

Template Template::Find(std::string_view path) {
    const auto found = Registry().find(path);
    return found == Registry().end() ? Template() : found->second;
}

std::vector<std::string> Template::Paths() {
    std::vector<std::string> paths;
    for (const auto& entry : Registry()) paths.push_back(entry.first);
    return paths;
}

Ref<Object> Template::Instantiate(Ref<Object> parent, const Builder& prepare) const {
    if (!builder) throw std::logic_error("an empty template was instantiated");
    return Lifecycle::Build(parent ? *parent : Lifecycle::Scene(), name, [&](Ref<Object> root) {
        // The builder runs first, so `prepare` finds the children and components it made.
        builder(root);
        if (prepare) prepare(root);
    });
}

TemplateRequest::TemplateRequest(std::string_view path) : result(Template::Find(path)), askedOnFrame(Time::Frame()) {}

// The result is already there; only the report waits for a later frame.
bool TemplateRequest::IsDone() const { return Time::Frame() > askedOnFrame; }
