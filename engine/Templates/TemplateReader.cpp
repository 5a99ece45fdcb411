/*
 * Builds a detached object tree from template text. Parse checks the size and bracket nesting of
 * the raw text, parses the JSON and hands it to a Reader, which creates an object, fills its
 * fields, adds its components and then recurses into its children. Component types are resolved by
 * the current ComponentRegistry. Template and JSON errors leave as TemplateException with a path
 * that grows as the reader descends. Instantiate copies the parsed tree under a parent and then
 * drops it.
 */
#include "engine/Templates/TemplateReader.h"

#include "engine/Objects/Behaviour.h"
#include "engine/Templates/ComponentRegistry.h"
#include "engine/Templates/TemplateException.h"

#include <nlohmann/json.hpp>

namespace TesselEngine {

namespace {

using Json = nlohmann::json;

// JSON nesting depth, counted outside strings, before the parser sees the text.
size_t NestingDepth(std::string_view text) {
    size_t depth = 0;
    size_t deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Skips the character after a backslash, so an escaped quote does not end the string
            // and brackets behind it stay uncounted.
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '{' || c == '[') deepest = std::max(deepest, ++depth);
        else if ((c == '}' || c == ']') && depth > 0) --depth;
    }
    return deepest;
}

std::string Where(const std::string& path) { return "template " + (path.empty() ? std::string("root") : path) + ": "; }

// Runs one read, naming the place in its error.
template <typename F>
auto Field(F&& read, const std::string& path) {
    // Children are read outside Field, so a parent does not prefix a child's error a second time.
    // Exceptions of other types pass through unchanged.
    try {
        return read();
    } catch (const TemplateException& e) {
        throw TemplateException(Where(path) + e.what());
    } catch (const nlohmann::json::exception& e) {
        throw TemplateException(Where(path) + e.what());
    }
}

class Reader {
public:
    explicit Reader(const ComponentRegistry& registry) : _registry(registry) {}

    std::unique_ptr<GameObject> ReadObject(const Json& json, const std::string& path, int depth) {
        if (!json.is_object()) throw TemplateException(Where(path) + "an object must be a JSON object");
        if (depth > TemplateReader::MaxDepth) throw TemplateException(Where(path) + "objects nested too deeply");
        // One Reader serves the whole tree, so this counts objects across all branches: the
        // 100000th passes, the next is refused before it is created.
        if (++_objects > TemplateReader::MaxObjects) throw TemplateException(Where(path) + "too many objects");
        // The name is needed to build here, so a bad name is reported against the parent's path,
        // or against root for the top object.
        const std::string name = Field([&] { return TemplateJson::String(json, "name", "GameObject"); }, path);
        const std::string here = path.empty() ? name : path + "/" + name;
        auto object = GameObject::CreateTemplate(name);
        Field([&] {
            object->SetActive(TemplateJson::Bool(json, "active", true));
            object->SetLayer(TemplateJson::Int(json, "layer", 0));
            object->SetTag(TemplateJson::String(json, "tag", "Untagged"));
            return 0;
        }, here);
        // Looked up directly and not through TemplateJson, so an explicit null is refused here,
        // while a null "tag" takes its default.
        if (auto it = json.find("components"); it != json.end()) {
            if (!it->is_array()) throw TemplateException(Where(here) + "\"components\" must be an array");
            for (size_t i = 0; i < it->size(); ++i) ReadComponent(*object, (*it)[i], here + " components[" + std::to_string(i) + "]");
        }
        if (auto it = json.find("children"); it != json.end()) {
            if (!it->is_array()) throw TemplateException(Where(here) + "\"children\" must be an array");
            for (const auto& childJson : *it) {
                // A child is complete, with its own descendants, before it is attached.
                object->AddTemplateChild(ReadObject(childJson, here, depth + 1));
            }
        }
        return object;
    }

private:
    void ReadComponent(GameObject& object, const Json& json, const std::string& path) {
        if (!json.is_object()) throw TemplateException(Where(path) + "a component must be a JSON object");
        auto type = json.find("type");
        if (type == json.end() || !type->is_string()) throw TemplateException(Where(path) + "a component needs a \"type\" string");
        const std::string typeName = type->get<std::string>();
        Field([&] {
            auto component = _registry.Create(typeName);
            // The component is filled before it is attached, so a failed read never reaches
            // object.
            _registry.Read(typeName, *component, json);
            // Runs after Read, so this has the last word on the enabled state. For a component
            // that is no Behaviour the field is not looked at here.
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) behaviour->SetEnabled(TemplateJson::Bool(json, "enabled", true));
            object.AddComponentObject(std::move(component));
            return 0;
        }, path);
    }

    const ComponentRegistry& _registry;
    size_t _objects = 0;
};

} // namespace

std::unique_ptr<GameObject> TemplateReader::Parse(std::string_view text) {
    if (text.size() > MaxBytes) throw TemplateException("template: text larger than " + std::to_string(MaxBytes) + " bytes");
    // An object at depth d opens at JSON level 2d + 1, because each step down adds a "children"
    // array and an object. The deepest allowed one, d = 64, opens at 129, so the limit of 256
    // leaves room for its components and their nested values.
    if (NestingDepth(text) > static_cast<size_t>(MaxDepth) * 4) throw TemplateException("template: JSON nested too deeply");
    Json json;
    try {
        json = Json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        throw TemplateException(std::string("template: malformed JSON: ") + e.what());
    }
    Reader reader(ComponentRegistry::Current());
    return reader.ReadObject(json, "", 0);
}

GameObject* TemplateReader::Instantiate(std::string_view json, Transform* parent) {
    auto tree = Parse(json);
    GameObject* made = Object::Instantiate(*tree, parent, false);
    // Set after copying, so the template's name replaces whatever name the copy was given.
    made->SetName(tree->name());
    return made;
}

} // namespace TesselEngine
