#pragma once
// An object template named in data ("board/Brick" for templates/board/Brick.yaml). The strict
// loader refuses a name that has no template, with the file and line of the mistake. Empty means
// none.

#include "engine/data/Readers.h"

#include <string>

struct TemplateName {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const TemplateName&) const = default;
};

template <>
struct tartlet::DataReader<TemplateName> {
    static void Read(const DataNode& node, TemplateName& out, LoadContext& context);
};
