/*
 * Parses path text into segments once, then checks them against schemas alone, with no view model
 * at hand. OwnerSchema resolves all segments but the last, which CheckProperty or CheckCommand
 * then looks up in the schema reached.
 */
#include "platform/binding/PropertyPath.h"

#include <cctype>
#include <charconv>

namespace binding {
namespace {

bool IsNameCharacter(char c) {
    // The cast matters: std::isalnum is undefined for negative char values other than EOF.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

}  // namespace

// "Skins[0].OnClicked" becomes {Skins, 0} and {OnClicked, no index}. Each pass reads one name, an
// optional index, then the end or a dot.
PropertyPath::PropertyPath(std::string text) : _text(std::move(text)) {
    std::size_t at = 0;
    while (true) {
        const std::size_t start = at;
        while (at < _text.size() && IsNameCharacter(_text[at]))
            ++at;
        // Catches empty text, a doubled dot and a trailing dot; positions count from 1, so "A..B"
        // fails at character 3.
        if (at == start)
            Fail("expected a property name at character " + std::to_string(start + 1));
        Segment segment{_text.substr(start, at - start), std::nullopt};
        if (at < _text.size() && _text[at] == '[') {
            const std::size_t close = _text.find(']', at);
            std::size_t index = 0;
            const char* first = _text.data() + at + 1;
            const char* last = _text.data() + (close == std::string::npos ? _text.size() : close);
            const auto [end, error] = std::from_chars(first, last, index);
            // The whole text between the brackets must be one number that fits std::size_t: "[]",
            // "[-1]", "[1x]" and an overflowing index all fail.
            if (close == std::string::npos || error != std::errc() || end != last || first == last)
                Fail("expected an index in [] after '" + segment.name + "'");
            segment.index = index;
            at = close + 1;
        }
        _segments.push_back(std::move(segment));
        if (at == _text.size())
            return;
        if (_text[at] != '.')
            Fail("unexpected '" + std::string(1, _text[at]) + "'");
        ++at;
    }
}

void PropertyPath::Fail(const std::string& problem) const {
    throw PathError("'" + _text + "': " + problem);
}

const ContextSchema& PropertyPath::OwnerSchema(const ContextSchema& root) const {
    const ContextSchema* schema = &root;
    for (std::size_t i = 0; i + 1 < _segments.size(); ++i) {
        const Segment& segment = _segments[i];
        const ContextSchema::Property* property = schema->FindProperty(segment.name);
        if (property == nullptr)
            Fail("names no property of " + schema->typeName() + " ('" + segment.name + "')");
        if (property->kind == ContextSchema::Kind::Value)
            Fail("'" + segment.name + "' of " + schema->typeName() +
                 " is a value, not a view model or a list");
        const bool isList = property->kind == ContextSchema::Kind::Collection;
        // Values are already refused, so an index must be present for a list and absent for a
        // nested view model.
        if (isList != segment.index.has_value())
            Fail(isList ? "'" + segment.name + "' is a list: pick an item by [index]"
                        : "'" + segment.name + "' is not a list");
        // For a list this is the item's schema. The index is not compared with a length here; that
        // needs the live list in WalkToOwner.
        schema = &property->nested();
    }
    return *schema;
}

const ContextSchema::Property& PropertyPath::CheckProperty(const ContextSchema& root,
                                                           const std::type_info& valueType) const {
    const ContextSchema& owner = OwnerSchema(root);
    const Segment& last = _segments.back();
    const ContextSchema::Property* property = owner.FindProperty(last.name);
    // An index on the last segment is refused: a path can end at a list itself, but not at one of
    // its items.
    if (property == nullptr || last.index)
        Fail("names no property of " + owner.typeName());
    // Types must match exactly, with no conversion, because the setters static_cast the property
    // to BoundProperty of their own value type.
    if (*property->valueType != valueType)
        Fail("the property holds " + ReadableTypeName(*property->valueType) + ", the binding takes " +
             ReadableTypeName(valueType));
    return *property;
}

const ContextSchema::Command& PropertyPath::CheckCommand(const ContextSchema& root) const {
    const ContextSchema& owner = OwnerSchema(root);
    const Segment& last = _segments.back();
    const ContextSchema::Command* command = owner.FindCommand(last.name);
    if (command == nullptr || last.index)
        Fail("names no command of " + owner.typeName());
    return *command;
}

}  // namespace binding
