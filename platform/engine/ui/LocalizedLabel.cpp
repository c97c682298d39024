/*
 * Looks a key up in a borrowed term table and writes the result to a borrowed label; both must
 * outlive their use here.
 */
#include "platform/engine/ui/LocalizedLabel.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/engine/Console.h"
#include "platform/engine/ui/TextLabel.h"

namespace engine {

void LocalizedLabel::Setup(const nlohmann::json& terms, std::string tableName, TextLabel& label) {
    _terms = &terms;
    _tableName = std::move(tableName);
    _label = &label;
}

bool LocalizedLabel::HasTerm(const std::string& key) const {
    return _terms != nullptr && _terms->contains(key);
}

void LocalizedLabel::term(std::string key) {
    // The key is kept even before Setup, but Setup writes no text itself, so a term must be set
    // after it to show.
    _term = std::move(key);
    if (_label == nullptr)
        return;
    if (HasTerm(_term)) {
        _label->text(_terms->at(_term).get<std::string>());
        return;
    }
    Console::Error("LocalizedLabel: the term table '" + _tableName + "' has no term '" + _term + "'");
    _label->text(_term);
}

}  // namespace engine
