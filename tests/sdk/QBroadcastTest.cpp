// The typed event bus: one signature per name, refusals with the bus's own
// messages, listeners called in the order added.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/facade/QBroadcast.h"

namespace hexpop::testing {
namespace {

// Drives the static table of QBroadcast by adding listeners under a name, sending to it and
// removing them. The table is shared by the whole process, so the fixture clears it around each
// case; otherwise a name would keep the signature an earlier case gave it. Refusals are thrown,
// and refusal() turns them into text for an exact comparison.
struct Bus : ::testing::Test {
    void SetUp() override { QBroadcast::Clear(); }
    void TearDown() override { QBroadcast::Clear(); }
};

// An empty result means the call went through. An exception of another type is not caught and
// fails the test.
std::string refusal(const std::function<void()>& call) {
    try {
        call();
    } catch (const QBroadcastError& e) {
        return e.what();
    }
    return "";
}

TEST_F(Bus, SendsToEveryListenerInTheOrderAddedAndATwiceAddedOneTwice) {
    std::vector<std::string> heard;
    // Used only for their addresses, which tell the two listeners apart as owners.
    int a = 0, b = 0;
    const CallBack<int, std::string> first(&a, [&](int n, std::string s) { heard.push_back("a" + std::to_string(n) + s); });
    const CallBack<int, std::string> second(&b, [&](int n, std::string s) { heard.push_back("b" + std::to_string(n) + s); });
    QBroadcast::AddListener("score", first);
    QBroadcast::AddListener("score", second);
    QBroadcast::AddListener("score", first);
    QBroadcast::SendEnevt<int, std::string>("score", 5, "x");
    EXPECT_EQ(heard, (std::vector<std::string>{"a5x", "b5x", "a5x"}));
    QBroadcast::SendEnevt("nobody listens");  // no effect
}

TEST_F(Bus, RemovingTheLastListenerTakesTheNameOut) {
    int calls = 0;
    const CallBack<> listener(&calls, [&] { ++calls; });
    QBroadcast::AddListener("tick", listener);
    QBroadcast::RemoveListener("tick", listener);
    EXPECT_FALSE(QBroadcast::HasEvent("tick"));
    // Sending to a name that has been taken out does nothing, and does not throw.
    QBroadcast::SendEnevt("tick");
    EXPECT_EQ(calls, 0);
}

TEST_F(Bus, AnotherSignatureUnderTheSameNameIsRefusedAndTheTableStaysAsItWas) {
    int calls = 0;
    QBroadcast::AddListener("gold", CallBack<int>(&calls, [&](int) { ++calls; }));
    const std::string adding = refusal([] { QBroadcast::AddListener("gold", CallBack<std::string>([](std::string) {})); });
    EXPECT_EQ(adding,
              "尝试为事件gold添加不同类型的委托，当前事件对应的的委托是CallBack<int>，要添加的委托类型是CallBack<std::string>");
    EXPECT_EQ(refusal([] { QBroadcast::SendEnevt<float>("gold", 1.5f); }), "广播事件错误:事件gold对应的委托具有不同类型");
    EXPECT_EQ(refusal([] { QBroadcast::RemoveListener("gold", CallBack<>([] {})); }),
              "移除监听错误:尝试为事件gold移除不同类型的委托，当前委托类型为CallBack<int>,要移除的委托的类型为CallBack<>");
    // After three refusals the CallBack<int> is still in the table, and there once: a single send
    // gives one call.
    QBroadcast::SendEnevt<int>("gold", 3);
    EXPECT_EQ(calls, 1);
}

// Removing from an unknown name throws, whereas sending to one is silently ignored.
TEST_F(Bus, RemovingFromANameNeverAddedIsRefused) {
    EXPECT_EQ(refusal([] { QBroadcast::RemoveListener("ghost", CallBack<>([] {})); }), "移除监听错误:没有事件码ghost");
}

}  // namespace
}  // namespace hexpop::testing
