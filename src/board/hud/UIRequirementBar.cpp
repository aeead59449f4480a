/*
 * Ties the level's goals to header items, at start and again on every OnLevelStarted. The old
 * style clones the bar's first child per goal; the new style fills a fixed list of items by index.
 * Both forget the earlier requirements before binding, since those pointers may be dead once the
 * level has remade its goals.
 */
#include "board/hud/UIRequirementBar.h"

#include "board/hud/GoalSprite.h"
#include "board/hud/UIRequirement.h"
#include "core/pool/Assets.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "match3/level/Level.h"
#include "match3/level/Requirement.h"

void UIRequirementBar::Describe(tartlet::Schema<UIRequirementBar>& schema) {
    schema.Field("assets", &UIRequirementBar::assets);
    schema.Field("items", &UIRequirementBar::items);
    schema.Field("isOld", &UIRequirementBar::isOld);
    schema.Operation("Reset", &UIRequirementBar::Reset);
}

void UIRequirementBar::OnCreated() {
    if (isOld) return;
    for (const tartlet::Ref<UIRequirement>& item : items) {
        if (item) item->object().SetActive(false);
    }
}

void UIRequirementBar::OnStarted() {
    if (!Level::current) {
        tartlet::Log::Error("UIRequirementBar - the level is missing");
        return;
    }
    Level::current->OnLevelStarted.Add([this] { Build(); }, this);
    // Built at once as well, because the level's start event may have fired before the listener
    // was added.
    Build();
}

void UIRequirementBar::Build() {
    if (!Level::current) return;
    if (isOld) {
        BuildOld();
    } else {
        BuildNew();
    }
}

void UIRequirementBar::BuildOld() {
    if (object().children().empty()) return;
    // Each build takes the first child as template, so it has to stay ahead of its copies.
    tartlet::Object& templ = *object().children().front();
    // The template stays, hidden, for the next build; the old copies' goals are gone.
    templ.SetActive(false);
    for (const tartlet::Ref<tartlet::Object>& copy : copies_) {
        if (!copy) continue;
        // Forget comes before Destroy, so that the item's OnDestroyed does not call into a
        // requirement that is gone.
        if (auto* item = copy->GetComponent<UIRequirement>()) item->Forget();
        engine().Destroy(copy.get());
    }
    copies_.clear();
    const Level& level = *Level::current;
    for (Requirement* req : level.GetReqs()) {
        tartlet::Object* copy = engine().Clone(templ, &object());
        auto* item = copy ? copy->GetComponent<UIRequirement>() : nullptr;
        if (!item) continue;
        copies_.emplace_back(copy);
        item->isOld = true;
        // The template was hidden above, so its copy has to be switched on.
        copy->SetActive(true);
        item->Bind(req);
        if (item->icon) item->icon->sprite(GoalSprite(assets.get(), req->statName));
        item->destroyOnComplete = level.isBattle;
    }
}

void UIRequirementBar::BuildNew() {
    const Level& level = *Level::current;
    const std::vector<Requirement*> reqs = level.GetReqs();
    for (const tartlet::Ref<UIRequirement>& item : items) {
        if (!item) continue;
        // Forget must precede hiding: the item's OnDisabled would otherwise unsubscribe through
        // the old pointer.
        item->Forget();
        item->object().SetActive(false);
    }
    for (std::size_t k = 0; k < reqs.size(); ++k) {
        // With five goals and four items, the first four are bound, then k = 4 logs the error and
        // ends the build.
        UIRequirement* item = k < items.size() ? items[k].get() : nullptr;
        if (!item) {
            tartlet::Log::Error("Requirements item is null");
            return;
        }
        Requirement* req = reqs[k];
        item->isOld = false;
        item->object().SetActive(true);
        item->Bind(req);
        if (item->icon) item->icon->sprite(GoalSprite(assets.get(), req->statName));
        // In a battle a finished item hides itself instead of showing its tick.
        item->destroyOnComplete = level.isBattle;
    }
}

void UIRequirementBar::Reset() {
    for (UIRequirement* item : object().GetComponentsInChildren<UIRequirement>()) item->Reset();
}

TARTLET_COMPONENT(UIRequirementBar)
