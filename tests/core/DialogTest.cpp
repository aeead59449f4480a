// A dialog box opens and closes through its animator's states and the events at their ends.
#include "CoreFixture.h"

#include "core/text/Dialog.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"

namespace tartlet::testing {
namespace {

class DialogBox : public CoreTest {
protected:
    DialogBox() : animation_(std::make_unique<AnimationSystem>(*engine_)) {
        LoadScene("Map", R"(objects:
  - name: Button
    DialogCall: {}
    children:
      - {name: Box, active: false, Dialog: {}, Animator: {use: core/Dialog}}
)");
    }
    ~DialogBox() override {
        // The animation system holds a reference to the engine, so it must go first; the engine is
        // then released here, ahead of the base class.
        animation_.reset();
        engine_.reset();
    }

    // Looked up anew at each call. The path also reaches the box while it is inactive, which the
    // last checks rely on.
    Object& Box() { return *Find("Button/Box"); }
    Dialog& Of() { return *Box().GetComponent<Dialog>(); }
    Animator& AnimatorOf() { return *Box().GetComponent<Animator>(); }

    std::unique_ptr<AnimationSystem> animation_;
};

TEST_F(DialogBox, OpensOnceStaysStillAndHidesAtTheEndOfItsClip) {
    Find("Button")->GetComponent<DialogCall>()->Open();
    ASSERT_TRUE(Box().activeSelf()) << "the call finds the closed dialog below it";
    EXPECT_TRUE(Of().isOpened());
    Frames(6);
    // Taken while the opening clip is under way: a restart would drop the time back towards 0,
    // below this value.
    const float partWay = AnimatorOf().currentState().normalizedTime;
    EXPECT_TRUE(AnimatorOf().currentState().IsName("dialog_open"));
    Of().Open();
    Frames(1);
    EXPECT_GT(AnimatorOf().currentState().normalizedTime, partWay) << "a second Open does not restart it";

    Frames(20);
    EXPECT_FALSE(AnimatorOf().enabled()) << "OpenComplete stops the animator";
    EXPECT_TRUE(Box().activeSelf());

    // OpenComplete left the animator off, so Close has to switch it on again; otherwise the
    // closing clip would not run and CloseComplete would never hide the box. isOpened turns false
    // at once, while the box stays active until the clip ends.
    Of().Close();
    EXPECT_TRUE(AnimatorOf().enabled());
    EXPECT_FALSE(Of().isOpened());
    Frames(20);
    EXPECT_FALSE(Box().activeSelf()) << "CloseComplete hides the box";
    Of().Close();
    EXPECT_FALSE(Box().activeSelf()) << "Close on a closed dialog does nothing";
}

}  // namespace
}  // namespace tartlet::testing
