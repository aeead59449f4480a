#pragma once
// A list of object templates kept as data on a scene object, for tools and scenes that want a
// set of templates at hand. Nothing in the game reads it yet.

#include "core/pool/TemplateName.h"
#include "engine/core/Component.h"

#include <vector>

class TemplateArray : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<TemplateArray>& schema) {
        schema.Field("templates", &TemplateArray::templates);
    }

    std::vector<TemplateName> templates;
};
