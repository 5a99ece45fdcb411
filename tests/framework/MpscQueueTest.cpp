// The lock-free queue behind the main-thread actions and the wheel timer: order, ownership and
// many producers against one consumer.
#include "framework/Core/MpscQueue.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <utility>
#include <vector>

using QuenFramework::Core::IntrusiveMpscQueue;
using QuenFramework::Core::MpscHook;
using QuenFramework::Core::MpscQueue;

namespace {

struct Item final : MpscHook {
    explicit Item(int v) : value(v) {}
    int value;
};

int Take(IntrusiveMpscQueue& queue) {
    MpscHook* hook = queue.TryDequeue();
    return hook == nullptr ? -1 : static_cast<Item*>(hook)->value;
}

} // namespace

// Each step runs the queue through its stub: empty, one item, the last item out, refilled.
TEST(MpscQueue, HandsOutItemsInOrderAndEachOneWhole) {
    IntrusiveMpscQueue queue;
    Item a(1), b(2), c(3);
    EXPECT_EQ(queue.TryDequeue(), nullptr);

    queue.Enqueue(a);
    EXPECT_EQ(Take(queue), 1);
    EXPECT_EQ(queue.TryDequeue(), nullptr);

    // A dequeued item is free at once: it goes back in while the others are still queued.
    queue.Enqueue(a);
    queue.Enqueue(b);
    EXPECT_EQ(Take(queue), 1);
    queue.Enqueue(a);
    queue.Enqueue(c);
    EXPECT_EQ(Take(queue), 2);
    EXPECT_EQ(Take(queue), 1);
    EXPECT_EQ(Take(queue), 3);
    EXPECT_EQ(queue.TryDequeue(), nullptr);

    for (int round = 0; round < 3; ++round) {
        queue.Enqueue(c);
        EXPECT_EQ(Take(queue), 3);
    }
    EXPECT_EQ(queue.TryDequeue(), nullptr);
}

TEST(MpscQueue, OwnsItsValuesUntilTakenOrCleared) {
    auto counted = std::make_shared<int>(0);
    {
        MpscQueue<std::shared_ptr<int>> queue;
        for (int i = 0; i < 3; ++i) queue.Enqueue(counted);
        EXPECT_EQ(counted.use_count(), 4);
        auto first = queue.TryDequeue();
        ASSERT_TRUE(first.has_value());
        EXPECT_EQ(counted.use_count(), 4);  // moved out, not copied
        first.reset();
        queue.Clear();
        EXPECT_EQ(counted.use_count(), 1);
        EXPECT_FALSE(queue.TryDequeue().has_value());
        queue.Enqueue(counted);
    }  // what is still queued goes with the queue
    EXPECT_EQ(counted.use_count(), 1);
}

// Producers race each other and the consumer: nothing is lost or doubled, and each producer's
// items come out in the order it queued them.
TEST(MpscQueue, ManyProducersOneConsumerKeepEachProducersOrder) {
    constexpr int Producers = 4;
    constexpr int PerProducer = 20'000;
    MpscQueue<std::pair<int, int>> queue;
    std::vector<std::thread> producers;
    for (int p = 0; p < Producers; ++p) {
        producers.emplace_back([&queue, p] {
            for (int i = 0; i < PerProducer; ++i) queue.Enqueue({p, i});
        });
    }
    std::vector<int> next(Producers, 0);
    int received = 0;
    bool inOrder = true;
    while (received < Producers * PerProducer) {
        auto item = queue.TryDequeue();
        if (!item) continue;  // a producer between its two steps, or not there yet
        auto [producer, sequence] = *item;
        inOrder = inOrder && sequence == next[static_cast<size_t>(producer)];
        next[static_cast<size_t>(producer)] = sequence + 1;
        ++received;
    }
    for (auto& producer : producers) producer.join();
    EXPECT_TRUE(inOrder);
    EXPECT_EQ(next, std::vector<int>(Producers, PerProducer));
    EXPECT_FALSE(queue.TryDequeue().has_value());
}
