#pragma once

#include "threadheap.h"

#include <QAtomicInt>
#include <QThread>

#include <algorithm>
#include <memory>
#include <vector>

// Runs work(i) for every i from 0 to count - 1 on a few threads at once, the
// calling one among them, each thread taking the next i in turn; returns when
// all are done.  makeWork() is called once on each thread and gives that
// thread's work, so that a thread can keep buffers of its own.  A thread is
// started only for every `minPerThread` items, and at most `maxThreads` run;
// each one started makes room in its heap first (reserveThreadHeap).
template <typename MakeWork>
void inParallel(int count, int minPerThread, int maxThreads, MakeWork makeWork)
{
    QAtomicInt next(0);
    auto run = [&next, count, &makeWork] {
        auto work = makeWork();
        for (int i = next.fetchAndAddRelaxed(1); i < count; i = next.fetchAndAddRelaxed(1))
            work(i);
    };
    const int threads = std::min({QThread::idealThreadCount(), maxThreads, count / std::max(1, minPerThread)});
    std::vector<std::unique_ptr<QThread>> helpers;
    for (int i = 1; i < threads; ++i) {
        helpers.emplace_back(QThread::create([&run] {
            reserveThreadHeap();
            run();
        }));
        helpers.back()->start();
    }
    run();
    for (const auto &helper : helpers)
        helper->wait();
}
