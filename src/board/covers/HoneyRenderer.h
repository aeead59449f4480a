/*
 * Gives the base renderer the folder and piece names it draws with, and keeps the state of one
 * event subscription. The static handle is set at creation, before start subscribes, and
 * AllCoverPieces reaches this cover through it.
 */
#pragma once
// The honey cover: names its pieces "Honey..." and draws whatever HoneyController reports.

#include "board/covers/AbstractFieldRenderer.h"
#include "engine/core/Event.h"

class HoneyRenderer : public AbstractFieldRenderer {
public:
    static void Describe(tartlet::Schema<HoneyRenderer>& schema);

    /// The renderer of the level scene, set when it is created.
    static inline tartlet::Ref<HoneyRenderer> I;

    /// Listens to the honey rules' change event, once.
    void Subscribe();

protected:
    void OnCreated() override { I = this; }
    void OnDestroyed() override;
    // The base calls this at the end of OnStarted, once the field and holder are set up.
    void OnStart() override { Subscribe(); }

    std::string_view FolderName() const override { return "HoneyRenderers"; }
    // These names go to Spawner::Instantiate through Setup. If no object comes back for a name,
    // that piece is left out of the cover.
    std::string_view Fill() const override { return "HoneyFill"; }
    std::string_view InnerCornerLeftDown() const override { return "HoneyICLD"; }
    std::string_view InnerCornerLeftUp() const override { return "HoneyICLU"; }
    std::string_view InnerCornerRightDown() const override { return "HoneyICRD"; }
    std::string_view InnerCornerRightUp() const override { return "HoneyICRU"; }
    std::string_view OuterCornerLeftDown() const override { return "HoneyOCLD"; }
    std::string_view OuterCornerLeftUp() const override { return "HoneyOCLU"; }
    std::string_view OuterCornerRightDown() const override { return "HoneyOCRD"; }
    std::string_view OuterCornerRightUp() const override { return "HoneyOCRU"; }
    std::string_view WideUp() const override { return "HoneyWU"; }
    std::string_view WideDown() const override { return "HoneyWD"; }
    std::string_view WideLeft() const override { return "HoneyWL"; }
    std::string_view WideRight() const override { return "HoneyWR"; }

private:
    // Set once the listener is added; it blocks a second one and tells OnDestroyed that _listener
    // is valid.
    bool _subbed = false;
    tartlet::ListenerId _listener{};
};
