#pragma once

#include "platform/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Object;

/// Fills an empty object with children and components. No handler runs until it has returned.
using Builder = std::function<void(Ref<Object> root)>;

/// A recipe for an object, to make as often as needed.
class Template {
public:
    Template() = default;
    Template(std::string objectName, Builder objectBuilder)
        : name(std::move(objectName)), builder(std::move(objectBuilder)) {}

    /// The template registered under a resource path; empty when there is none.
    static Template Find(std::string_view path);
    /// Every registered path, sorted.
    static std::vector<std::string> Paths();

    /// Builds a new object under `parent`, or at the top of the scene, and then runs its handlers. `prepare` may
    /// set it up further before they do. Throws when the template is empty.
    Ref<Object> Instantiate(Ref<Object> parent = {}, const Builder& prepare = {}) const;

    const std::string& Name() const { return name; }
    explicit operator bool() const { return static_cast<bool>(builder); }

private:
    std::string name;
    Builder builder;
};

/// A template being loaded without holding up the frame; it is done on a later frame than it was asked for.
class TemplateRequest {
public:
    explicit TemplateRequest(std::string_view path);
    bool IsDone() const;
    /// Empty when the path names no template.
    const Template& Result() const { return result; }

private:
    Template result;
    int64_t askedOnFrame;
};

/// Registers a template under its resource path. Define one at namespace scope beside the builder:
///
///     const RegisteredTemplate winPopup{"Popups/WinPopup", BuildWinPopup};
struct RegisteredTemplate {
    RegisteredTemplate(std::string_view path, Builder builder);
};
