#pragma once
// The new-version notice. After a login while the map is up the game-server client calls Init: when
// the app's version is newer than the one whose gift the player last took, and the table has an
// entry for exactly this version, the panel fills its heading, picture and one line per term and
// queues itself. Its button pays the entry's coins and stores the version, so it comes once a
// version. Versions compare as decimal numbers ("1.10" is below "1.9"; "1.2.3" reads as 0).

#include "core/panels/UIBasePanel.h"
#include "engine/render/Sprites.h"

#include <string>
#include <vector>

namespace tartlet {

class Image;
class Object;
class Text;

/// One line of the notice.
class UIUpdateItem : public Component {
public:
    static void Describe(Schema<UIUpdateItem>& schema);
    void Init(const std::string& text);

    Ref<Text> Desc;
};

class UIUpdatePanel : public UIBasePanel {
public:
    struct UpdateElem {
        static void Describe(Schema<UpdateElem>& schema);
        int reward = 0;  // coins
        std::string version;
        std::string descUpdate;              // term of the heading
        std::vector<std::string> UpdateLoc;  // terms, one line each
        SpriteRef image;
    };
    /// The level index from which the notice may come.
    static constexpr int kFirstLevel = 11;

    static void Describe(Schema<UIUpdatePanel>& schema);
    /// The server's and the client's versions as decimals; the first text that does not parse
    /// leaves itself and the rest at 0.
    static std::pair<double, double> ParseVersions(const std::string& server, const std::string& client);

    void Init();
    void TestShow() { Init(); }
    void GetReward();

    /// Template of one line (a template name).
    std::string updateItem;
    Ref<Text> descUpdate, reward;
    Ref<Object> content;
    Ref<Image> imageMain;
    std::vector<UpdateElem> updateData;
    int rewardMoney = 0;

private:
    void Fill(const UpdateElem& entry);
    /// Set when the notice is filled, cleared by the payment: one gift per filling.
    bool canPay_ = false;
};

}  // namespace tartlet
