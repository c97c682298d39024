/*
 * Walks a path from a root view model to its last property, listening to each property and list
 * passed on the way. A change on the way releases every listener and walks again from the root;
 * the leaf reports to a separate listener.
 */
#include "platform/binding/PathBinding.h"

namespace binding {

void PathBinding::Bind(BindingContext& root, const ContextSchema& schema) {
    Unbind();
    _root = &root;
    _rootSchema = &schema;
    Follow();
}

void PathBinding::Unbind() {
    Release();
    _root = nullptr;
    _rootSchema = nullptr;
}

void PathBinding::Release() {
    for (PropertyBase* property : _watchedProperties)
        property->RemoveListener(*this);
    for (CollectionBase* list : _watchedLists)
        list->RemoveListener(*this);
    _watchedProperties.clear();
    _watchedLists.clear();
    if (_leaf != nullptr)
        _leaf->RemoveListener(_leafListener);
    _leaf = nullptr;
    // Cleared last: the raw pointers used above may point into objects that only these shares keep
    // alive.
    _kept.clear();
}

void PathBinding::Follow() {
    const ContextSchema* schema = _rootSchema;
    struct Watch {
        PathBinding& binding;
        void operator()(PropertyBase& property) const {
            property.AddListener(binding);
            binding._watchedProperties.push_back(&property);
        }
        void operator()(CollectionBase& list) const {
            list.AddListener(binding);
            binding._watchedLists.push_back(&list);
        }
        void operator()(std::shared_ptr<const void> share) const {
            binding._kept.push_back(std::move(share));
        }
    };
    // The walk advances `schema` to the owner's. If it ends early, the listeners already added
    // stay, so a later change tries again.
    BindingContext* owner = _path.WalkToOwner(*_root, schema, Watch{*this});
    if (owner == nullptr)
        return;
    const ContextSchema::Property* property = schema->FindProperty(_path.segments().back().name);
    if (property == nullptr)
        return;
    _leaf = &property->get(*owner);
    _leaf->AddListener(_leafListener);
    // Needs `_leaf` set first, as the listener may read it through leaf().
    _leafListener.OnPropertyChanged();
}

void PathBinding::OnPropertyChanged() {
    Release();
    Follow();
}

}  // namespace binding
