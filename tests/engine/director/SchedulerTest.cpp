// Node updates and timed callbacks: order, intervals, pausing, and nodes that remove themselves.
#include "../support/DirectorFixture.h"

#include <string>
#include <vector>

namespace {

// A node that records its updates into a shared journal and can remove itself mid-update.
class Ticker : public eng::Node {
public:
    static Ticker* create(std::vector<std::string>* journal, std::string name) {
        auto* t = new Ticker();
        t->init();
        t->m_journal = journal;
        t->m_label = std::move(name);
        t->autorelease();
        return t;
    }
    void update(float) override {
        m_journal->push_back(m_label);
        if (m_removeSelf) {
            removeFromParent(); // the last reference goes here; the node must survive until return
            m_journal->push_back(m_label + " after removal");
        }
        if (m_victim != nullptr) {
            m_victim->removeFromParent();
            m_victim = nullptr;
        }
    }
    bool m_removeSelf = false;
    eng::Node* m_victim = nullptr;

private:
    std::vector<std::string>* m_journal = nullptr;
    std::string m_label;
};

} // namespace

class SchedulerFrames : public enginetest::DirectorTest {};

TEST_F(SchedulerFrames, UpdatesRunByPriorityThenOrderAndOnlyWhileRunning) {
    std::vector<std::string> journal;
    eng::Scene* scene = runScene();
    Ticker* a = Ticker::create(&journal, "a");
    Ticker* b = Ticker::create(&journal, "b");
    Ticker* c = Ticker::create(&journal, "c");
    Ticker* detached = Ticker::create(&journal, "detached");
    a->scheduleUpdate();
    b->scheduleUpdateWithPriority(-1);
    c->scheduleUpdate();
    detached->scheduleUpdate(); // never enters the scene: waits
    scene->addChild(a);
    scene->addChild(b);
    scene->addChild(c);
    director()->stepFrame(enginetest::kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "a", "c"}));

    journal.clear();
    a->pause();
    director()->stepFrame(enginetest::kFrame);
    EXPECT_EQ(journal, (std::vector<std::string>{"b", "c"}));

    journal.clear();
    director()->pause();
    director()->stepFrame(enginetest::kFrame);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(sink.framesEnded(), 3); // a paused director still draws
}

TEST_F(SchedulerFrames, ANodeRemovedDuringItsOwnUpdateOrBySiblingDoesNotCrash) {
    std::vector<std::string> journal;
    eng::Scene* scene = runScene();
    Ticker* leaving = Ticker::create(&journal, "leaving");
    Ticker* killer = Ticker::create(&journal, "killer");
    Ticker* victim = Ticker::create(&journal, "victim");
    leaving->m_removeSelf = true;
    killer->m_victim = victim;
    for (Ticker* t : {leaving, killer, victim}) {
        t->scheduleUpdate();
        scene->addChild(t);
    }
    // From here the scene holds the only reference: a removal frees the node at once.
    eng::AutoreleasePool::instance().clear();
    director()->stepFrame(enginetest::kFrame);
    director()->stepFrame(enginetest::kFrame);
    // The victim was removed (and freed) before its turn: it never updated.
    EXPECT_EQ(journal, (std::vector<std::string>{"leaving", "leaving after removal", "killer", "killer"}));
    EXPECT_EQ(scene->getChildrenCount(), 1u);
}

TEST_F(SchedulerFrames, IntervalCallbacksFireOnTheFrameTheirTimeIsReached) {
    eng::Scene* scene = runScene();
    std::vector<uint64_t> fired;
    std::vector<float> elapsed;
    scene->schedule(
        [&](float dt) {
            fired.push_back(director()->getTotalFrames());
            elapsed.push_back(dt);
        },
        0.5f, "half");
    int once = 0;
    scene->scheduleOnce([&once](float) { ++once; }, 0.1f, "once");
    stepFrames(90);
    // getTotalFrames counts frames finished before the current one: frame 30 reports 29.
    EXPECT_EQ(fired, (std::vector<uint64_t>{29, 59, 89}));
    EXPECT_NEAR(elapsed.front(), 0.5f, 1e-5f);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(scene->isScheduled("once"));
    EXPECT_TRUE(scene->isScheduled("half"));
}

TEST_F(SchedulerFrames, ACallbackThatUnschedulesOrReplacesItselfIsSafe) {
    eng::Scene* scene = runScene();
    int first = 0;
    int second = 0;
    scene->schedule(
        [&](float) {
            ++first;
            scene->schedule([&second](float) { ++second; }, 0.0f, "tick"); // replaces this very callback
        },
        0.0f, "tick");
    int selfStopping = 0;
    scene->schedule(
        [&](float) {
            ++selfStopping;
            scene->unschedule("stop");
        },
        0.0f, "stop");
    stepFrames(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2); // added during frame 1, runs from frame 2
    EXPECT_EQ(selfStopping, 1);
}
