#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/binding/ContextSchema.h"

namespace binding {

// A path that does not fit the view model it is read against; the message says why.
class PathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The name of a bound property or a command as a view writes it, from the view model of its
// holder: "IsActive", "RateDialog.IsOpened", "LeaderboardStats[3].PlayerName", "Skins[0].OnClicked".
// Every segment but the last names a nested view model or, with an index, an item of a list.
class PropertyPath {
public:
    struct Segment {
        std::string name;
        std::optional<std::size_t> index;
    };

    // Raises PathError when the text is not a path.
    explicit PropertyPath(std::string text);

    const std::string& text() const { return _text; }
    const std::vector<Segment>& segments() const { return _segments; }

    // The property the path names from a view model of `root`, which must hold `valueType`; raises
    // PathError naming what does not fit.
    const ContextSchema::Property& CheckProperty(const ContextSchema& root,
                                                 const std::type_info& valueType) const;
    const ContextSchema::Command& CheckCommand(const ContextSchema& root) const;

    // Walks from `root` to the view model that holds the last segment, calling `link(property)` for
    // every nested property and `link(collection)` for every list on the way, so that a caller can
    // watch them, and `link(share)` with a share of every list and view model it passes, so that a
    // caller can keep them alive while it watches. Gives nullptr (and the schema reached so far)
    // when a nested view model is missing or an index is past the end of its list.
    template <class Link>
    BindingContext* WalkToOwner(BindingContext& root, const ContextSchema*& schema, Link&& link) const;

private:
    const ContextSchema& OwnerSchema(const ContextSchema& root) const;
    [[noreturn]] void Fail(const std::string& problem) const;

    std::string _text;
    std::vector<Segment> _segments;
};

template <class Link>
BindingContext* PropertyPath::WalkToOwner(BindingContext& root, const ContextSchema*& schema,
                                          Link&& link) const {
    BindingContext* owner = &root;
    for (std::size_t i = 0; i + 1 < _segments.size(); ++i) {
        const Segment& segment = _segments[i];
        const ContextSchema::Property* property = schema->FindProperty(segment.name);
        if (property == nullptr || property->nested == nullptr)
            return nullptr;
        PropertyBase& bound = property->get(*owner);
        link(bound);
        std::shared_ptr<BindingContext> next;
        if (property->kind == ContextSchema::Kind::Context) {
            next = property->context(bound);
        } else {
            std::shared_ptr<CollectionBase> items = property->collection(bound);
            if (items == nullptr)
                return nullptr;
            link(*items);
            next = items->ItemAt(segment.index.value_or(0));
            link(std::shared_ptr<const void>(std::move(items)));
        }
        schema = &property->nested();
        if (next == nullptr)
            return nullptr;
        owner = next.get();
        link(std::shared_ptr<const void>(std::move(next)));
    }
    return owner;
}

}  // namespace binding
