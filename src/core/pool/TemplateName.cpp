/*
 * Turns a data node into a template name, failing the node when the engine's assets have no
 * template of that name.
 */
#include "core/pool/TemplateName.h"

#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"

void tartlet::DataReader<TemplateName>::Read(const DataNode& node, TemplateName& out, LoadContext& context) {
    out = {};
    if (node.IsNull() || (node.IsScalar() && node.scalar.empty())) return;
    out.name = node.AsText();
    if (!context.engine().assets().HasTemplate(out.name)) node.Fail("no template '" + out.name + "'");
}
