#pragma once

#include <memory>
#include <vector>

#include "platform/binding/PropertyPath.h"

namespace binding {

// Keeps one view bound to the property a path names, from a root view model. The leaf listener
// hears every change of the property, and once when it is bound. When a view model or a list on
// the way changes, the path is followed again, so the view moves to the property now there. It
// keeps a share of every list and view model on the way while it watches them, so one that is
// replaced lives until the binding has let it go.
class PathBinding final : private IPropertyListener {
public:
    PathBinding(const PropertyPath& path, IPropertyListener& leafListener)
        : _path(path), _leafListener(leafListener) {}
    PathBinding(const PathBinding&) = delete;
    PathBinding& operator=(const PathBinding&) = delete;
    ~PathBinding() { Unbind(); }

    // `schema` describes `root`; the path must have been checked against it.
    void Bind(BindingContext& root, const ContextSchema& schema);
    void Unbind();

    // The bound property; nullptr while the path leads nowhere.
    PropertyBase* leaf() const { return _leaf; }

private:
    void OnPropertyChanged() override;  // a view model or list on the way changed
    void Follow();
    void Release();

    const PropertyPath& _path;
    IPropertyListener& _leafListener;
    BindingContext* _root = nullptr;
    const ContextSchema* _rootSchema = nullptr;
    std::vector<PropertyBase*> _watchedProperties;
    std::vector<CollectionBase*> _watchedLists;
    std::vector<std::shared_ptr<const void>> _kept;  // the lists and view models on the way
    PropertyBase* _leaf = nullptr;
};

}  // namespace binding
