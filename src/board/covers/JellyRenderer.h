/*
 * Supplies the jelly names that the shared drawing code asks for, and remembers whether the cover
 * is listening to its rules. Creation sets the static handle, which AllCoverPieces uses to add
 * jelly pieces after the honey ones; start then subscribes.
 */
#pragma once
// The jelly cover: names its pieces "Jelly..." and draws whatever JellyController reports.

#include "board/covers/AbstractFieldRenderer.h"
#include "engine/core/Event.h"

class JellyRenderer : public AbstractFieldRenderer {
public:
    static void Describe(tartlet::Schema<JellyRenderer>& schema);

    /// The renderer of the level scene, set when it is created.
    static inline tartlet::Ref<JellyRenderer> I;

    /// Listens to the jelly rules' change event, once.
    void Subscribe();

protected:
    void OnCreated() override { I = this; }
    void OnDestroyed() override;
    // Reached from the base's OnStarted, after it has looked up the field and made the holder
    // object.
    void OnStart() override { Subscribe(); }

    std::string_view FolderName() const override { return "JellyRenderers"; }
    // Setup passes these names to Spawner::Instantiate, so they must match the pooled pieces; a
    // name that yields no object draws nothing.
    std::string_view Fill() const override { return "JellyFill"; }
    std::string_view InnerCornerLeftDown() const override { return "JellyICLD"; }
    std::string_view InnerCornerLeftUp() const override { return "JellyICLU"; }
    std::string_view InnerCornerRightDown() const override { return "JellyICRD"; }
    std::string_view InnerCornerRightUp() const override { return "JellyICRU"; }
    std::string_view OuterCornerLeftDown() const override { return "JellyOCLD"; }
    std::string_view OuterCornerLeftUp() const override { return "JellyOCLU"; }
    std::string_view OuterCornerRightDown() const override { return "JellyOCRD"; }
    std::string_view OuterCornerRightUp() const override { return "JellyOCRU"; }
    std::string_view WideUp() const override { return "JellyWU"; }
    std::string_view WideDown() const override { return "JellyWD"; }
    std::string_view WideLeft() const override { return "JellyWL"; }
    std::string_view WideRight() const override { return "JellyWR"; }

private:
    // Goes true together with _listener being filled, so removal on destruction happens only for a
    // listener that was added.
    bool _subbed = false;
    tartlet::ListenerId _listener{};
};
