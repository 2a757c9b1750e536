#include "foundation/Action.h"
#include "foundation/ActionQueueHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The application's side: a queue that runs when asked.
class QueueHost : public IActionQueueHost {
public:
    void m_QueueAction(std::unique_ptr<CAction> pAction) override
    {
        ++m_nQueued;
        m_queue.m_Append(std::move(pAction));
    }
    void m_RunAll()
    {
        while (m_queue.m_HasActions())
            m_queue.m_RunNext();
    }

    int m_nQueued = 0;

private:
    CActionQueue m_queue;
};

} // namespace

TEST(ActionPost, PostingTwiceQueuesTwoCopiesThatRunLaterInOrder)
{
    QueueHost host;
    std::vector<int> ran;
    int nNext = 0;
    const CAction row([&] { ran.push_back(++nNext); });
    EXPECT_EQ(row.m_GetName(), CString());
    EXPECT_FALSE(row.m_GetFlag());

    row.m_PostCopy(host);
    row.m_PostCopy(host);
    EXPECT_EQ(host.m_nQueued, 2);
    EXPECT_TRUE(ran.empty()) << "posting never runs the callback at once";
    host.m_RunAll();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));

    // The row keeps its own action and can be chosen again.
    row.m_PostCopy(host);
    host.m_RunAll();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}
