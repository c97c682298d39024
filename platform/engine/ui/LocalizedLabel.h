#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/engine/Component.h"

namespace engine {

class TextLabel;

// Shows a term of a term table as the text of the label on its object. A term table is a data
// resource {"terms": {"Day1": "Day 1", ...}}. A key that the table lacks shows as the key itself,
// with an error line, so a missing translation is visible and reported.
class LocalizedLabel : public Component {
public:
    // `terms` is the "terms" object of a loaded table; `label` the label on this object.
    void Setup(const nlohmann::json& terms, std::string tableName, TextLabel& label);

    const std::string& term() const { return _term; }
    // The label's text becomes the term's text.
    void term(std::string key);

    bool HasTerm(const std::string& key) const;

private:
    const nlohmann::json* _terms = nullptr;
    std::string _tableName;
    TextLabel* _label = nullptr;
    std::string _term;
};

}  // namespace engine
