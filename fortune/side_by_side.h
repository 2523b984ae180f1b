#pragma once
// Work split into independent tasks, run on the machine's cores.

#include <system_error>
#include <thread>
#include <vector>

// Runs task(0) to task(n - 1) side by side: task 0 on the calling thread, the others on
// threads of their own, or on the calling thread where no thread can start. Returns when
// all are done.
template <class Task> void sideBySide(int n, const Task& task) {
    std::vector<std::jthread> threads;
    for (int i = 1; i < n; ++i) {
        try {
            threads.emplace_back(task, i);
        } catch (const std::system_error&) {
            task(i);
        }
    }
    task(0);
}
