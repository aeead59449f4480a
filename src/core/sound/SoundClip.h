#pragma once
// A sound clip named in scene data by its place in the sounds folder ("game/swap"). The loader
// takes the clip from the app's Audio, which preloaded it, and refuses a name that the folder
// lacks, with file and line. Without an Audio service (a test of data alone) the name is kept and
// the clip is none.

#include "engine/audio/AudioClip.h"
#include "engine/data/Readers.h"

#include <string>

struct SoundClip {
    std::string name;
    tartlet::ClipPtr clip;

    explicit operator bool() const { return clip != nullptr; }
};

template <>
struct tartlet::DataReader<SoundClip> {
    static void Read(const DataNode& node, SoundClip& out, LoadContext& context);
};
