/*
 * Turns a name in scene data into a preloaded clip, reporting an unknown name on the node it came
 * from.
 */
#include "core/sound/SoundClip.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"

void tartlet::DataReader<SoundClip>::Read(const DataNode& node, SoundClip& out, LoadContext& context) {
    // Cleared first, so a null or empty node leaves no earlier name or clip behind.
    out = {};
    if (node.IsNull() || (node.IsScalar() && node.scalar.empty())) return;
    out.name = node.AsText();
    Audio* audio = context.engine().Service<Audio>();
    if (!audio) return;
    out.clip = audio->Clip(out.name);
    if (!out.clip) node.Fail("no sound '" + out.name + "' in the sounds folder");
}
