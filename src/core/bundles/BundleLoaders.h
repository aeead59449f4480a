#pragma once
// The scene components that place templates from content bundles. LaadGameData stands in for
// the start-up game data: after 4.5 s it probes, reads the content version, loads the manifest
// and puts the bundled game-data object where it stands. LoadAssets is one map building: the
// map's animation scheduler runs StartAnimation for one visible building at a time, which plays
// the bundled animation twice over the placeholder's own picture (online only). LoadIconAsset
// places the bundled sprite collection once, cache or network, and answers icon requests as soon
// as it is there. Each loader unloads its bundle once the template is placed; the placed copies
// stay.

#include "engine/core/Component.h"

#include <string>

namespace tartlet {

class Animator;
class Image;
class SpriteRenderer;
struct DataNode;

class LaadGameData : public Component {
public:
    static void Describe(Schema<LaadGameData>& schema);

    static constexpr float kStartDelay = 4.5f;

    static void SetSourceBundleURL();

    std::string bundleName;
    std::string assetName;

protected:
    void OnStarted() override { StartRoutine(Load()); }

private:
    Routine Load();
};

class LoadAssets : public Component {
public:
    static void Describe(Schema<LoadAssets>& schema);

    static constexpr float kPlays = 2;  // passes of the animation

    Routine StartAnimation();

    std::string bundleName;
    std::string assetName;
    Ref<Object> go;
    Ref<Animator> animator;
    Ref<SpriteRenderer> spriteRenderer;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

class LoadIconAsset : public Component {
public:
    static void Describe(Schema<LoadIconAsset>& schema);

    static constexpr float kStartDelay = 0.5f;
    static constexpr float kPollStep = 0.1f;

    /// The loader of the scene; one is made on a new object when there is none.
    static LoadIconAsset* inst();

    /// Waits in 0.1 s steps for the collection, then sets the target's sprite (none for a name
    /// the collection lacks).
    void SetIconStarter(SpriteRenderer* target, const std::string& name);
    void SetIconStarter(Image* target, const std::string& name);

    std::string bundleName = "sprite_collection";
    std::string assetName = "SpriteCollection";
    Ref<Object> go;

protected:
    void OnStarted() override { StartRoutine(Load()); }

private:
    Routine Load();
    template <typename T>
    Routine SetIcon(Ref<T> target, std::string name);

    static inline Ref<LoadIconAsset> inst_;
};

}  // namespace tartlet
