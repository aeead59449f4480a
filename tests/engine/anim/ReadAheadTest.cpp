// What loading reads ahead, so that play reads no file: a background scene load parses the
// templates and animation files that its scene names while it waits to activate, and a template's
// animations load with the template, before a pool makes its first object of it.
#include "AnimationFixture.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace tartlet::testing {
namespace {

constexpr const char* kGlow = R"(
length: 1
tracks:
  - {path: Dot, property: AnimTinted.alpha, keys: [[0, 0], [1, 1]]}
)";

/// Counts what this process reads through system calls between its construction and Bytes().
class ReadCounter {
public:
    ReadCounter() : start_(Read(own_)) {}
    /// Less the counter's own reading of /proc/self/io, which the kernel counts as a read too.
    long long Bytes() const {
        long long own = 0;
        return Read(own) - start_ - own_;
    }

private:
    static long long Read(long long& own) {
        char text[4096];
        const int file = open("/proc/self/io", O_RDONLY);
        const ssize_t size = file < 0 ? -1 : read(file, text, sizeof text - 1);
        if (file >= 0) close(file);
        if (size <= 0) return -1;
        own = size;
        text[size] = 0;
        const char* rchar = std::strstr(text, "rchar:");
        return rchar ? std::atoll(rchar + 6) : -1;
    }

    long long own_ = 0;
    long long start_;
};

class ReadAheadTest : public AnimationTest {
protected:
    void WriteSpark() {
        Write("templates/fx/Spark.yaml", "Animator: {use: fx/Glow}\nchildren: [{use: fx/Dot}]\n");
        Write("templates/fx/Dot.yaml", "name: Dot\nAnimTinted: {}\n");
        Write("animations/fx/Glow.yaml", kGlow);
    }
};

TEST_F(ReadAheadTest, BackgroundLoadActivatesWithoutReadingAFile) {
    WriteSpark();
    Write("scenes/S.yaml", "objects:\n  - {name: A, use: fx/Spark}\n");
    std::shared_ptr<SceneLoad> load = engine_->LoadSceneAsync("S");
    load->allowSceneActivation = false;
    for (int i = 0; i < 1000 && load->progress < 0.9f; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_GE(load->progress, 0.9f) << "the scene was parsed";

    const ReadCounter reads;
    load->allowSceneActivation = true;
    Frames(1);
    EXPECT_EQ(reads.Bytes(), 0) << "the scene's templates and animations were parsed ahead";
    ASSERT_TRUE(load->isDone);
    ASSERT_TRUE(Find("A/Dot"));
    EXPECT_EQ(AnimatorAt("A").controllerName(), "fx/Glow");
    EXPECT_TRUE(logged_.empty()) << logged_.front();
}

TEST_F(ReadAheadTest, ObjectOfAnExpandedTemplateIsMadeWithoutReadingAFile) {
    WriteSpark();
    LoadScene("S", "objects: []\n");
    assets_->Template("fx/Spark");  // as a pool's table does when its scene loads

    const ReadCounter reads;
    Object* spark = engine_->Instantiate("fx/Spark");
    EXPECT_EQ(reads.Bytes(), 0) << "the template's animation loaded with the template";
    ASSERT_TRUE(spark);
    Frames(1);
    EXPECT_EQ(spark->GetComponent<Animator>()->controllerName(), "fx/Glow");
    EXPECT_TRUE(logged_.empty()) << logged_.front();
}

}  // namespace
}  // namespace tartlet::testing
